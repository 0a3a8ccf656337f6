// Renames that go round (a to b, b to a), made through a temporary name when the list's
// rules allow it: the preview, the moves, the undo record, and the journal after a stop
// half-way round.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "list_fixture.h"
#include "renamelist/rename_execution.h"
#include "renamelist/undo_journal.h"
#include "scripted_monitor.h"

namespace velorin {
namespace {

using testing::NamesByContent;
using testing::ScriptedMonitor;

class RenameCycles : public ::testing::Test {
 protected:
  // Lists `names` (each file holding its name) and gives them the typed new names.
  void Type(const std::vector<std::pair<std::string, std::string>>& renames, bool cycles = true) {
    RenameListRules rules = testing::TestRules();
    rules.cyclesThroughTemporaryNames = cycles;
    list = std::make_unique<RenameList>(rules);
    for (const auto& [from, to] : renames) dir.File(from, from);
    AddFolderContents(*list, dir.Path(), 0, u"", u"");
    list->RematchAll();
    list->Renumber(list->ListedEntries());
    for (const auto& [from, to] : renames) {
      RenameFile* entry = list->FindEntry(list->FindOrAddFolder(dir.Path()), Utf8ToUtf16(from));
      ASSERT_NE(entry, nullptr);
      entry->newName = Utf8ToUtf16(to);
      entry->status = RenameStatus::Ready;
    }
    list->ValidateNewNames();
  }
  RenameFolder& Folder() { return list->FindOrAddFolder(dir.Path()); }

  testing::TempFolder dir;
  std::unique_ptr<RenameList> list;
};

TEST_F(RenameCycles, ASwapIsAClashUnlessTheRulesLetCyclesGoRound) {
  Type({{"a", "b"}, {"b", "a"}}, false);
  EXPECT_EQ(list->overallStatus(), RenameStatus::NameExists);
  Type({{"a", "b"}, {"b", "a"}});
  EXPECT_EQ(list->overallStatus(), RenameStatus::Ready);
  EXPECT_TRUE(list->hasRenames());
  ASSERT_EQ(Folder().cycles.size(), 1u);
  EXPECT_TRUE(Folder().renameOrder.empty());
  EXPECT_TRUE(Folder().cycles[0].temporaryName.starts_with(u".velorin-swap-"));
}

TEST_F(RenameCycles, CyclesAndChainsMoveInAnOrderThatNeverMeetsATakenName) {
  // A 3-cycle, a swap, a chain into a free name, a name staying, and an unlisted-looking
  // clash kept as a clash.
  Type({{"a", "b"}, {"b", "c"}, {"c", "a"}, {"x", "y"}, {"y", "x"}, {"m", "n"}, {"n", "o"}, {"k", "k"}});
  ASSERT_EQ(list->overallStatus(), RenameStatus::Ready) << Utf16ToUtf8(list->ProblemText());
  ASSERT_EQ(Folder().cycles.size(), 2u);
  const std::u16string t1 = Folder().cycles[0].temporaryName, t2 = Folder().cycles[1].temporaryName;
  EXPECT_NE(t1, t2);

  ScriptedMonitor monitor;
  UndoRecord record;
  const RenameOutcome outcome = RenameAll(*list, record, monitor);
  EXPECT_EQ(outcome.failed, 0u);
  // The chain first, then each cycle: first entry out to its temporary name, the others
  // round into the names just left, the first entry in last.
  EXPECT_EQ(monitor.planned, (std::vector<std::u16string>{u"n>o", u"m>n", u"a>" + t1, u"c>a", u"b>c", t1 + u">b",
                                                          u"x>" + t2, u"y>x", t2 + u">y"}));
  EXPECT_EQ(monitor.moved, monitor.planned);
  EXPECT_EQ(monitor.total, 9u);
  using Names = std::map<std::string, std::vector<std::string>>;
  EXPECT_EQ(NamesByContent(dir.root()), (Names{{"a", {"b"}},
                                               {"b", {"c"}},
                                               {"c", {"a"}},
                                               {"x", {"y"}},
                                               {"y", {"x"}},
                                               {"m", {"n"}},
                                               {"n", {"o"}},
                                               {"k", {"k"}}}));

  ScriptedMonitor undoMonitor;
  Undo(*list, record, undoMonitor);
  EXPECT_EQ(NamesByContent(dir.root()), (Names{{"a", {"a"}},
                                               {"b", {"b"}},
                                               {"c", {"c"}},
                                               {"x", {"x"}},
                                               {"y", {"y"}},
                                               {"m", {"m"}},
                                               {"n", {"n"}},
                                               {"k", {"k"}}}));
}

// A run stopped after each possible number of moves of a 3-cycle, with every record or
// only those the writer syncs at once (a crash loses the others, still gathered in
// memory): undo from the journal brings every file back, none lost or doubled.
class CycleStopped : public RenameCycles, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

class JournalWriter : public ScriptedMonitor {
 public:
  JournalWriter(std::string path, bool keepRecords) : path_(std::move(path)), keep_(keepRecords) {}
  bool BeforeMoves(const MovePlan& plan) override {
    ScriptedMonitor::BeforeMoves(plan);
    int error = 0;
    writer = UndoJournalWriter::Start(path_, plan, error);
    return writer.has_value();
  }
  void AfterMove(std::size_t index, const PlannedMove& move, const MoveResult& result) override {
    ScriptedMonitor::AfterMove(index, move, result);
    // The move to the temporary name is the one whose record is synced before the next.
    if (keep_ || move.newName.starts_with(u".velorin-swap-")) writer->Record(index, result);
  }
  std::optional<UndoJournalWriter> writer;

 private:
  std::string path_;
  bool keep_;
};

TEST_P(CycleStopped, UndoFromTheJournalBringsEveryFileBack) {
  const auto [movesMade, keepRecords] = GetParam();
  testing::TempFolder state;
  const std::string journal = state.PathOf("1.journal");
  Type({{"a", "b"}, {"b", "c"}, {"c", "a"}});
  JournalWriter monitor(journal, keepRecords);
  monitor.cancelAtStep = static_cast<std::size_t>(movesMade) + 1;
  UndoRecord record;
  RenameAll(*list, record, monitor);
  ASSERT_EQ(monitor.moved.size(), static_cast<std::size_t>(movesMade));
  monitor.writer.reset();  // the process ends here: no end record
  const auto contents = NamesByContent(dir.root());
  for (const char* name : {"a", "b", "c"}) EXPECT_EQ(contents.at(name).size(), 1u) << name << " exactly once";

  ScriptedMonitor undoMonitor;
  const JournalUndoResult undone = UndoFromJournal(journal, undoMonitor);
  EXPECT_EQ(undone.moves.failed, 0u);
  EXPECT_EQ(undone.moves.renamed, static_cast<std::size_t>(movesMade));
  using Names = std::map<std::string, std::vector<std::string>>;
  EXPECT_EQ(NamesByContent(dir.root()), (Names{{"a", {"a"}}, {"b", {"b"}}, {"c", {"c"}}}));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, CycleStopped,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 4), ::testing::Bool()), [](const auto& row) {
                           return "After" + std::to_string(std::get<0>(row.param)) + "Moves" +
                                  (std::get<1>(row.param) ? "WithEveryRecord" : "WithTheSyncedRecordOnly");
                         });

}  // namespace
}  // namespace velorin
