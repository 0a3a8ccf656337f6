// The rename history as velorin-cli shows and undoes it: sequences of runs, each step a
// command line with its exit status, and the files and the history's states after them.
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <filesystem>
#include <sstream>
#include <thread>

#include "cli/exit_codes.h"
#include "engine/command_text.h"
#include "platform/utf.h"
#include "cli/history_command.h"
#include "cli/rename_command.h"
#include "cli/tests/cli_output.h"
#include "cli/undo_command.h"
#include "cli_environment.h"
#include "platform/file_system_calls.h"
#include "renamelist/run_history.h"
#include "renamelist/undo_journal.h"
#include "testsupport/temp_folder.h"

namespace velorin::cli {
namespace {

namespace fs = std::filesystem;
using testing::JsonLines;
using testing::Output;

using velorin::testing::PathsBelow;

// Splits at white space, so a step's words cannot hold spaces or be empty.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Fails the n-th rename call (a move back refused half-way through an undo).
class NthRenameFails : public FileSystemCalls {
 public:
  explicit NthRenameFails(int n) : n_(n) {}
  // Counts from 1 and returns the error code itself, without reaching the real call, so the file
  // keeps its name. Later calls pass through again: with n = 2 the first move is made, the second
  // refused, and a third, if tried, would work.
  int RenameNoReplace(int dir, const char* from, const char* to) override {
    if (++calls_ == n_) return EIO;
    return FileSystemCalls::RenameNoReplace(dir, from, to);
  }

 private:
  int n_;
  // Run makes a new object for each failing step, so the count starts afresh with every such
  // command.
  int calls_ = 0;
};

struct Step {
  // The defaults let a row give just the command when the step should succeed and its output is of
  // no interest, as in {"undo 1"}.
  Step(const char* command_, int status_ = kExitOk, std::string says_ = {})
      : command(command_), status(status_), says(std::move(says_)) {}
  std::string command;  // see HistoryFixture::Run
  int status;
  std::string says;  // a text the output or the errors hold; empty: not looked at
};

// One row of the table below. Steps run in order on the same folder and history, so each one
// starts from what the steps before it left.
struct HistoryCase {
  const char* label;
  std::vector<std::string> files;  // made before the first step, with their own names as content
  std::vector<Step> steps;
  // In the order and form of PathsBelow: paths relative to the folder, with a "/" after each
  // folder. A link to a folder is listed like a folder, as "L/", and not entered.
  std::vector<std::string> tree;    // afterwards
  // Newest first, so the run with the highest number leads: {"done", "undone"} after two runs
  // means that run 1 was undone and run 2 stands. An undo changes the state of its run and adds no
  // entry.
  std::vector<std::string> states;  // the history's states afterwards, newest first
};

// Shared by the table of steps and the single tests below. The history belongs to the test
// environment and the files to dir, so a test can change one without the other, as the steps that
// plant a journal or remove a folder do.
class HistoryFixture : public ::testing::Test {
 protected:
  // "rename PATHS FIND REPLACE", "folders PATHS FIND REPLACE" (the subfolders of each
  // folder PATH), "number PATHS OFFSET" (Change Number), PATHS being folders separated
  // by commas; "undo [RUN] [--dry-run]"; "history"; "touch FILE", "rm PATH". A command
  // "failing-N ..." runs with the N-th rename call of the system failing (EIO).
  Output Run(const std::string& command) {
    std::vector<std::string> w = Words(command);
    // Declared before the seam that refers to it. Locals are destroyed in reverse order, so the
    // seam goes first and never refers to a destroyed object; both last until the command has
    // returned.
    std::optional<NthRenameFails> failing;
    std::optional<ScopedFileSystemCalls> seam;
    if (w[0].starts_with("failing-")) {
      // Eight characters make up "failing-", so "failing-2" gives 2.
      failing.emplace(std::stoi(w[0].substr(8)));
      seam.emplace(*failing);
      // With the prefix gone, the command and its arguments stand at the same positions as in a
      // step without a failure.
      w.erase(w.begin());
    }
    const auto capture = [](auto run) { return testing::Capture(run); };
    if (w[0] == "rename" || w[0] == "folders" || w[0] == "number") {
      RenameOptions o;
      std::istringstream paths(w[1]);
      // Each path is taken below the test's folder, so "A,B" gives two absolute paths.
      for (std::string path; std::getline(paths, path, ',');) o.list.paths.push_back(dir.PathOf(path));
      o.list.select.folders = w[0] == "folders";
      // The words are read by position without a check of their count: "number" needs two after
      // it, "rename" and "folders" three.
      if (w[0] == "number") o.list.command.changeNumber = w[2];
      else o.list.command.changeText = {w[2], w[3]};
      return capture([&](std::ostream& out, std::ostream& err) { return RunRename(o, out, err); });
    }
    if (w[0] == "undo") {
      UndoOptions o;
      // The run number and --dry-run may come in either order. Without a number, run keeps its
      // default, and undo chooses the run itself.
      for (std::size_t next = 1; next < w.size(); ++next) {
        if (w[next] == "--dry-run") o.dryRun = true;
        else o.run = w[next];
      }
      return capture([&](std::ostream& out, std::ostream& err) { return RunUndo(o, out, err); });
    }
    // The text form, which the steps search for phrases; States reads the JSON form.
    if (w[0] == "history") {
      return capture([&](std::ostream& out, std::ostream& err) { return RunHistoryList(false, out, err); });
    }
    // The remaining commands prepare files directly. They return a default Output, whose status
    // the test compares with kExitOk like that of any other step.
    if (w[0] == "touch") dir.File(w[1], w[1]);
    if (w[0] == "rm") fs::remove_all(dir.PathOf(w[1]));
    // "link L A" makes L a link to the folder A: the new name comes first.
    if (w[0] == "link") fs::create_directory_symlink(dir.PathOf(w[2]), dir.PathOf(w[1]));
    // Puts a file exactly where the journal of that run would be. The number is read as an
    // unsigned 64-bit value because one case uses the largest there is, 18446744073709551615.
    if (w[0] == "journal") MakeJournal(RunHistory::OfUser().EntryPath(std::stoull(w[1])), w[2]);
    return {};
  }
  // A history file that is no journal Velorin wrote: "newer" (a later version),
  // "damaged" (a record that does not read), "fifo", "link-to-1" (run 1's journal).
  static void MakeJournal(const std::string& path, const std::string& kind) {
    if (kind == "newer") velorin::testing::WriteFileBytes(path, "velorin undo journal 99\nnew things\n");
    if (kind == "fifo") {
      // An ASSERT returns from the function it stands in, which therefore has to return void. Only
      // MakeJournal would be left, not the test.
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    }
    // The target is a proper journal, so the entry can be refused only for being a link.
    if (kind == "link-to-1") fs::create_symlink(RunHistory::OfUser().EntryPath(1), path);
    if (kind == "text") velorin::testing::WriteFileBytes(path, "not a journal\n");
    // The plan holds a single move, number 0. "D 0" fits it, while "D 5" names a move that does
    // not exist, so the file begins well and fails at its last record. Unlike a journal of a later
    // version, this one does not keep run 1 from being undone.
    if (kind == "damaged") {
      const std::vector<PlannedMove> plan = {{u"/nowhere/", u"p", u"q"}};
      velorin::testing::WriteFileBytes(path, EncodeJournalPlan(plan) + "D 0\nD 5\n");
    }
  }
  // Read through the JSON listing, so the states compared are those a user is shown, such as
  // "blocked by 2", and not values taken from the journals.
  std::vector<std::string> States() {
    const Output listed =
        testing::Capture([&](std::ostream& out, std::ostream& err) { return RunHistoryList(true, out, err); });
    std::vector<std::string> states;
    for (const auto& line : JsonLines(listed.out)) states.push_back(line["state"]);
    return states;
  }

  // Made before any file or run of the test, and destroyed after dir, since members go in reverse
  // order.
  testing::CliEnvironment env;
  velorin::testing::TempFolder dir;
};

// Adds the parameter to the fixture by a second base, so that HistoryFixture itself stays usable
// with TEST_F.
class HistoryCli : public HistoryFixture, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryCli, StepsAndTheirOutcome) {
  const HistoryCase& c = GetParam();
  for (const std::string& file : c.files) dir.File(file, file);
  for (const Step& step : c.steps) {
    // Names the step in every failure below; without it a row with several equal commands would
    // not show which command failed.
    SCOPED_TRACE(step.command);
    const Output result = Run(step.command);
    EXPECT_EQ(result.status, step.status) << result.out << result.err;
    if (!step.says.empty()) {
      EXPECT_NE((result.out + result.err).find(step.says), std::string::npos) << result.out << result.err;
    }
  }
  // Compared only once the last step is done. What holds between steps is checked through their
  // status and text.
  EXPECT_EQ(PathsBelow(dir.root()), c.tree);
  EXPECT_EQ(States(), c.states);
  // Each file that is back under its first name holds its own content.
  for (const std::string& file : c.files) {
    // A file that ends under another name is skipped here; the tree above accounts for its name.
    if (dir.Exists(file)) {
      EXPECT_EQ(dir.ReadBytes(file), file);
    }
  }
}

// Run numbers count the renames of a row from 1. Where run 1 turns a1 into b1 and run 2 turns b1
// into c1, run 1 has no b1 to move back until run 2 is undone. In "number A +1" f3 has to leave
// before f2 can take its name, so the undo starts with f2 to f1, and its dry run must not call f2
// taken when f3 comes to it. The journal numbered 18446744073709551615 has no successor that fits
// 64 bits; it is skipped, and the next rename becomes run 2.
INSTANTIATE_TEST_SUITE_P(
    Cli, HistoryCli,
    ::testing::Values(
        HistoryCase{"UnrelatedRunsUndoneOutOfOrder",
                    {"A/a1", "B/b1"},
                    {{"rename A a x"}, {"rename B b y"}, {"undo 1"}, {"undo 2"}},
                    {"A/", "A/a1", "B/", "B/b1"},
                    {"undone", "undone"}},
        HistoryCase{"ALaterRunOverTheSameFilesBlocksTheEarlierOne",
                    {"A/a1", "A/a2"},
                    {{"rename A a b"},
                     {"rename A b1 c1"},
                     {"undo 1", kExitProblem, "run 1 cannot be undone: later run 2 has moved the same files since"},
                     {"undo 1 --dry-run", kExitProblem, "undo it first"},
                     {"history", kExitOk, "cannot be undone: run 2 moved the same files since"},
                     {"undo 2"},
                     {"undo 1"}},
                    {"A/", "A/a1", "A/a2"},
                    {"undone", "undone"}},
        HistoryCase{"AnUnrelatedLaterRunDoesNotBlock",
                    {"A/a1", "A/z1"},
                    {{"rename A a b"}, {"rename A z y"}, {"history", kExitOk, "\tdone\n"}, {"undo 1"}},
                    {"A/", "A/a1", "A/y1"},
                    {"done", "undone"}},
        HistoryCase{
            "ALaterRunInsideAFolderTheEarlierOneRenamedBlocksIt",
            {"A/d1/f1"},
            {{"folders A d e"}, {"rename A/e1 f g"}, {"undo 1", kExitProblem, "later run 2"}, {"undo"}, {"undo"}},
            {"A/", "A/d1/", "A/d1/f1"},
            {"undone", "undone"}},
        HistoryCase{"UndoOfAnUndoIsRefused",
                    {"A/a1"},
                    {{"rename A a b"},
                     {"undo 1"},
                     {"undo 1", kExitProblem, "run 1 is undone already"},
                     {"undo", kExitOk, "Nothing to undo."},
                     {"undo 7", kExitUsage, "there is no run 7"},
                     {"undo x", kExitUsage, "not 'x'"}},
                    {"A/", "A/a1"},
                    {"undone"}},
        HistoryCase{"UndoWithoutARunWalksBackTheHistory",
                    {"A/a1", "B/b1"},
                    {{"rename A a x"},
                     {"rename B b y"},
                     {"undo"},
                     {"history", kExitOk, "\tundone\n"},
                     {"undo"},
                     {"undo", kExitOk, "Nothing to undo."}},
                    {"A/", "A/a1", "B/", "B/b1"},
                    {"undone", "undone"}},
        HistoryCase{"AnUndoThatFailsHalfWayIsUndoneAgain",
                    {"A/f1", "A/f2", "A/f3"},
                    {{"number A +1"},
                     {"failing-2 undo", kExitProblem, "could not be moved back"},
                     {"history", kExitOk, "partly undone"},
                     {"undo"}},
                    {"A/", "A/f1", "A/f2", "A/f3"},
                    {"undone"}},
        HistoryCase{
            "ARunStoppedByAFailureIsPartlyDoneAndUndoneWhole",
            {"A/f1", "A/f2", "A/f3"},
            {{"failing-2 number A +1", kExitProblem}, {"history", kExitOk, "\t1 move\tpartly done\n"}, {"undo"}},
            {"A/", "A/f1", "A/f2", "A/f3"},
            {"undone"}},
        HistoryCase{"ADryRunSaysWhatCannotMoveBackAndMovesNothing",
                    {"A/a1", "A/a2", "A/a3", "B/b1"},
                    {{"rename A a b"},
                     {"rename B b c"},
                     {"touch A/a1"},
                     {"rm A/b2"},
                     {"undo 1 --dry-run", kExitProblem, "\tname taken now\n"},
                     {"undo 1 --dry-run", kExitProblem, "/A/b2\t"},
                     {"undo 1 --dry-run", kExitProblem, "\tfile gone\n"},
                     {"undo 1 --dry-run", kExitProblem, "would move back\t"},
                     {"rm B"},
                     {"undo 2 --dry-run", kExitProblem, "\tfolder gone\n"}},
                    {"A/", "A/a1", "A/b1", "A/b3"},
                    {"done", "done"}},
        HistoryCase{"ARunThroughALinkedFolderAndOneThroughItsRealPathTouchTheSameFiles",
                    {"A/a1"},
                    {{"link L A"},
                     {"rename L a b"},
                     {"rename A b c"},
                     {"undo 1", kExitProblem, "later run 2"},
                     {"undo"},
                     {"undo"}},
                    {"A/", "A/a1", "L/"},
                    {"undone", "undone"}},
        HistoryCase{"PlainUndoNamesTheRunItCannotUndoAndTheOneBefore",
                    {"A/a1", "B/b1"},
                    {{"rename A a x"},
                     {"rename B b y"},
                     {"rm B"},
                     {"undo", kExitProblem, "run 2 cannot be undone: its folder is gone"},
                     {"undo", kExitProblem, "velorin-cli undo 1 undoes the run before it"},
                     {"undo 1"}},
                    {"A/", "A/a1"},
                    {"done", "undone"}},
        HistoryCase{"AJournalOfALaterVersionBlocksAndIsNeverPassedOver",
                    {"A/a1"},
                    {{"rename A a x"},
                     {"journal 2 newer"},
                     {"undo", kExitProblem, "cannot be read"},
                     {"undo 1", kExitProblem, "later run 2"},
                     {"history", kExitOk, "written by a later Velorin (journal version 99)"}},
                    {"A/", "A/x1"},
                    {"unreadable", "blocked by 2"}},
        HistoryCase{"ADamagedJournalIsReportedAndChangesNothing",
                    {"A/a1"},
                    {{"rename A a x"},
                     {"journal 2 damaged"},
                     {"undo 2", kExitProblem, "(damaged)"},
                     {"undo", kExitProblem, "(damaged)"},
                     {"history", kExitOk, "\tdamaged\n"},
                     {"undo 1"}},
                    {"A/", "A/a1"},
                    {"unreadable", "undone"}},
        HistoryCase{"PipesAndLinksInTheHistoryAreSkippedAndSaid",
                    {"A/a1"},
                    {{"rename A a x"},
                     {"journal 2 fifo"},
                     {"journal 3 link-to-1"},
                     {"history", kExitOk, "2.journal: Not a regular file; skipped"},
                     {"undo 3", kExitUsage, "there is no run 3"},
                     {"undo", kExitOk, "3.journal: Not a regular file; skipped"},
                     {"rename A a z"}},
                    {"A/", "A/z1"},
                    {"done", "undone"}},
        HistoryCase{"ARunNumberThatWouldWrapIsNoRunAndNumbersGoOn",
                    {"A/a1"},
                    {{"rename A a x"},
                     {"journal 18446744073709551615 text"},
                     {"history", kExitOk, "18446744073709551615.journal: the run number is out of range; skipped"},
                     {"undo 18446744073709551615", kExitUsage, "there is no run"},
                     {"rename A x y"},
                     {"history", kExitOk, "2\t"},
                     {"undo"},
                     {"undo"}},
                    {"A/", "A/a1"},
                    {"undone", "undone"}},
        HistoryCase{"ADryRunFollowsChainsAndFoldersRenamedInOneRun",
                    {"A/f1", "A/f2", "A/f3", "D/s1/s2/x"},
                    {{"number A +1"},
                     {"undo 1 --dry-run", kExitOk, "would move back\t"},
                     {"folders D,D/s1 s t"},
                     {"undo 2 --dry-run", kExitOk, "/D/s1/t2\t"},
                     {"undo 2"},
                     {"undo"}},
                    {"A/", "A/f1", "A/f2", "A/f3", "D/", "D/s1/", "D/s1/s2/", "D/s1/s2/x"},
                    {"undone", "undone"}}),
    [](const auto& row) { return std::string(row.param.label); });

// Every run moves the same file on by one, so each depends on the one before it and the whole
// history forms a single chain.
TEST_F(HistoryFixture, TwentySixRunsKeepTheNewestTwentyFive) {
  dir.File("A/f001", "content");
  // The assertion stops at the first failing run, as the numbers checked below hold only if all 26
  // were made. Run 1 gives f002 and run 26 gives f027.
  for (int run = 1; run <= 26; ++run) ASSERT_EQ(Run("number A +1").status, kExitOk) << run;
  EXPECT_EQ(PathsBelow(dir.root()), (std::vector<std::string>{"A/", "A/f027"}));
  const Output listed =
      testing::Capture([&](std::ostream& out, std::ostream& err) { return RunHistoryList(true, out, err); });
  const auto lines = JsonLines(listed.out);
  ASSERT_EQ(lines.size(), 25u);
  // Numbers are not handed out again when an old run is dropped: the entries kept are 2 to 26.
  EXPECT_EQ(lines.front()["id"], 26);
  EXPECT_EQ(lines.back()["id"], 2) << "run 1 was dropped";
  EXPECT_FALSE(fs::exists(env.JournalPath(1)));
  // The entry after the newest is run 25. It left the file as f026, which run 26 then moved.
  EXPECT_EQ(lines[1]["state"], "blocked by 26");
  EXPECT_EQ(lines.back()["state"], "blocked by 3") << "run 3 took f003 on; the runs after it left it alone";
  // Walking back as far as the history goes: the oldest run kept was the second.
  for (int run = 26; run >= 2; --run) ASSERT_EQ(Run("undo").status, kExitOk) << run;
  EXPECT_EQ(Run("undo").out, "Nothing to undo.\n");
  // Run 2 began with f002. The step from f001 went with run 1, so the walk cannot reach the first
  // name.
  EXPECT_EQ(PathsBelow(dir.root()), (std::vector<std::string>{"A/", "A/f002"}));
}

// A regular expression has no command text: the history shows the options that made
// the names.
TEST_F(HistoryFixture, ARegexRunShowsItsPatternAndReplacement) {
  // The apostrophe is there for the quoting of the pattern in the history.
  dir.File("A/it's1");
  RenameOptions o;
  o.list.paths = {dir.PathOf("A")};
  // The group takes the digit and $1 puts it back, so it's1 becomes was1.
  o.list.command.regex = {"^it's(\\d)$", "was$1"};
  o.list.command.global = true;
  ASSERT_EQ(testing::Capture([&](std::ostream& out, std::ostream& err) { return RunRename(o, out, err); }).status,
            kExitOk);
  const Output listed =
      testing::Capture([&](std::ostream& out, std::ostream& err) { return RunHistoryList(true, out, err); });
  const auto lines = JsonLines(listed.out);
  ASSERT_EQ(lines.size(), 1u);
  // Written as a shell would read it: inside single quotes an apostrophe becomes '\'', which
  // closes the quotes, adds an escaped apostrophe and opens them again. The global option is part
  // of the text.
  EXPECT_EQ(lines[0]["command"], "--regex '^it'\\''s(\\d)$' 'was$1' --global");
  EXPECT_TRUE(dir.Exists("A/was1"));
}

TEST_F(HistoryFixture, ListsEachRunWithItsFieldsAsTextAndJson) {
  dir.File("A/a1");
  dir.File("B/a1");
  // Leaves A with b1 only, so the second run finds no "a" to change there. That run is given three
  // folders but moves files in just B and C.
  ASSERT_EQ(Run("rename A a b").status, kExitOk);
  dir.File("C/a1");
  ASSERT_EQ(Run("rename A,B,C a z").status, kExitOk);
  // The expected text is built from the same options by the functions that write command texts, so
  // this test checks that the history keeps the text, not how it is worded.
  CommandOptions typed;
  typed.changeText = {"a", "z"};
  std::string error;
  int status = 0;
  const std::string commandText = Utf16ToUtf8(WriteCommandText(*BuildCommand(typed, error, status)));

  const Output json =
      testing::Capture([&](std::ostream& out, std::ostream& err) { return RunHistoryList(true, out, err); });
  const auto lines = JsonLines(json.out);
  ASSERT_EQ(lines.size(), 2u);
  const auto& newest = lines[0];
  std::vector<std::string> keys;
  // The parsed object hands out its keys in alphabetical order, whatever the order in the output.
  // This shows that exactly these seven are present; their order needs the raw text below.
  for (const auto& [key, value] : newest.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"command", "folders", "frontEnd", "id", "moves", "state", "time"}));
  EXPECT_EQ(newest["id"], 2);
  EXPECT_EQ(newest["frontEnd"], "velorin-cli");
  EXPECT_EQ(newest["command"], commandText);
  // The keys in the order given.
  const std::size_t atId = json.out.find("\"id\""), atTime = json.out.find("\"time\""),
                    atFrontEnd = json.out.find("\"frontEnd\""), atCommand = json.out.find("\"command\""),
                    atFolders = json.out.find("\"folders\""), atMoves = json.out.find("\"moves\""),
                    atState = json.out.find("\"state\"");
  // A key that is missing would give npos, the largest value, and could pass as the last one. The
  // comparison of the keys above has already ruled that out.
  EXPECT_TRUE(atId < atTime && atTime < atFrontEnd && atFrontEnd < atCommand && atCommand < atFolders &&
              atFolders < atMoves && atMoves < atState)
      << json.out;
  // A is absent although it was named on the command line: only folders in which something moved
  // are listed, each with a "/" at its end.
  EXPECT_EQ(newest["folders"], (nlohmann::json{dir.PathOf("B") + "/", dir.PathOf("C") + "/"}));
  EXPECT_EQ(newest["moves"], 2);
  EXPECT_EQ(newest["state"], "done");
  EXPECT_TRUE(std::string(newest["time"]).ends_with("Z"));
  // Compares the length with a sample of the form, 20 characters, since the time itself differs
  // with every run.
  EXPECT_EQ(std::string(newest["time"]).size(), std::string_view("2024-05-01T12:03:22Z").size());

  const Output text = Run("history");
  std::istringstream rows(text.out);
  std::string row;
  // The first row is the newest run, the same one as in the JSON checks.
  std::getline(rows, row);
  const std::vector<std::string> fields = [&] {
    std::vector<std::string> split;
    std::istringstream in(row);
    for (std::string field; std::getline(in, field, '\t');) split.push_back(field);
    return split;
  }();
  // Checked before the fields are read by index. A tab within any field would raise the count
  // above seven.
  ASSERT_EQ(fields.size(), 7u) << row;
  EXPECT_EQ(fields[0], "2");
  EXPECT_EQ(fields[2], "velorin-cli");
  // The text form has room for one folder and counts the rest: B and C give B followed by "+1
  // more".
  EXPECT_EQ(fields[4], dir.PathOf("B") + "/ +1 more");
  EXPECT_EQ(fields[5], "2 moves");
  EXPECT_EQ(fields[6], "done");
}

TEST_F(HistoryFixture, AJournalOfAnEarlierVersionIsAOneRunHistory) {
  // The file already has its new name, as it would after the rename that the journal below
  // records.
  dir.File("A/b1", "one");
  // What the last version wrote for "rename A a b": the plan, one move made, the end.
  const std::string folder = dir.PathOf("A") + "/";
  // No command has run yet, so the test makes the journal's folder itself.
  fs::create_directories(fs::path(env.OldJournalPath()).parent_path());
  // Names are preceded by their length and a colon, as in "2:a1". The folder's length depends on
  // where the temporary folder is, so it is computed.
  velorin::testing::WriteFileBytes(env.OldJournalPath(), "velorin undo journal 1\nG " + std::to_string(folder.size()) +
                                                             ":" + folder + "\nM 2:a1 2:b1\nP 1\nD 0\nE\n");
  const Output listed = Run("history");
  EXPECT_NE(listed.out.find("1\t"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("\tvelorin-cli\t(command not recorded)\t" + folder + "\t1 move\tdone\n"), std::string::npos)
      << listed.out;
  // The old journal has taken the number 1 and can be undone by it like any other run.
  EXPECT_EQ(Run("undo 1").status, kExitOk);
  EXPECT_EQ(PathsBelow(dir.root()), (std::vector<std::string>{"A/", "A/a1"}));
  EXPECT_FALSE(fs::exists(env.OldJournalPath())) << "taken into the history";
  EXPECT_EQ(States(), std::vector<std::string>{"undone"});
  // The next run comes after it.
  ASSERT_EQ(Run("rename A a c").status, kExitOk);
  // The number 2 shows that the old journal counts as run 1, even after it has been undone.
  EXPECT_TRUE(fs::exists(env.JournalPath(2)));
}

// Which rename becomes run 1 is left to chance, so nothing here links a number to a folder. What
// must hold is that neither run fails or overwrites the other's entry.
TEST_F(HistoryFixture, TwoRunsAtOnceKeepTwoEntries) {
  dir.File("A/a1");
  dir.File("B/b1");
  Output first, second;
  std::thread one([&] { first = Run("rename A a x"); });
  std::thread two([&] { second = Run("rename B b y"); });
  // Each thread writes its own result, which may be read only after the join.
  one.join();
  two.join();
  EXPECT_EQ(first.status, kExitOk) << first.err;
  EXPECT_EQ(second.status, kExitOk) << second.err;
  EXPECT_EQ(States(), (std::vector<std::string>{"done", "done"}));
  EXPECT_TRUE(fs::exists(env.JournalPath(1)));
  EXPECT_TRUE(fs::exists(env.JournalPath(2)));
  // The earlier number is undone first. That works whichever thread got it, because the runs touch
  // different folders and neither blocks the other.
  EXPECT_EQ(Run("undo 1").status, kExitOk);
  EXPECT_EQ(Run("undo 2").status, kExitOk);
  EXPECT_EQ(PathsBelow(dir.root()), (std::vector<std::string>{"A/", "A/a1", "B/", "B/b1"}));
}

}  // namespace
}  // namespace velorin::cli
