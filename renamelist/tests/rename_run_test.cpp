/*
 * Renames real files through RunRename and takes the renames back through RunUndo. Each Rename
 * call sets the command, refreshes the list and runs it with a fresh undo record and monitor,
 * while the history lasts for the whole test. That history links the two halves: a run that moved
 * files is found there afterwards, and RunUndo picks its run from it.
 */
#include "renamelist/rename_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "renamelist/list_messages.h"
#include "renamelist/tests/list_fixture.h"
#include "renamelist/tests/scripted_monitor.h"

namespace velorin::testing {
namespace {

class RenameRunTest : public ListFixture {
 protected:
  // The callback counts in the caller's variable, so the count goes on from one call to the next
  // and the third Rename of a test is the one whose recording fails.
  RenameRunResult Rename(std::u16string_view commandText, int& recorded) {
    Use(commandText);
    Refresh();
    RenameRunRequest request{RunInfo{u"test", std::u16string(commandText), 1}, {}, [&recorded] {
                               ++recorded;
                               return recorded != 3;  // the third recording fails
                             }};
    UndoRecord record;
    ScriptedMonitor monitor;
    return RunRename(list, record, monitor, history, request);
  }
  bool Exists(const char* name) const { return std::filesystem::exists(dir.root() / name); }

  // Declared before history, which takes its path from it when the members are built. It is a
  // folder apart from dir, so the journals do not turn up among the files to rename.
  TempFolder state;
  RunHistory history{state.root().string()};
};

TEST_F(RenameRunTest, RecordsTheCommandFirstAndSaysWhatToTell) {
  dir.File("a.txt", "a");
  dir.File("b.txt", "b");
  AddFolder();
  int recorded = 0;
  struct Case {
    const char16_t* command;
    int messageNumber;
    RunNotice notice;
  };
  const Case cases[] = {
      {u"{*} {'b' 'a'} {*}", list_message::kListProblem, RunNotice::Problem},  // b.txt -> a.txt clashes
      {u"{*} {'.log' '.md'}", list_message::kNoFilesToRename, RunNotice::Information},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.command));
    const int before = recorded;
    const RenameRunResult run = Rename(c.command, recorded);
    EXPECT_EQ(recorded, before + 1) << "recorded whatever follows";
    EXPECT_EQ(run.outcome.messageNumber, c.messageNumber);
    EXPECT_EQ(run.notice, c.notice);
    EXPECT_FALSE(run.outcome.message.empty());
    EXPECT_TRUE(history.Read().empty()) << "nothing moved, so no run";
  }
  // The two cases above brought the count to 2 and moved nothing, so a.txt and b.txt are still
  // there for this run.
  EXPECT_FALSE(Rename(u"{*} {'.txt' '.md'}", recorded).commandRecorded);  // the third: recording failed
  EXPECT_TRUE(Exists("a.md") && Exists("b.md")) << "a failed recording keeps nothing from renaming";
  const std::vector<HistoryEntry> runs = history.Read();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].run.command, u"{*} {'.txt' '.md'}");
}

TEST_F(RenameRunTest, UndoChoosesTheNewestRunAndRefusesAHopelessOneByRequest) {
  dir.File("a.txt", "a");
  AddFolder();
  int recorded = 0;
  ASSERT_EQ(Rename(u"{*} {'.txt' '.md'}", recorded).outcome.renamed, 1u);
  ScriptedMonitor monitor;

  // A dry run still chooses the entry and returns it, but leaves the file under its new name.
  const UndoRunResult dry = RunUndo(history, {.id = std::nullopt, .refuseHopeless = false, .dryRun = true}, monitor);
  EXPECT_EQ(dry.refusal, UndoRefusal::None);
  ASSERT_TRUE(dry.entry);
  EXPECT_FALSE(dry.undone);
  EXPECT_TRUE(Exists("a.md"));

  // Its file gone: with the request, the run is refused and nothing is tried.
  std::filesystem::rename(dir.root() / "a.md", state.root() / "away");
  const UndoRunResult hopeless =
      RunUndo(history, {.id = std::nullopt, .refuseHopeless = true, .dryRun = false}, monitor);
  EXPECT_TRUE(hopeless.hopeless);
  // The file was moved away but its folder is still there, and the result keeps these two apart.
  EXPECT_FALSE(hopeless.folderGone);
  EXPECT_FALSE(hopeless.undone);

  std::filesystem::rename(state.root() / "away", dir.root() / "a.md");
  bool before = false;
  // The callback looks for a.txt at the moment it is called: had the move come first, the file
  // would exist and before would stay false.
  const UndoRunResult undone = RunUndo(history, {}, monitor, &list, [&] { before = !Exists("a.txt"); });
  EXPECT_TRUE(before) << "called just before anything moves";
  EXPECT_TRUE(undone.undone);
  EXPECT_EQ(undone.journal.status, JournalUndoStatus::Undone);
  ASSERT_EQ(undone.restored.size(), 1u);
  EXPECT_EQ(undone.restored[0].name, u"a.txt");
  EXPECT_TRUE(Exists("a.txt"));
  // The one run is undone by now. As no run is asked for by number, the answer is NothingToUndo,
  // not AlreadyUndone.
  EXPECT_EQ(RunUndo(history, {}, monitor).refusal, UndoRefusal::NothingToUndo);
}

}  // namespace
}  // namespace velorin::testing
