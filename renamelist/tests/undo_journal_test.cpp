#include <gtest/gtest.h>

#include <fstream>

#include "list_fixture.h"
#include "platform/durable_file.h"
#include "renamelist/undo_journal.h"
#include "scripted_monitor.h"

namespace velorin {
namespace {

using testing::ListFixture;
using testing::ScriptedMonitor;

TEST(UndoJournalFormat, KeepsEveryNameByteForByte) {
  // Not UTF-8, a line break, the separators of the format, a name that looks like a record.
  const std::u16string odd = Utf8ToUtf16("caf\xe9 1:x\nD 0\n");
  const std::u16string folderA = u"/a b/", folderB = Utf8ToUtf16("/\xff/");
  const std::vector<PlannedMove> plan = {{folderA, odd, u"x"}, {folderA, u"", u"12:"}, {folderB, u"y", odd}};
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
  for (const std::string& tail : std::vector<std::string>{"D 0\nD", "D 0\nD 1", std::string("D 0\n\0\0\0", 7), "D 0\nD 7\nD 1\n"}) {
    const auto journal = ParseUndoJournal(whole + tail);
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->moves[0].state, JournalMoveState::Moved);
    EXPECT_EQ(journal->moves[1].state, JournalMoveState::Unknown);
    EXPECT_FALSE(journal->ended);
  }
}

// Writes the journal while the list is renamed, keeping only the first `keepRecords`
// records, as a crash or a power loss might.
class JournalingMonitor : public ScriptedMonitor {
 public:
  explicit JournalingMonitor(std::string journalPath) : path(std::move(journalPath)) {}
  bool BeforeMoves(std::span<const PlannedMove> plan) override {
    int error = 0;
    writer = UndoJournalWriter::Start(path, plan, error);
    return writer.has_value();
  }
  void AfterMove(std::size_t index, const PlannedMove& move, const MoveResult& result) override {
    ScriptedMonitor::AfterMove(index, move, result);
    if (index < keepRecords) writer->Record(index, result);
  }
  std::string path;
  std::optional<UndoJournalWriter> writer;
  std::size_t keepRecords = SIZE_MAX;
};

class JournalUndo : public ListFixture {
 protected:
  // Six files 1..6 renumbered +1: one chain, renamed from 6 down to 1.
  void RenameChain(JournalingMonitor& monitor) {
    for (int i = 1; i <= 6; ++i) dir.File(std::to_string(i), "content " + std::to_string(i));
    AddFolder();
    Use(u"E '' {# +1}");
    Refresh();
    UndoRecord record;
    RenameAll(list, record, monitor);
  }
  void ExpectOriginals() {
    for (int i = 1; i <= 7; ++i) {
      const std::filesystem::path file = dir.root() / std::to_string(i);
      if (i == 7) {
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
  EXPECT_TRUE(std::filesystem::exists(JournalPath())) << "kept for another try";
}

TEST_F(JournalUndo, DamagedOrMissingJournal) {
  ScriptedMonitor monitor;
  EXPECT_EQ(UndoFromJournal(JournalPath(), monitor).status, JournalUndoStatus::NothingToUndo);
  std::filesystem::create_directories(dir.root() / "state");
  std::ofstream(JournalPath()) << "velorin undo journal 1\nM 1:a";
  EXPECT_EQ(UndoFromJournal(JournalPath(), monitor).status, JournalUndoStatus::Unreadable);
}

}  // namespace
}  // namespace velorin
