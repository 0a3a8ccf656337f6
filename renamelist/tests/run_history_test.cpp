// The history of runs: which later run blocks the undo of an earlier one, the number of
// runs kept, the journal of an earlier version, and which run undo takes.
#include <gtest/gtest.h>

#include <filesystem>

#include "renamelist/run_history.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_mounts.h"

namespace velorin {
namespace {

// One rename within a folder. The folder ends with a slash; from and to are bare names.
struct Move {
  std::u16string folder;
  std::u16string from;
  std::u16string to;
};

// Writes journals without moving any file: StartRun stores the plan and the results are recorded
// by hand, so paths such as /f/ are mere text to these tests.
class History : public ::testing::Test {
 protected:
  // Records a run whose moves were all made (or all failed).
  std::uint64_t Run(const std::vector<Move>& moves, bool failed = false) {
    std::vector<PlannedMove> plan;
    for (const Move& m : moves) plan.push_back({m.folder, m.from, m.to});
    int error = 0;
    std::string path;
    std::optional<StartedRun> run = history.StartRun(RunInfo{u"test", u"cmd", 1}, plan, error, path);
    EXPECT_TRUE(run) << error;
    // EXPECT_TRUE does not leave the function, and ASSERT_TRUE cannot be used in one that returns
    // a value, so this keeps the empty optional from being used below. Runs are numbered from 1,
    // which leaves 0 for none.
    if (!run) return 0;
    // A MoveResult built without arguments stands for a move that succeeded.
    MoveResult result;
    if (failed) result = MoveResult::FromError(EEXIST);
    for (std::size_t i = 0; i < plan.size(); ++i) run->journal.Record(i, result);
    EXPECT_EQ(run->journal.Finish(), 0);
    return run->id;
  }
  // The result points into entries, so callers must keep the vector in a variable. The fallback
  // after a failure needs at least one entry.
  const HistoryEntry& Entry(const std::vector<HistoryEntry>& entries, std::uint64_t id) {
    for (const HistoryEntry& entry : entries) {
      if (entry.id == id) return entry;
    }
    ADD_FAILURE() << "no run " << id;
    return entries.front();
  }

  testing::TempFolder state;
  RunHistory history{state.root().string()};
};

struct BlockCase {
  const char* label;
  std::vector<Move> earlier;
  std::vector<Move> later;
  bool blocks;
};

TEST_F(History, ALaterRunBlocksAnEarlierOneWhenTheyTouchTheSameNamesOrFoldersAroundThem) {
  // Undoing a -> b needs b to be still that file and a to be free, so a later b -> c or z -> a in
  // the same folder blocks it. Renaming a folder blocks as well, from either side: x -> y in /f/
  // changes the path of everything in /f/x/, and undoing it would pull /f/y/ from under a later
  // run. Whole path parts count, not leading letters: /f/yy/ does not lie in /f/y/.
  const BlockCase cases[] = {
      {"SameFileMovedOn", {{u"/f/", u"a", u"b"}}, {{u"/f/", u"b", u"c"}}, true},
      {"OldNameTakenAgain", {{u"/f/", u"a", u"b"}}, {{u"/f/", u"z", u"a"}}, true},
      {"OtherFilesOfTheFolder", {{u"/f/", u"a", u"b"}}, {{u"/f/", u"c", u"d"}}, false},
      {"SameNamesInAnotherFolder", {{u"/f/", u"a", u"b"}}, {{u"/g/", u"a", u"b"}}, false},
      {"ANameThatStartsTheSame", {{u"/f/", u"a", u"b"}}, {{u"/f/", u"ab", u"c"}}, false},
      {"TheFolderAroundMoved", {{u"/f/x/", u"a", u"b"}}, {{u"/f/", u"x", u"y"}}, true},
      {"AFolderFarAboveMoved", {{u"/f/x/y/", u"a", u"b"}}, {{u"/", u"f", u"g"}}, true},
      {"InsideTheFolderItRenamed", {{u"/f/", u"x", u"y"}}, {{u"/f/y/", u"a", u"b"}}, true},
      {"InsideAFolderOfTheSameStart", {{u"/f/", u"x", u"y"}}, {{u"/f/yy/", u"a", u"b"}}, false},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Every case starts with no runs; those left by the case before use the same folders and would
    // block too.
    std::filesystem::remove_all(history.folder());
    const std::uint64_t earlier = Run(c.earlier);
    const std::uint64_t later = Run(c.later);
    const std::vector<HistoryEntry> entries = history.Read();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, later) << "newest first";
    EXPECT_EQ(Entry(entries, earlier).blockedBy,
              c.blocks ? std::vector<std::uint64_t>{later} : std::vector<std::uint64_t>{});
    // Blocking goes one way: a later run holds up an earlier one, never the reverse.
    EXPECT_TRUE(Entry(entries, later).blockedBy.empty());
    const UndoChoice choice = ChooseRunToUndo(entries, earlier);
    EXPECT_EQ(choice.refusal, c.blocks ? UndoRefusal::Blocked : UndoRefusal::None);
  }
}

TEST_F(History, RunsNoLongerInEffectBlockNothing) {
  const std::uint64_t first = Run({{u"/f/", u"a", u"b"}});
  Run({{u"/f/", u"b", u"c"}}, /*failed=*/true);
  const std::vector<HistoryEntry> entries = history.Read();
  EXPECT_TRUE(Entry(entries, first).blockedBy.empty()) << "a run whose moves all failed moved nothing";
  // PartlyDone does not mean that something moved: here every move failed. The count of moves and
  // hasMovesToUndo tell that.
  EXPECT_EQ(entries[0].state, RunState::PartlyDone);
  EXPECT_EQ(entries[0].moves, 0u);
  EXPECT_FALSE(entries[0].hasMovesToUndo);
  // Without a number, undo passes over the run that moved nothing.
  EXPECT_EQ(ChooseRunToUndo(entries, std::nullopt).entry->id, first);
  // A run asked for by number is not passed over in favour of an older one; the request is refused
  // with the reason.
  EXPECT_EQ(ChooseRunToUndo(entries, entries[0].id).refusal, UndoRefusal::NothingToUndo);

  // An undone run: its journal ends with "X".
  std::filesystem::remove_all(history.folder());
  const std::uint64_t earlier = Run({{u"/f/", u"a", u"b"}});
  const std::uint64_t later = Run({{u"/f/", u"b", u"c"}});
  {
    // Writes the undo records by hand. The inner block ends the life of the file object before the
    // history is read again.
    int error = 0;
    std::optional<DurableFile> journal = DurableFile::OpenForAppend(history.EntryPath(later), error);
    ASSERT_TRUE(journal);
    ASSERT_EQ(journal->Append("U 0\nX\n"), 0);
  }
  const std::vector<HistoryEntry> now = history.Read();
  EXPECT_EQ(Entry(now, later).state, RunState::Undone);
  EXPECT_TRUE(Entry(now, earlier).blockedBy.empty());
  EXPECT_EQ(ChooseRunToUndo(now, std::nullopt).entry->id, earlier);
  EXPECT_EQ(ChooseRunToUndo(now, later).refusal, UndoRefusal::AlreadyUndone);
}

TEST_F(History, KeepsTheNewestRunsAndNumbersOnFromTheNewest) {
  // One run more than is kept: run 1 is dropped, and the numbers left go from kHistoryRuns + 1
  // down to 2. Dropping a run does not renumber the others.
  for (std::size_t run = 1; run <= kHistoryRuns + 1; ++run)
    Run({{u"/f/", u"a" + Utf8ToUtf16(std::to_string(run)), u"b"}});
  std::vector<HistoryEntry> entries = history.Read();
  ASSERT_EQ(entries.size(), kHistoryRuns);
  EXPECT_EQ(entries.front().id, kHistoryRuns + 1);
  EXPECT_EQ(entries.back().id, 2u);
  EXPECT_EQ(entries.front().run.frontEnd, u"test");
  EXPECT_EQ(entries.front().run.command, u"cmd");
  EXPECT_EQ(entries.front().folders, std::vector<std::u16string>{u"/f/"});
  // A journal being written, and other files, are no runs.
  state.File("history/27.journal.a1b2c3", "half");
  state.File("history/notes", "x");
  // A leading number is not enough: 27.journal.a1b2c3 goes on after the journal ending, so it is
  // not counted.
  EXPECT_EQ(history.Read().size(), kHistoryRuns);
}

TEST(HistoryWithoutHome, HoldsNoRunAndStartsNone) {
  const RunHistory nowhere{std::string()};
  const std::vector<PlannedMove> plan{{u"/f/", u"a", u"b"}};
  int error = 0;
  // Starts with some text, so that the check below shows StartRun emptying it.
  std::string path = "x";
  EXPECT_FALSE(nowhere.StartRun(RunInfo{}, plan, error, path));
  EXPECT_EQ(error, ENOENT);
  EXPECT_EQ(path, "");
  EXPECT_TRUE(nowhere.Read().empty());
  // Having nothing to adopt is no error.
  EXPECT_EQ(nowhere.AdoptOldJournal(), 0);
}

TEST_F(History, AJournalOfAnEarlierVersionIsTheNewestRunUntilItIsAdopted) {
  // Names are stored as length, colon and text, so 3:/f/ is the three characters of /f/. This
  // version has no record of the front end or the command, so reading it must supply a front end
  // and leave the command empty.
  const std::string old = "velorin undo journal 1\nG 3:/f/\nM 1:a 1:b\nP 1\nD 0\nE\n";
  state.File("last-rename.journal", old);
  std::vector<HistoryEntry> entries = history.Read();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].id, 1u);
  EXPECT_EQ(entries[0].run.frontEnd, u"velorin-cli");
  EXPECT_TRUE(entries[0].run.command.empty());
  EXPECT_GT(entries[0].run.time, 0) << "the file's time stands for the run's";
  EXPECT_EQ(entries[0].state, RunState::Done);
  EXPECT_EQ(entries[0].moves, 1u);

  ASSERT_EQ(history.AdoptOldJournal(), 0);
  EXPECT_FALSE(state.Exists("last-rename.journal"));
  // Adopting gives the journal a numbered place and keeps its bytes as they were, old version line
  // included.
  EXPECT_EQ(testing::ReadFileBytes(history.EntryPath(1)), old);
  EXPECT_EQ(history.Read().size(), 1u);

  // One written by an earlier version after this history began comes after its runs.
  Run({{u"/f/", u"c", u"d"}});
  state.File("last-rename.journal", old);
  // The adopted journal is run 1 and the run just made is 2, so this one reads as 3 even before it
  // is adopted, and adopting it keeps that number.
  EXPECT_EQ(history.Read().front().id, 3u);
  ASSERT_EQ(history.AdoptOldJournal(), 0);
  EXPECT_TRUE(std::filesystem::exists(history.EntryPath(3)));
}

// Runs are compared by the folders themselves: a run through a symbolic link or a bind
// mount and a run through the real path touch the same files.
TEST_F(History, RunsThroughOtherPathsToTheSameFolderMeet) {
  testing::TempFolder files;
  files.Folder("A/sub");
  std::filesystem::create_directory_symlink(files.PathOf("A"), files.PathOf("L"));
  // A bind mount may not be possible where the test runs, so its case is added further down only
  // if it worked. Being declared after files, bind is destroyed before the folder it refers to.
  testing::BindMount bind(files.PathOf("A"));
  const std::u16string real = files.Path("A"), link = files.Path("L"), above = files.Path();
  struct Case {
    const char* label;
    Move earlier, later;
    bool blocks;
  };
  // L leads to A, so a -> b through L and b -> c through A concern one file, though the two paths
  // differ as text. The case with z -> w shows that sharing the folder alone does not block.
  std::vector<Case> cases = {
      {"through a link, then the real path", {link, u"a", u"b"}, {real, u"b", u"c"}, true},
      {"the real path, then through a link", {real, u"a", u"b"}, {link, u"z", u"a"}, true},
      {"inside a folder a run through a link renamed", {real + u"sub/", u"x", u"y"}, {link, u"sub", u"s2"}, true},
      {"a folder renamed above a run through a link", {link, u"a", u"b"}, {above, u"A", u"B"}, true},
      {"other files of the linked folder", {link, u"a", u"b"}, {real, u"z", u"w"}, false},
  };
  if (bind.ok()) {
    const std::u16string bound = Utf8ToUtf16(bind.path() + "/");
    cases.push_back({"through a bind mount, then the real path", {bound, u"a", u"b"}, {real, u"b", u"c"}, true});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new history for every case, so the earlier run is always 1 and the later one 2.
    testing::TempFolder otherState;
    RunHistory runs(otherState.root().string());
    for (const Move& m : {c.earlier, c.later}) {
      int error = 0;
      std::string path;
      std::optional<StartedRun> run =
          runs.StartRun(RunInfo{u"test", u"cmd", 1}, std::vector<PlannedMove>{{m.folder, m.from, m.to}}, error, path);
      ASSERT_TRUE(run) << error;
      run->journal.Record(0, MoveResult{});
      ASSERT_EQ(run->journal.Finish(), 0);
    }
    const std::vector<HistoryEntry> entries = runs.Read();
    ASSERT_EQ(entries.size(), 2u);
    // The newest run comes first, so index 1 is the earlier run, and the 2 expected here is the
    // number of the later one.
    EXPECT_EQ(entries[1].blockedBy, c.blocks ? std::vector<std::uint64_t>{2} : std::vector<std::uint64_t>{});
  }
}

// A journal that cannot be trusted may have moved any file: it blocks every older run
// that shares a folder with it (every older run when its folders are not known), and
// plain undo stops at it instead of passing over it to an older run.
TEST_F(History, AJournalThatCannotBeTrustedBlocksTheOlderRuns) {
  struct Case {
    const char* label;
    std::string bytes;  // of run 3
    bool blocksOtherFolder;
  };
  const std::string plan = EncodeJournalPlan(std::vector<PlannedMove>{{u"/f/", u"x", u"y"}});
  // What is still readable decides how far the blocking goes. With "D 7" the plan is whole but has
  // one move, number 0, so the record is bad while the folder /f/ is known, and the run in /g/
  // stays free. In the other three the plan itself is cut short, of an unknown version or holds a
  // name with a path in it, so its folders do not count as known and /g/ is blocked too.
  const Case cases[] = {
      {"cut inside its plan", "velorin undo journal 2\nR 4:te", true},
      {"of a later version", "velorin undo journal 3\nwhatever comes\n", true},
      {"a damaged record", plan + "D 0\nD 7\n", false},
      {"a name leading out of its folder", "velorin undo journal 2\nG 3:/f/\nM 5:../x 1:y\nP 1\n", true},
  };
  const std::uint64_t inF = Run({{u"/f/", u"a", u"b"}});
  const std::uint64_t inG = Run({{u"/g/", u"a", u"b"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Runs 1 and 2 exist already, so number 3 makes this the newest; each case writes the same
    // file anew.
    state.File("history/3.journal", c.bytes);
    const std::vector<HistoryEntry> entries = history.Read();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].state, RunState::Unreadable);
    // The damaged plan moves x -> y, which would not block a -> b in a readable journal. Here the
    // shared folder is enough.
    EXPECT_EQ(Entry(entries, inF).blockedBy, std::vector<std::uint64_t>{3});
    EXPECT_EQ(Entry(entries, inG).blockedBy.empty(), !c.blocksOtherFolder);
    const UndoChoice plain = ChooseRunToUndo(entries, std::nullopt);
    EXPECT_EQ(plain.refusal, UndoRefusal::Unreadable);
    // A refusal still carries the entry, so the caller can name the run that stopped the undo.
    EXPECT_EQ(plain.entry->id, 3u);
    EXPECT_EQ(ChooseRunToUndo(entries, 3).refusal, UndoRefusal::Unreadable);
    EXPECT_EQ(ChooseRunToUndo(entries, inF).refusal, UndoRefusal::Blocked);
  }
  EXPECT_EQ(ChooseRunToUndo(history.Read(), 9).refusal, UndoRefusal::NoSuchRun);
}

}  // namespace
}  // namespace velorin
