// Undo after a rename that was stopped part-way (a crash, a full disk) and after the
// folder was touched since: the files undo moves back are exactly those the run moved,
// no file ends under another file's name unless undo says so, and journals that cannot
// be trusted move nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <map>

#include "platform/durable_file.h"
#include "platform/file_system_calls.h"
#include "platform/system_error_text.h"
#include "renamelist/run_history.h"
#include "renamelist/undo_journal.h"
#include "renamelist/undo_preview.h"
#include "failing_journal_writes.h"
#include "scripted_monitor.h"
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

using Names = std::map<std::string, std::vector<std::string>>;
using testing::FailingJournalWrites;
using testing::NamesByContent;
using testing::ScriptedMonitor;
using testing::TempFolder;

// Files "0".."6" each holding its own name, renumbered +1 from the top: 6>7, 5>6, ...,
// 0>1, one chain in which each move takes the name the one before it left.
class InterruptedChain : public ::testing::Test {
 public:
  static constexpr int kFiles = 7;
  void SetUp() override {
    folder = dir.Path("files");
    names.reserve(kFiles + 1);
    for (int i = 0; i <= kFiles; ++i) names.push_back(Utf8ToUtf16(std::to_string(i)));
    for (int i = 0; i < kFiles; ++i) {
      dir.File("files/" + std::to_string(i), std::to_string(i));
      plan.push_back({folder, names[kFiles - 1 - i], names[kFiles - i]});
    }
  }
  std::string Path(const std::string& name) const { return dir.PathOf("files/" + name); }
  std::string From(std::size_t move) const { return Utf16ToUtf8(plan[move].oldName); }
  std::string To(std::size_t move) const { return Utf16ToUtf8(plan[move].newName); }
  // The rename as far as the crash: the journal's plan, the first `recorded` records,
  // the first `made` moves, and the next one cut short after its hard link.
  void Crash(std::size_t made, std::size_t recorded, bool linkNext = false) {
    int error = 0;
    std::optional<UndoJournalWriter> writer = UndoJournalWriter::Start(journal, plan, error);
    ASSERT_TRUE(writer) << error;
    for (std::size_t i = 0; i < made; ++i) {
      ASSERT_EQ(rename(Path(From(i)).c_str(), Path(To(i)).c_str()), 0);
      if (i < recorded) writer->Record(i, MoveResult{});
    }
    if (linkNext) {
      ASSERT_EQ(link(Path(From(made)).c_str(), Path(To(made)).c_str()), 0);
    }
    // The writer goes without its end record, as the process died.
  }
  Names Files() const { return NamesByContent(dir.root() / "files"); }

  TempFolder dir;
  std::u16string folder;
  std::vector<std::u16string> names;  // the plan's names point into these
  std::vector<PlannedMove> plan;
  std::string journal = dir.PathOf("run.journal");
};

// Each row: how far the run got, what happened to the folder after the crash, what
// undo leaves, and which moves it reports it cannot judge.
struct ChainCase {
  const char* label;
  std::size_t made;
  std::size_t recorded;
  bool linkNext;
  std::function<void(InterruptedChain&)> touch;
  Names expected;
  std::vector<std::string> unsure;  // "from>to"
};

Names Originals(std::initializer_list<int> missing = {}) {
  Names names;
  for (int i = 0; i < InterruptedChain::kFiles; ++i) {
    if (std::find(missing.begin(), missing.end(), i) == missing.end()) names[std::to_string(i)] = {std::to_string(i)};
  }
  return names;
}

class ChainRows : public InterruptedChain, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainRows, UndoMovesBackExactlyWhatTheRunMoved) {
  const ChainCase& c = GetParam();
  Crash(c.made, c.recorded, c.linkNext);
  if (c.touch) c.touch(*this);

  // What --dry-run says, and then what undo does, agree.
  const UndoPreview preview = PreviewUndo(journal);
  ASSERT_TRUE(preview.readable);
  std::vector<std::string> previewUnsure;
  for (const UndoPreviewMove& move : preview.moves) {
    if (move.outcome == MoveBackPreview::Unsure) previewUnsure.push_back(Utf16ToUtf8(move.to + u">" + move.from));
  }
  EXPECT_EQ(previewUnsure, c.unsure);

  ScriptedMonitor monitor;
  const JournalUndoResult result = UndoFromJournal(journal, monitor);
  EXPECT_EQ(result.moves.failed, 0u);
  EXPECT_EQ(result.journalError, 0);
  std::vector<std::string> unsure;
  for (const UnsureMove& move : result.unsure) unsure.push_back(Utf16ToUtf8(move.oldName + u">" + move.newName));
  EXPECT_EQ(unsure, c.unsure);
  EXPECT_EQ(Files(), c.expected);

  // What the first undo found is in the journal: a second one moves nothing more and
  // reports nothing again.
  ScriptedMonitor again;
  const JournalUndoResult second = UndoFromJournal(journal, again);
  EXPECT_EQ(second.moves.renamed + second.moves.failed, 0u);
  EXPECT_TRUE(second.unsure.empty());
  EXPECT_EQ(Files(), c.expected);
}

void Remove(InterruptedChain& chain, const std::string& name) { ASSERT_EQ(unlink(chain.Path(name).c_str()), 0); }

INSTANTIATE_TEST_SUITE_P(
    Undo, ChainRows,
    ::testing::Values(
        ChainCase{"NothingMade", 0, 0, false, nullptr, Originals(), {}},
        ChainCase{"HalfwayNoRecord", 3, 0, false, nullptr, Originals(), {}},
        ChainCase{"HalfwayFirstRecordOnly", 3, 1, false, nullptr, Originals(), {}},
        ChainCase{"AllMadeNoRecord", 7, 0, false, nullptr, Originals(), {}},
        ChainCase{"CutShortAfterTheLink", 3, 1, true, nullptr, Originals(), {}},
        ChainCase{"CutShortAtTheFirstMove", 0, 0, true, nullptr, Originals(), {}},
        // The smallest form: nothing moved, the first file deleted since. Only the
        // deleted file's move looks made, and it cannot have been.
        ChainCase{"NothingMadeThenTheLowestDeleted",
                  0,
                  0,
                  false,
                  [](InterruptedChain& c) { Remove(c, "0"); },
                  Originals({0}),
                  {"0>1"}},
        ChainCase{"HalfwayThenTheLowestDeleted",
                  2,
                  0,
                  false,
                  [](InterruptedChain& c) { Remove(c, "0"); },
                  Originals({0}),
                  {"0>1"}},
        // A second name of a file that was there before the run (a hard link the user
        // made) is never taken for a move cut short.
        ChainCase{"HalfwayWithAHardLinkBeside",
                  3,
                  0,
                  false,
                  [](InterruptedChain& c) {
                    ASSERT_EQ(unlink(c.Path("0").c_str()), 0);
                    ASSERT_EQ(link(c.Path("1").c_str(), c.Path("0").c_str()), 0);
                  },
                  Names{{"1", {"0", "1"}}, {"2", {"2"}}, {"3", {"3"}}, {"4", {"4"}}, {"5", {"5"}}, {"6", {"6"}}},
                  {}},
        // The file the first move made is gone: nothing after it can be told made, and
        // the moves that look made are reported, not guessed.
        ChainCase{"HalfwayThenTheFirstMovedFileDeleted",
                  3,
                  0,
                  false,
                  [](InterruptedChain& c) { Remove(c, "7"); },
                  Names{{"0", {"0"}}, {"1", {"1"}}, {"2", {"2"}}, {"3", {"3"}}, {"4", {"5"}}, {"5", {"6"}}},
                  {"4>5"}}),
    [](const auto& row) { return std::string(row.param.label); });

struct UnwritableCase {
  const char* label;
  int error;
  int failAt;  // the first undo write that fails: the run's end record, then one a move back
  bool openFails;
};

class UnwritableRows : public InterruptedChain, public ::testing::WithParamInterface<UnwritableCase> {};

// A chain that undo moved back without its records: the next undo sees by the names
// that every file is back, and neither fails nor moves one of them again.
TEST_P(UnwritableRows, UndoSaysSoAndALaterUndoSeesTheFilesBack) {
  const UnwritableCase& c = GetParam();
  Crash(7, 7);
  JournalUndoResult result;
  {
    FailingJournalWrites calls(c.error, c.failAt, false, c.openFails);
    ScopedFileSystemCalls seam(calls);
    ScriptedMonitor monitor;
    result = UndoFromJournal(journal, monitor);
  }
  EXPECT_EQ(result.status, JournalUndoStatus::Undone);
  EXPECT_EQ(result.journalError, c.error) << "reported, not a success";
  EXPECT_EQ(result.moves.renamed, 7u);
  EXPECT_EQ(Files(), Originals());

  for (int again = 0; again < 2; ++again) {
    ScriptedMonitor monitor;
    const JournalUndoResult later = UndoFromJournal(journal, monitor);
    EXPECT_EQ(later.status, JournalUndoStatus::NothingToUndo);
    EXPECT_EQ(later.moves.renamed + later.moves.failed, 0u);
    EXPECT_EQ(Files(), Originals());
  }
}

INSTANTIATE_TEST_SUITE_P(Undo, UnwritableRows,
                         ::testing::Values(UnwritableCase{"ReadOnlyStateFolder", EROFS, 1, true},
                                           UnwritableCase{"FullAtOnce", ENOSPC, 1, false},
                                           UnwritableCase{"FullAfterTwoMovesBack", ENOSPC, 4, false}),
                         [](const auto& row) { return std::string(row.param.label); });

// A cycle back in place looks like one still round: without its records undo must not
// move at all (a later undo would swap the files again), and stops right after a move
// back whose record failed.
TEST(UnwritableCycle, UndoMovesNothingWithoutItsJournalAndStopsWhereARecordFails) {
  TempFolder dir;
  for (const char* name : {"a", "b", "c"}) dir.File(std::string("f/") + name, name);
  const std::u16string folder = dir.Path("f");
  const std::u16string swap = u".velorin-swap-0123456789abcdef";
  // a -> b -> c -> a, round a temporary name.
  const std::vector<PlannedMove> plan = {
      {folder, u"a", swap}, {folder, u"c", u"a"}, {folder, u"b", u"c"}, {folder, swap, u"b"}};
  const std::string journal = dir.PathOf("run.journal");
  {
    int error = 0;
    std::optional<UndoJournalWriter> writer = UndoJournalWriter::Start(journal, plan, error);
    ASSERT_TRUE(writer);
    for (std::size_t i = 0; i < plan.size(); ++i) {
      ASSERT_EQ(rename(Utf16ToUtf8(folder + std::u16string(plan[i].oldName)).c_str(),
                       Utf16ToUtf8(folder + std::u16string(plan[i].newName)).c_str()),
                0);
      writer->Record(i, MoveResult{});
    }
    ASSERT_EQ(writer->Finish(), 0);
  }
  const Names round = {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}};
  ASSERT_EQ(NamesByContent(dir.root() / "f"), round);
  const std::string before = testing::ReadFileBytes(journal);
  {
    FailingJournalWrites calls(EROFS, 1, false, true);
    ScopedFileSystemCalls seam(calls);
    ScriptedMonitor monitor;
    const JournalUndoResult result = UndoFromJournal(journal, monitor);
    EXPECT_EQ(result.status, JournalUndoStatus::Unwritable);
    EXPECT_EQ(result.journalError, EROFS);
    EXPECT_EQ(result.moves.renamed, 0u);
  }
  EXPECT_EQ(NamesByContent(dir.root() / "f"), round);
  EXPECT_EQ(testing::ReadFileBytes(journal), before);
  {
    FailingJournalWrites calls(ENOSPC, 3, false);  // two records of moves back, then none
    ScopedFileSystemCalls seam(calls);
    ScriptedMonitor monitor;
    const JournalUndoResult result = UndoFromJournal(journal, monitor);
    EXPECT_EQ(result.journalError, ENOSPC);
    EXPECT_TRUE(result.stoppedForRecord);
    EXPECT_EQ(result.moves.renamed, 3u) << "the move whose record failed is made, and the last";
  }
  ScriptedMonitor monitor;
  const JournalUndoResult finished = UndoFromJournal(journal, monitor);
  EXPECT_EQ(finished.moves.failed, 0u);
  EXPECT_EQ(finished.moves.renamed, 1u);
  EXPECT_EQ(NamesByContent(dir.root() / "f"), (Names{{"a", {"a"}}, {"b", {"b"}}, {"c", {"c"}}}));
}

// A damaged record: undo moves nothing and leaves the journal byte for byte.
TEST_F(InterruptedChain, ADamagedRecordMovesNothingAndChangesNothing) {
  Crash(7, 7);
  { std::ofstream(journal, std::ios::app) << "D 2\nQ 9\nD 3\n"; }
  const std::string before = testing::ReadFileBytes(journal);
  const Names renamed = Files();
  ScriptedMonitor monitor;
  const JournalUndoResult result = UndoFromJournal(journal, monitor);
  EXPECT_EQ(result.status, JournalUndoStatus::Unreadable);
  EXPECT_EQ(result.moves.renamed, 0u);
  EXPECT_EQ(Files(), renamed);
  EXPECT_EQ(testing::ReadFileBytes(journal), before);
  EXPECT_FALSE(PreviewUndo(journal).readable);
}

// History files are Velorin's own: anything else in the history folder is no run.
class HistoryFiles : public ::testing::Test {
 protected:
  std::uint64_t Run(const std::u16string& from, const std::u16string& to) {
    int error = 0;
    std::string path;
    std::optional<StartedRun> run =
        history.StartRun(RunInfo{u"test", u"cmd", 1}, std::vector<PlannedMove>{{u"/f/", from, to}}, error, path);
    EXPECT_TRUE(run) << error;
    if (!run) return 0;
    run->journal.Record(0, MoveResult{});
    EXPECT_EQ(run->journal.Finish(), 0);
    return run->id;
  }
  TempFolder state;
  RunHistory history{state.root().string()};
};

TEST_F(HistoryFiles, LinksPipesAndNumbersOutOfRangeAreSkippedAndSaid) {
  Run(u"a", u"b");
  Run(u"c", u"d");
  const std::string folder = history.folder();
  struct Case {
    const char* label;
    std::string name;
    std::function<void(const std::string&)> make;
    std::string reason;
  };
  const Case cases[] = {
      {"a link to another run's journal", "7.journal",
       [&](const std::string& path) { ASSERT_EQ(symlink(history.EntryPath(1).c_str(), path.c_str()), 0); },
       "Not a regular file"},
      {"a pipe, which would never end", "8.journal",
       [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "Not a regular file"},
      {"a link to a device that reads without end", "9.journal",
       [](const std::string& path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }, "Not a regular file"},
      {"a number that would wrap the next one", "18446744073709551615.journal",
       [](const std::string& path) { testing::WriteFileBytes(path, "x"); }, "out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = folder + "/" + c.name;
    c.make(path);
    std::vector<std::string> skipped;
    const std::vector<HistoryEntry> entries = history.Read(&skipped);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, 2u);
    EXPECT_EQ(entries[0].state, RunState::Done);
    EXPECT_EQ(entries[1].state, RunState::Done) << "a link is never followed to mark a run undone";
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_NE(skipped[0].find(c.name), std::string::npos);
    EXPECT_NE(skipped[0].find(c.reason), std::string::npos) << skipped[0];
    ScriptedMonitor monitor;
    EXPECT_EQ(UndoFromJournal(path, monitor).status, JournalUndoStatus::Unreadable);
    ASSERT_EQ(unlink(path.c_str()), 0);
  }
  // Numbers go on from the last run, never reused, never wrapped.
  testing::WriteFileBytes(folder + "/18446744073709551615.journal", "x");
  EXPECT_EQ(Run(u"e", u"f"), 3u);
}

}  // namespace
}  // namespace velorin
