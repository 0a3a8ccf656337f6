#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "list_fixture.h"
#include "platform/durable_file.h"
#include "renamelist/run_lock.h"
#include "renamelist/undo_journal.h"
#include "failing_journal_writes.h"
#include "scripted_monitor.h"

namespace velorin {
namespace {

using testing::FailingJournalWrites;
using testing::ListFixture;
using testing::ScriptedMonitor;

// Only the move to a name that a later move of the run leaves again, the temporary name
// of a cycle, has its record synced before the next move.
TEST(UndoJournalWriter, SyncsTheRecordOfAMoveWhoseNameIsLeftAgain) {
  const std::vector<PlannedMove> plan = {
      {u"/f/", u"3", u"4"},  // a chain: each name is left before it is taken
      {u"/f/", u"2", u"3"},
      {u"/f/", u"a", u".velorin-swap-1"},  // a cycle round a, b
      {u"/f/", u"b", u"a"},
      {u"/f/", u".velorin-swap-1", u"b"},
      {u"/g/", u".velorin-swap-1", u"x"},  // the same name in another folder was never made
  };
  EXPECT_EQ(MovesWhoseNameIsLeftAgain(plan), (std::vector<bool>{false, false, true, false, false, false}));
  EXPECT_TRUE(MovesWhoseNameIsLeftAgain(std::vector<PlannedMove>{}).empty());
}

TEST(UndoJournalFormat, KeepsEveryNameByteForByte) {
  // Not UTF-8, a line break, the separators of the format, a name that looks like a record.
  const std::u16string odd = Utf8ToUtf16("caf\xe9 1:x\nD 0\n");
  const std::u16string folderA = u"/a b/", folderB = Utf8ToUtf16("/\xff/");
  const std::vector<PlannedMove> plan = {{folderA, odd, u"x"}, {folderA, u" ", u"12:"}, {folderB, u"y", odd}};
  const std::string bytes = EncodeJournalPlan(plan) + "D 0\nF 2 13\nE\n";
  const std::optional<UndoJournal> journal = ParseUndoJournal(bytes);
  ASSERT_TRUE(journal);
  EXPECT_EQ(journal->folders, (std::vector<std::u16string>{folderA, folderB}));
  ASSERT_EQ(journal->moves.size(), 3u);
  EXPECT_EQ(journal->moves[0].oldName, odd);
  EXPECT_EQ(Utf16ToUtf8(journal->moves[0].oldName), "caf\xe9 1:x\nD 0\n");
  EXPECT_EQ(journal->moves[1].newName, u"12:");
  EXPECT_EQ(journal->moves[2].folder, 1u);
  EXPECT_EQ(journal->moves[2].newName, odd);
  EXPECT_EQ(journal->moves[0].state, JournalMoveState::Moved);
  EXPECT_EQ(journal->moves[1].state, JournalMoveState::Unknown);
  EXPECT_EQ(journal->moves[2].state, JournalMoveState::Failed);
  EXPECT_TRUE(journal->ended);
}

TEST(UndoJournalFormat, DamageIsToleratedOnlyAfterThePlan) {
  const std::vector<PlannedMove> plan = {{u"/f/", u"a", u"b"}, {u"/f/", u"c", u"d"}};
  const std::string whole = EncodeJournalPlan(plan);
  // A plan cut anywhere does not read.
  for (size_t cut = 0; cut < whole.size(); ++cut) EXPECT_FALSE(ParseUndoJournal(whole.substr(0, cut))) << cut;
  // Records cut short (or zeros left by a power loss) end the records; the rest is unknown.
  for (const std::string& tail :
       std::vector<std::string>{"D 0\nD", "D 0\nD 1", std::string("D 0\n\0\0\0", 7), "D 0\nD 7\nD 1\n"}) {
    const auto journal = ParseUndoJournal(whole + tail);
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->moves[0].state, JournalMoveState::Moved);
    EXPECT_EQ(journal->moves[1].state, JournalMoveState::Unknown);
    EXPECT_FALSE(journal->ended);
  }
}

// A journal is trusted only as far as it can be: a name that is no plain name in its
// folder, or a folder that is no full path, makes the plan unreadable; a whole record
// that does not read marks it damaged, while zeros a power loss left only end it.
TEST(UndoJournalFormat, NamesStayInTheirFolderAndDamageIsToldFromALostTail) {
  for (const PlannedMove& bad : std::vector<PlannedMove>{{u"/f/", u"../x", u"y"},
                                                         {u"/f/", u"a", u"sub/y"},
                                                         {u"/f/", u"..", u"y"},
                                                         {u"/f/", u"a", u"."},
                                                         {u"/f/", u"", u"y"},
                                                         {u"f/", u"a", u"b"},
                                                         {u"/f", u"a", u"b"}}) {
    SCOPED_TRACE(Utf16ToUtf8(std::u16string(bad.folderPath) + u" " + std::u16string(bad.oldName) + u" " +
                             std::u16string(bad.newName)));
    EXPECT_FALSE(ParseUndoJournal(EncodeJournalPlan(std::vector<PlannedMove>{bad})));
  }
  const std::string plan = EncodeJournalPlan(std::vector<PlannedMove>{{u"/f/", u"a", u"b"}, {u"/f/", u"c", u"d"}});
  struct Case {
    std::string tail;
    bool damaged;
  };
  for (const Case& c : {Case{"D 0\nD 9\n", true}, Case{"D 0\nX 1\n", true}, Case{"D 0\nhello\n", true},
                        Case{std::string("D 0\n\0\0\0\nU 1\n", 11), false}, Case{"D 0\nD", false}}) {
    const auto journal = ParseUndoJournal(plan + c.tail);
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->damaged, c.damaged) << c.tail;
    EXPECT_EQ(journal->wholeBytes, plan.size() + 4) << c.tail;
  }
}

// Every cut of a journal reads as exactly the records that lie whole before the cut:
// a record cut short never counts, nor does anything after it.
TEST(UndoJournalFormat, EveryCutReadsAsTheWholeRecordsBeforeIt) {
  const std::vector<PlannedMove> plan = {{u"/f/", u"a", u"b"}, {u"/f/", u"c", u"d"}, {u"/g/", u"e", u"f"}};
  const std::string head = EncodeJournalPlan(plan);
  const std::vector<std::string> records = {"D 0\n", "F 1 13\n", "D 2\n", "U 2\n", "E\n"};
  std::string whole = head;
  for (const std::string& r : records) whole += r;
  for (size_t cut = head.size(); cut <= whole.size(); ++cut) {
    SCOPED_TRACE(cut);
    const auto journal = ParseUndoJournal(std::string_view(whole).substr(0, cut));
    ASSERT_TRUE(journal);
    size_t end = head.size(), wholeRecords = 0;
    for (const std::string& r : records) {
      if (end + r.size() > cut) break;
      end += r.size();
      ++wholeRecords;
    }
    EXPECT_EQ(journal->wholeBytes, end);
    EXPECT_EQ(journal->moves[0].state, wholeRecords > 0 ? JournalMoveState::Moved : JournalMoveState::Unknown);
    EXPECT_EQ(journal->moves[1].state, wholeRecords > 1 ? JournalMoveState::Failed : JournalMoveState::Unknown);
    EXPECT_EQ(journal->moves[2].state, wholeRecords > 2 ? JournalMoveState::Moved : JournalMoveState::Unknown);
    EXPECT_EQ(journal->moves[2].undone, wholeRecords > 3);
    EXPECT_EQ(journal->ended, wholeRecords > 4);
  }
}

// A record is read whole and only then looked at: one that is damaged ends the reading
// there, and the reader never goes on from the middle of it.
TEST(UndoJournalFormat, ADamagedRecordEndsTheReadingWhereItStarts) {
  const std::vector<PlannedMove> plan = {{u"/f/", u"a", u"b"}, {u"/f/", u"c", u"d"}};
  const std::string head = EncodeJournalPlan(plan);
  struct Case {
    const char* label;
    std::string tail;
  };
  const Case cases[] = {
      {"a record cut short, then one appended by undo", "D 0U 1\n"},
      {"a move that is not in the plan", "D 9\nU 1\n"},
      {"a failure without its error", "F 0\nU 1\n"},
      {"stray bytes after a record", "D 0 x\nU 1\n"},
      {"an end record with more on its line", "EU 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto journal = ParseUndoJournal(head + c.tail);
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->wholeBytes, head.size());
    EXPECT_EQ(journal->moves[0].state, JournalMoveState::Unknown);
    EXPECT_FALSE(journal->moves[1].undone);
    EXPECT_FALSE(journal->ended);
  }
}

TEST(UndoJournalFormat, OlderVersionsReadAndLaterOnesDoNot) {
  const std::vector<PlannedMove> plan = {{u"/f/", u"a", u"b"}};
  const std::u16string odd = Utf8ToUtf16("velorin\n\xff 3:x");
  const std::string head = EncodeJournalPlan(plan, RunInfo{u"velorin-cli", odd, 133'000'000'000'000'000});
  EXPECT_TRUE(head.starts_with("velorin undo journal 2\nR 11:velorin-cli 133000000000000000 "));
  const auto journal = ParseUndoJournal(head + "D 0\nE\nU 0\nX\n");
  ASSERT_TRUE(journal);
  EXPECT_EQ(journal->run.command, odd);
  EXPECT_EQ(journal->run.time, 133'000'000'000'000'000);
  EXPECT_TRUE(journal->undoneAll);
  // Version 1: no run record, which it cannot hold either.
  const auto first = ParseUndoJournal("velorin undo journal 1\nG 3:/f/\nM 1:a 1:b\nP 1\nD 0\nE\n");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->run.frontEnd.empty());
  EXPECT_EQ(first->moves[0].state, JournalMoveState::Moved);
  EXPECT_FALSE(ParseUndoJournal("velorin undo journal 1\nR 1:x 0 0:\nG 3:/f/\nM 1:a 1:b\nP 1\n"));
  std::string later = head;
  later.replace(0, std::string_view("velorin undo journal 2").size(), "velorin undo journal 99");
  EXPECT_FALSE(ParseUndoJournal(later)) << "a journal of a later Velorin is not guessed at";
}

// Writes the journal while the list is renamed, keeping only the first `keepRecords`
// records, as a crash or a power loss might.
class JournalingMonitor : public ScriptedMonitor {
 public:
  explicit JournalingMonitor(std::string journalPath) : path(std::move(journalPath)) {}
  bool BeforeMoves(const MovePlan& plan) override {
    int error = 0;
    writer = UndoJournalWriter::Start(path, plan, error, batchBytes);
    return writer.has_value();
  }
  void AfterMove(std::size_t index, const PlannedMove& move, const MoveResult& result) override {
    ScriptedMonitor::AfterMove(index, move, result);
    if (index < keepRecords) writer->Record(index, result);
  }
  // As the command line does: a journal record that could not be written stops the run.
  bool Cancelled() override { return ScriptedMonitor::Cancelled() || (writer && writer->error() != 0); }
  std::string path;
  std::optional<UndoJournalWriter> writer;
  std::size_t keepRecords = SIZE_MAX;
  std::size_t batchBytes = UndoJournalWriter::kBatchBytes;
};

class JournalUndo : public ListFixture {
 protected:
  // `files` files 1..N renumbered +1: one chain, renamed from N down to 1.
  RenameOutcome RenameChain(JournalingMonitor& monitor, int files = 6) {
    files_ = files;
    for (int i = 1; i <= files; ++i) dir.File(std::to_string(i), "content " + std::to_string(i));
    AddFolder();
    Use(u"E '' {# +1}");
    Refresh();
    UndoRecord record;
    return RenameAll(list, record, monitor);
  }
  void ExpectOriginals() {
    for (int i = 1; i <= files_ + 1; ++i) {
      const std::filesystem::path file = dir.root() / std::to_string(i);
      if (i == files_ + 1) {
        EXPECT_FALSE(std::filesystem::exists(file));
        continue;
      }
      std::ifstream in(file);
      std::string content;
      std::getline(in, content);
      EXPECT_EQ(content, "content " + std::to_string(i));
    }
  }
  std::string JournalPath() const { return (dir.root() / "state" / "last-rename.journal").string(); }
  int files_ = 6;
};

struct CrashCase {
  const char* label;
  std::size_t movesMade;    // before the crash
  std::size_t recordsKept;  // of those, how many records reached the file
};

class JournalCrash : public JournalUndo, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(JournalCrash, UndoRestoresExactlyTheMovesThatHappened) {
  const CrashCase& c = GetParam();
  JournalingMonitor monitor(JournalPath());
  monitor.cancelAtStep = c.movesMade + 1;
  monitor.keepRecords = c.recordsKept;
  RenameChain(monitor);
  ASSERT_EQ(monitor.moved.size(), c.movesMade);
  monitor.writer.reset();  // no end record: the process died

  ScriptedMonitor undoMonitor;
  const JournalUndoResult result = UndoFromJournal(JournalPath(), undoMonitor);
  EXPECT_EQ(result.moves.renamed, c.movesMade);
  EXPECT_EQ(result.moves.failed, 0u);
  EXPECT_EQ(result.status, c.movesMade ? JournalUndoStatus::Undone : JournalUndoStatus::NothingToUndo);
  ExpectOriginals();

  ScriptedMonitor again;
  EXPECT_EQ(UndoFromJournal(JournalPath(), again).status, JournalUndoStatus::NothingToUndo);
  ExpectOriginals();
}

INSTANTIATE_TEST_SUITE_P(Journal, JournalCrash,
                         ::testing::Values(CrashCase{"BeforeTheFirstMove", 0, 0}, CrashCase{"AllRecorded", 3, 3},
                                           CrashCase{"LastRecordLost", 3, 2}, CrashCase{"NoRecordSurvived", 4, 0},
                                           CrashCase{"EveryMoveMadeNoneRecorded", 6, 0},
                                           CrashCase{"EveryMoveMadeAndRecorded", 6, 6}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(JournalUndo, InterruptedUndoIsResumed) {
  JournalingMonitor monitor(JournalPath());
  RenameChain(monitor);
  ASSERT_EQ(monitor.writer->Finish(), 0);
  ScriptedMonitor first;
  first.cancelAtStep = 3;
  const JournalUndoResult stopped = UndoFromJournal(JournalPath(), first);
  EXPECT_EQ(stopped.moves.renamed, 2u);
  EXPECT_TRUE(stopped.moves.cancelled);

  ScriptedMonitor second;
  const JournalUndoResult resumed = UndoFromJournal(JournalPath(), second);
  EXPECT_EQ(resumed.moves.renamed, 4u);
  EXPECT_EQ(resumed.moves.failed, 0u);
  ExpectOriginals();
}

TEST_F(JournalUndo, NeverReplacesAFileThatTookAnOldName) {
  JournalingMonitor monitor(JournalPath());
  RenameChain(monitor);
  ASSERT_EQ(monitor.writer->Finish(), 0);
  dir.File("1", "stranger");
  ScriptedMonitor undoMonitor;
  const JournalUndoResult result = UndoFromJournal(JournalPath(), undoMonitor);
  // The chain is blocked at its free end, so every move back fails and nothing is lost.
  EXPECT_EQ(result.moves.renamed, 0u);
  EXPECT_EQ(result.moves.failed, 6u);
  EXPECT_EQ(undoMonitor.failures[0], u"File exists");
  for (int i = 1; i <= 6; ++i) {
    std::ifstream moved(dir.root() / std::to_string(i + 1));
    std::string text;
    std::getline(moved, text);
    EXPECT_EQ(text, "content " + std::to_string(i));
  }
  std::ifstream in(dir.root() / "1");
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "stranger");
  const auto kept = ParseUndoJournal(testing::ReadFileBytes(JournalPath()));
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->undoneAll) << "not undone: another try goes on with it";
}

TEST_F(JournalUndo, DamagedOrMissingJournal) {
  ScriptedMonitor monitor;
  EXPECT_EQ(UndoFromJournal(JournalPath(), monitor).status, JournalUndoStatus::NothingToUndo);
  std::filesystem::create_directories(dir.root() / "state");
  std::ofstream(JournalPath()) << "velorin undo journal 1\nM 1:a";
  EXPECT_EQ(UndoFromJournal(JournalPath(), monitor).status, JournalUndoStatus::Unreadable);
}

struct JournalFault {
  const char* label;
  int error;
  int failAt;
  bool transient;
};

class JournalWriteFault : public JournalUndo, public ::testing::WithParamInterface<JournalFault> {};

TEST_P(JournalWriteFault, StopsBeforeTheNextMoveNeverEndsTheJournalAndUndoBringsEverythingBack) {
  const JournalFault& f = GetParam();
  constexpr int kFiles = 40;
  JournalingMonitor monitor(JournalPath());
  monitor.batchBytes = 16;  // two or three records a write
  RenameOutcome outcome;
  {
    FailingJournalWrites calls(f.error, f.failAt, f.transient);
    ScopedFileSystemCalls seam(calls);
    outcome = RenameChain(monitor, kFiles);
    EXPECT_EQ(monitor.writer->error(), f.error);
    EXPECT_EQ(monitor.writer->Finish(), f.error) << "the end record is never written after a lost record";
  }
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_LT(monitor.moved.size(), static_cast<size_t>(kFiles)) << "the run stopped";
  EXPECT_GT(monitor.moved.size(), 0u);
  // The moves whose records went out before the failing write, and those of the failing
  // batch (at most four records of "D nn" fill 16 bytes): no more.
  EXPECT_LE(monitor.moved.size(), static_cast<size_t>(4 * (f.failAt - 1)));
  const auto journal = ParseUndoJournal(testing::ReadFileBytes(JournalPath()));
  ASSERT_TRUE(journal);
  EXPECT_FALSE(journal->ended);

  ScriptedMonitor undoMonitor;
  const JournalUndoResult result = UndoFromJournal(JournalPath(), undoMonitor);
  EXPECT_EQ(result.moves.renamed, monitor.moved.size());
  EXPECT_EQ(result.moves.failed, 0u);
  ExpectOriginals();
  const auto undone = ParseUndoJournal(testing::ReadFileBytes(JournalPath()));
  ASSERT_TRUE(undone);
  EXPECT_TRUE(undone->undoneAll) << "the run is undone, and its journal says so";
}

INSTANTIATE_TEST_SUITE_P(Journal, JournalWriteFault,
                         ::testing::Values(JournalFault{"DiskFullAtTheFirstRecords", ENOSPC, 2, false},
                                           JournalFault{"DiskFullLater", ENOSPC, 5, false},
                                           JournalFault{"IoErrorLater", EIO, 5, false},
                                           JournalFault{"DiskFullForAMoment", ENOSPC, 4, true},
                                           JournalFault{"IoErrorForAMoment", EIO, 3, true}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(JournalUndo, AFailedWriteAtTheEndLeavesNoEndRecordAndUndoStillRestores) {
  JournalingMonitor monitor(JournalPath());
  RenameOutcome outcome;
  {
    // Every record goes out at the end in one write; that one fails, once.
    FailingJournalWrites calls(ENOSPC, 2, true);
    ScopedFileSystemCalls seam(calls);
    outcome = RenameChain(monitor);
    EXPECT_EQ(monitor.writer->Finish(), ENOSPC);
  }
  EXPECT_EQ(outcome.renamed, 6u);
  ScriptedMonitor undoMonitor;
  EXPECT_EQ(UndoFromJournal(JournalPath(), undoMonitor).moves.renamed, 6u);
  ExpectOriginals();
}

TEST_F(JournalUndo, UndoCutsARecordLeftHalfWrittenBeforeItAppendsItsOwn) {
  JournalingMonitor monitor(JournalPath());
  RenameChain(monitor);
  monitor.writer.reset();  // the records of the six moves, and no end record
  {
    std::ofstream(JournalPath(), std::ios::app) << "D 1";  // half a record, as a full disk leaves it
  }
  ScriptedMonitor first;
  first.cancelAtStep = 3;
  EXPECT_EQ(UndoFromJournal(JournalPath(), first).moves.renamed, 2u);
  const auto journal = ParseUndoJournal(testing::ReadFileBytes(JournalPath()));
  ASSERT_TRUE(journal);
  // Undo goes last-first: the last two moves are back, and their records read.
  EXPECT_TRUE(journal->moves[5].undone) << "undo's records follow the last whole record";
  EXPECT_TRUE(journal->moves[4].undone);
  ScriptedMonitor second;
  EXPECT_EQ(UndoFromJournal(JournalPath(), second).moves.renamed, 4u);
  ExpectOriginals();
}

// A file system without RENAME_NOREPLACE moves a file by a hard link and then removing
// the old name; a crash between the two leaves two names for one file.
TEST_F(JournalUndo, AMoveCutShortBetweenLinkAndUnlinkIsUndoneByDroppingTheNewName) {
  dir.File("x", "X");
  dir.File("y", "Y");
  const std::u16string folder = dir.Path();
  const std::vector<PlannedMove> plan = {{folder, u"y", u"z"}, {folder, u"x", u"y"}};
  {
    int error = 0;
    auto writer = UndoJournalWriter::Start(JournalPath(), plan, error);
    ASSERT_TRUE(writer);
    // y -> z made whole, x -> y cut short after the link; neither record written.
    ASSERT_EQ(rename(dir.PathOf("y").c_str(), dir.PathOf("z").c_str()), 0);
    ASSERT_EQ(link(dir.PathOf("x").c_str(), dir.PathOf("y").c_str()), 0);
  }
  ScriptedMonitor monitor;
  const JournalUndoResult result = UndoFromJournal(JournalPath(), monitor);
  EXPECT_EQ(result.status, JournalUndoStatus::Undone);
  EXPECT_EQ(result.moves.renamed, 2u);
  EXPECT_EQ(result.moves.failed, 0u);
  EXPECT_EQ(dir.ReadBytes("x"), "X");
  EXPECT_EQ(dir.ReadBytes("y"), "Y");
  EXPECT_FALSE(dir.Exists("z"));
  struct stat status {};
  ASSERT_EQ(stat(dir.PathOf("x").c_str(), &status), 0);
  EXPECT_EQ(status.st_nlink, 1u) << "one name again";
}

TEST(RunLock, OneRunAtATimeAndTheNextOneOnceItEnds) {
  testing::TempFolder dir;
  setenv("XDG_STATE_HOME", dir.root().c_str(), 1);
  int error = 0;
  {
    const std::optional<FileLock> first = LockRenameRun(error, std::chrono::milliseconds(0));
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(RunLockPath(), (dir.root() / "velorin" / "rename.lock").string());
    const std::optional<FileLock> second = LockRenameRun(error, std::chrono::milliseconds(50));
    EXPECT_FALSE(second);
    EXPECT_EQ(error, EWOULDBLOCK);
  }
  EXPECT_TRUE(LockRenameRun(error, std::chrono::milliseconds(0))) << "a lock is let go with its holder";
  unsetenv("XDG_STATE_HOME");
}

}  // namespace
}  // namespace velorin
