/*
 * Runs the rename, undo and auto-select commands on temporary folders and checks status, output,
 * the names left on disk and the remembered commands. A rename prints its preview, stops there if
 * a row has a problem, and otherwise reports every move; undo then takes the moves back once. The
 * failure tests fix what may go wrong without harm to the run: an unusable settings store gives
 * only a warning, whereas a journal that cannot be written stops the rename before the first move.
 * Auto-select is tested apart from that chain, including its time limit.
 */
#include <gtest/gtest.h>

#include <random>

#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "cli/tests/cli_output.h"
#include "cli/auto_select_command.h"
#include "cli/exit_codes.h"
#include "cli/rename_command.h"
#include "cli/undo_command.h"
#include "cli_environment.h"
#include "commands/recent_commands.h"
#include "commands/settings_keys.h"
#include "commands/stored_commands.h"
#include "engine/command_text.h"
#include "platform/file_move.h"
#include "platform/settings_store.h"

namespace velorin::cli {
namespace {

using testing::JsonLines;
using testing::Output;

// Sorted because a directory iterator promises no order, and the tests compare whole lists.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(folder)) names.push_back(item.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class RenameCli : public ::testing::Test {
 protected:
  RenameOptions Options() {
    RenameOptions o;
    o.list.paths = {dir.root().string()};
    return o;
  }
  Output Rename(const RenameOptions& o) {
    return testing::Capture([&](std::ostream& out, std::ostream& err) { return RunRename(o, out, err); });
  }
  Output UndoLast(bool json = false) {
    return testing::Capture([&](std::ostream& out, std::ostream& err) { return RunUndo(json, out, err); });
  }
  // Opens the store anew on each call, so it sees what the finished command saved and not a list
  // held in memory. A store without the key gives an empty list.
  std::vector<std::u16string> RecentCommands() {
    const SettingsStore store = SettingsStore::Open(env.StorePath());
    RecentCommandList recent;
    if (auto key = store.OpenKey(settings_keys::kRecentCommands, KeyAccess::Read)) recent.LoadFromRegistry(*key);
    std::vector<std::u16string> texts;
    for (const RenameCommand& c : recent.commands().commands()) texts.push_back(WriteCommandText(c));
    return texts;
  }
  std::string Path(const std::string& name) const { return (dir.root() / name).string(); }

  // The commands under test use the store and journal at this object's paths, which is how a test
  // can prepare a stored command or look up the recent ones.
  testing::CliEnvironment env;
  velorin::testing::TempFolder dir;
};

TEST_F(RenameCli, RenamesPrintsEachMoveAndUndoesOnce) {
  dir.File("track1.mp3");
  dir.File("track2.mp3");
  RenameOptions o = Options();
  o.list.command.changeNumber = "+1";
  const Output r = Rename(o);
  EXPECT_EQ(r.status, kExitOk) << r.err;
  // The preview keeps the listing order, but the moves run the other way: track2.mp3 must leave
  // before track1.mp3 can take its name.
  EXPECT_EQ(r.out,
            "Ready\ttrack1.mp3\ttrack2.mp3\n"
            "Ready\ttrack2.mp3\ttrack3.mp3\n"
            "2 listed, 2 matched, 2 to rename: Ready\n"
            "renamed\t" +
                Path("track2.mp3") + "\t" + Path("track3.mp3") + "\n" + "renamed\t" + Path("track1.mp3") + "\t" +
                Path("track2.mp3") + "\n");
  EXPECT_EQ(Names(dir.root()), (std::vector<std::string>{"track2.mp3", "track3.mp3"}));
  EXPECT_EQ(RecentCommands().size(), 1u);

  const Output undone = UndoLast(true);
  EXPECT_EQ(undone.status, kExitOk) << undone.err;
  const auto lines = JsonLines(undone.out);
  ASSERT_EQ(lines.size(), 2u);
  // Undo needs the reverse order for the same reason: track2.mp3 goes back to track1.mp3 first,
  // which frees the name that track3.mp3 returns to.
  EXPECT_EQ(lines[0]["renamed"]["from"], Path("track2.mp3"));
  EXPECT_EQ(lines[0]["renamed"]["to"], Path("track1.mp3"));
  EXPECT_EQ(Names(dir.root()), (std::vector<std::string>{"track1.mp3", "track2.mp3"}));

  // The first undo used up the run, so a second one must not touch the files. Having nothing to
  // undo counts as success.
  const Output again = UndoLast();
  EXPECT_EQ(again.status, kExitOk);
  EXPECT_EQ(again.out, "Nothing to undo.\n");
  EXPECT_EQ(Names(dir.root()), (std::vector<std::string>{"track1.mp3", "track2.mp3"}));
}

TEST_F(RenameCli, RegexRenamesAChainAndUndoes) {
  for (const char* name : {"p_1.jpg", "p_2.jpg", "p_3.jpg", "notes.txt"}) dir.File(name);
  RenameOptions o = Options();
  // Each number one up (auto numbers count the matched files only): every new name but
  // the last is taken until its owner moved.
  o.list.command.regex = {"_(\\d+)\\.JPG$", "_<2>.jpg"};
  // Needed for a match at all, since the pattern says JPG and the files end in jpg. The numbers
  // start at 2, so p_1, p_2 and p_3 become 2, 3 and 4. If notes.txt took a number, they would be
  // one off.
  o.list.command.ignoreCase = true;
  const Output r = Rename(o);
  EXPECT_EQ(r.status, kExitOk) << r.err << r.out;
  EXPECT_EQ(Names(dir.root()), (std::vector<std::string>{"notes.txt", "p_2.jpg", "p_3.jpg", "p_4.jpg"}));
  EXPECT_NE(r.out.find("renamed\t" + Path("p_3.jpg") + "\t" + Path("p_4.jpg") + "\nrenamed\t" + Path("p_2.jpg")),
            std::string::npos)
      << r.out;
  // A regular expression has no command text to remember.
  EXPECT_TRUE(RecentCommands().empty());

  EXPECT_EQ(UndoLast().status, kExitOk);
  EXPECT_EQ(Names(dir.root()), (std::vector<std::string>{"notes.txt", "p_1.jpg", "p_2.jpg", "p_3.jpg"}));
}

TEST_F(RenameCli, RefusesWhenThePreviewHasAProblemButRemembersTheCommand) {
  dir.File("a.txt");
  dir.File("b.txt");
  RenameOptions o = Options();
  // b.txt would become a.txt, which is there and does not move.
  o.list.command.changeText = {"b", "a"};
  const Output r = Rename(o);
  EXPECT_EQ(r.status, kExitProblem);
  EXPECT_NE(r.out.find("This must be fixed before you can rename the files."), std::string::npos) << r.out;
  // No move line at all, so the refusal covers the whole run and not just the clashing file.
  EXPECT_EQ(r.out.find("renamed\t"), std::string::npos);
  EXPECT_EQ(Names(dir.root()), (std::vector<std::string>{"a.txt", "b.txt"}));
  // The command is remembered even though it was refused, while nothing reaches the journal, as
  // the undo below shows.
  EXPECT_EQ(RecentCommands().size(), 1u);
  EXPECT_EQ(UndoLast().out, "Nothing to undo.\n");
}

TEST_F(RenameCli, NothingToChangeIsSaidAndNotAFailure) {
  dir.File("a.txt");
  RenameOptions o = Options();
  // No file holds a q, so nothing matches. That still exits with success, and a script can tell it
  // from a blocked rename by the status.
  o.list.command.changeText = {"q", "r"};
  const Output r = Rename(o);
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_NE(r.out.find("There are no files to be renamed."), std::string::npos) << r.out;
}

// Makes the second rename call fail with EACCES.
class SecondRenameRefused : public FileSystemCalls {
 public:
  int RenameNoReplace(int dir, const char* from, const char* to) override {
    // Hands back the error number as the result, as the real call does. The count runs over the
    // object's whole life, so each test run needs a new one; the calls after the second reach the
    // real file system again.
    if (++calls_ == 2) return EACCES;
    return FileSystemCalls::RenameNoReplace(dir, from, to);
  }

 private:
  int calls_ = 0;
};

struct FailureRow {
  const char* label;
  bool keepGoing;
  std::vector<std::string> kinds;  // "renamed" / "failed" per output line
};

class RenameCliFailure : public RenameCli, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(RenameCliFailure, StopsOrGoesOnAndExitsWithOne) {
  for (const char* name : {"a1", "a2", "a3"}) dir.File(name);
  RenameOptions o = Options();
  o.list.command.changeText = {"a", "b"};
  o.list.json = true;
  o.keepGoing = GetParam().keepGoing;
  // Declared outside the block because the seam below refers to it and has to end first.
  SecondRenameRefused calls;
  Output r;
  {
    // The block ends the replacement before the undo runs, so the undo works with the real file
    // system calls.
    ScopedFileSystemCalls seam(calls);
    r = Rename(o);
  }
  // The same status in both modes: going on after a failure does not turn the run into a success.
  EXPECT_EQ(r.status, kExitProblem);
  std::vector<std::string> kinds;
  for (const auto& line : JsonLines(r.out)) {
    if (line.contains("renamed")) kinds.push_back("renamed");
    if (line.contains("failed")) {
      kinds.push_back("failed");
      // The moves follow the list here, as no new name is taken, so the second call is the one for
      // a2.
      EXPECT_EQ(line["failed"]["from"], Path("a2"));
      EXPECT_EQ(line["failed"]["to"], Path("b2"));
      EXPECT_EQ(line["failed"]["error"], "Permission denied");
    }
  }
  EXPECT_EQ(kinds, GetParam().kinds);
  // Undo works after a partial run as well. It takes back only the moves that happened: a1 alone
  // when the run stopped, a1 and a3 when it went on.
  EXPECT_EQ(UndoLast().status, kExitOk);
  EXPECT_EQ(Names(dir.root()), (std::vector<std::string>{"a1", "a2", "a3"}));
}

// The label becomes part of the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cli, RenameCliFailure,
                         ::testing::Values(FailureRow{"Stops", false, {"renamed", "failed"}},
                                           FailureRow{"KeepGoing", true, {"renamed", "failed", "renamed"}}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(RenameCli, UnusableUserStoreDoesNotStopTheRename) {
  dir.File("a1");
  // Nobody can create folders under /proc, not even root, so the store cannot be opened or made.
  // The last argument lets this replace a value that is already set.
  setenv("VELORIN_USER_STORE", "/proc/velorin-no-such-folder/settings.db", 1);
  RenameOptions o = Options();
  o.list.command.changeText = {"a", "b"};
  const Output r = Rename(o);
  EXPECT_EQ(r.status, kExitOk) << r.err;
  // The trouble is reported on the error stream only. Remembering the command is an extra, and the
  // files are renamed all the same.
  EXPECT_NE(r.err.find("not added to the recent commands"), std::string::npos) << r.err;
  EXPECT_EQ(Names(dir.root()), std::vector<std::string>{"b1"});
}

TEST_F(RenameCli, NoJournalNoRename) {
  dir.File("a1");
  std::filesystem::create_directories(env.JournalPath());  // a folder where the journal must go
  RenameOptions o = Options();
  o.list.paths = {Path("a1")};
  o.list.command.changeText = {"a", "b"};
  const Output r = Rename(o);
  EXPECT_EQ(r.status, kExitProblem);
  EXPECT_NE(r.err.find("cannot write the undo journal"), std::string::npos) << r.err;
  // a1 keeps its name, so the journal has to be in place before the first move. Otherwise a run
  // could change files that undo knows nothing about.
  EXPECT_EQ(Names(dir.root()), (std::vector<std::string>{"a1"}));
}

TEST_F(RenameCli, StoredCommandByNameOrUsageError) {
  dir.File("a1");
  {
    // Lives in its own block, so the settings are closed before the command opens the same store.
    const SettingsStore settings = SettingsStore::Open(env.StorePath());
    CommandStore store;
    RenameCommand command;
    // The quoted text in front is the command's name. The rest changes a to b at the start and
    // keeps what follows, so a1 becomes b1.
    ASSERT_TRUE(ReadCommandText(u"'A to B' {'a' 'b'} {*}", command));
    store.commands().push_back(command);
    ASSERT_TRUE(SaveStoredCommands(settings, store));
  }
  RenameOptions o = Options();
  // Written in other capitals on purpose: the lookup by name ignores case.
  o.list.command.stored = "a TO b";
  EXPECT_EQ(Rename(o).status, kExitOk);
  EXPECT_EQ(Names(dir.root()), std::vector<std::string>{"b1"});

  o.list.command.stored = "no such command";
  const Output r = Rename(o);
  // An unknown name is a usage error, found before any renaming.
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_NE(r.err.find("no stored command named 'no such command'"), std::string::npos) << r.err;
}

TEST(AutoSelectCli, NamesOfFilesOrNamesThemselves) {
  velorin::testing::TempFolder dir;
  dir.File("IMG_0001.jpg");
  dir.File("IMG_0417.jpg");
  std::ostringstream out, err;
  // The first two arguments are paths of files and count by file name alone, without the folder.
  // The third is no path and is taken as a name as it stands. All three differ only in their
  // digits, which become # in the pattern.
  EXPECT_EQ(
      RunAutoSelect({(dir.root() / "IMG_0001.jpg").string(), (dir.root() / "IMG_0417.jpg").string(), "IMG_0020.jpg"},
                    false, out, err),
      kExitOk);
  EXPECT_EQ(out.str(), "IMG_#.jpg\n");
  std::ostringstream json;
  // These names differ in a letter and not in digits, so the pattern gets * instead of #.
  RunAutoSelect({"a.txt", "b.txt"}, true, json, err);
  EXPECT_EQ(JsonLines(json.str())[0]["pattern"], "*.txt");
}

}  // namespace
}  // namespace velorin::cli

namespace velorin::cli {
namespace {

TEST(AutoSelectCli, LongSearchStopsAtItsTimeLimitWithTheBestSoFar) {
  // Long names over two letters make the search explode; a script must still get an answer.
  std::mt19937 random(5);
  std::vector<std::string> names;
  // Thirty names of 60 letters drawn from a and b share a huge number of short pieces, so there
  // are very many patterns to try.
  for (int i = 0; i < 30; ++i) {
    std::string name(60, 'a');
    for (char& c : name) c = random() % 2 ? 'a' : 'b';
    names.push_back(name);
  }
  std::ostringstream out, err;
  // The last argument is the time limit, far too short for the search to finish. Running out of
  // time is still a success.
  EXPECT_EQ(RunAutoSelect(names, false, out, err, 0.000001), kExitOk);
  // The notice goes to the error stream, so standard output holds only the pattern for a script to
  // read.
  EXPECT_NE(err.str().find("stopped"), std::string::npos);
  EXPECT_FALSE(out.str().empty());
}

}  // namespace
}  // namespace velorin::cli
