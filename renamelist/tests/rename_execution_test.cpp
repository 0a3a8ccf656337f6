/*
 * Renames real files in a temporary folder, undoes the renames, and compares the disk with what
 * the list, the undo record and the monitor say afterwards. Most tests create files, list the
 * folder, set a command, refresh the preview and then call one of the rename functions. Where a
 * file holds its own first name as content, it can be followed through later names. The monitor is
 * given its answers beforehand and collects the questions, failures and moves. RenameAll fills the
 * record that Undo reads, so both calls get the same one.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "list_fixture.h"
#include "platform/file_move.h"
#include "renamelist/rename_execution.h"
#include "scripted_monitor.h"

namespace velorin {
namespace {

using testing::ListFixture;
using testing::NamesByContent;
using testing::ScriptedMonitor;

class RenameFixture : public ListFixture {
 protected:
  // Files named by `names`, each holding its own name.
  void Files(std::initializer_list<std::string> names) {
    for (const std::string& name : names) dir.File(name, name);
  }
  // Joins the moves made, in order, with a space after each, as in "2.txt>3.txt 1.txt>2.txt ", so
  // one comparison checks both the moves and their order.
  std::u16string Moved() const {
    std::u16string text;
    for (const std::u16string& m : monitor.moved) text += m + u" ";
    return text;
  }
  ScriptedMonitor monitor;
  UndoRecord record;
};

TEST_F(RenameFixture, ChainIsRenamedFromItsFreeEndAndUndoneWhole) {
  Files({"1.txt", "2.txt", "3.txt"});
  AddFolder();
  Use(u"E '' {*} {# +1} {*}");
  Refresh();
  const RenameOutcome outcome = RenameAll(list, record, monitor);
  EXPECT_EQ(outcome.messageNumber, 0);
  EXPECT_EQ(outcome.renamed, 3u);
  // At the start 4.txt is the one free name, so 3.txt moves first and each move frees the name
  // that the next one needs. Beginning with 1.txt would meet 2.txt still in place.
  EXPECT_EQ(Moved(), u"3.txt>4.txt 2.txt>3.txt 1.txt>2.txt ");
  EXPECT_EQ(monitor.total, 3u);
  EXPECT_EQ(monitor.texts[0], u"3.txt  -  " + dir.Path());
  // The map leads from content to names: {"1.txt", {"2.txt"}} says that the file created as 1.txt
  // is now called 2.txt.
  EXPECT_EQ(NamesByContent(dir.root()), (std::map<std::string, std::vector<std::string>>{
                                            {"1.txt", {"2.txt"}}, {"2.txt", {"3.txt"}}, {"3.txt", {"4.txt"}}}));
  // Renamed files leave the list; the folder's listing shows the new names.
  EXPECT_TRUE(list.ListedEntries().empty());
  EXPECT_TRUE(Entry("4.txt").excluded);
  ASSERT_EQ(record.groups.size(), 1u);
  EXPECT_EQ(record.groups[0].pairs.size(), 3u);

  // Replaying in recorded order would find 2.txt still taken; last-first restores all.
  ScriptedMonitor undoMonitor;
  const RenameOutcome undone = Undo(list, record, undoMonitor);
  EXPECT_EQ(undone.renamed, 3u);
  EXPECT_EQ(undone.failed, 0u);
  EXPECT_TRUE(undoMonitor.failures.empty());
  EXPECT_EQ(NamesByContent(dir.root()), (std::map<std::string, std::vector<std::string>>{
                                            {"1.txt", {"1.txt"}}, {"2.txt", {"2.txt"}}, {"3.txt", {"3.txt"}}}));
  // A complete undo uses the record up, so the same moves cannot be reversed a second time.
  EXPECT_FALSE(record.CanUndo());
  // The list holds exactly the restored files.
  std::vector<std::u16string> listed;
  for (const RenameFile* e : list.ListedEntries()) listed.emplace_back(e->name);
  EXPECT_EQ(listed, (std::vector<std::u16string>{u"1.txt", u"2.txt", u"3.txt"}));
}

// One reason for RenameAll to end before its first move: the files and command that bring it
// about, and the number and text that the caller gets back.
struct StopCase {
  const char* label;
  const char* commandText;
  std::vector<std::string> files;
  int messageNumber;
  const char16_t* message;
};

class RenameAllStops : public RenameFixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RenameAllStops, WithItsMessageAndMovesNothing) {
  const StopCase& c = GetParam();
  for (const std::string& name : c.files) dir.File(name, name);
  AddFolder();
  Use(Utf8ToUtf16(c.commandText));
  Refresh();
  // Put here by hand as the trace of an earlier rename. A run that stops before its moves has to
  // leave it in the record.
  record.groups.push_back({dir.Path(), {{u"earlier", u"rename"}}});
  const auto before = NamesByContent(dir.root());
  const RenameOutcome outcome = RenameAll(list, record, monitor);
  EXPECT_EQ(outcome.messageNumber, c.messageNumber);
  EXPECT_EQ(outcome.message, c.message);
  EXPECT_EQ(NamesByContent(dir.root()), before);
  // These stops come before the plan is shown to the monitor, unlike a refused plan, which the
  // monitor has already seen.
  EXPECT_TRUE(monitor.planned.empty());
  EXPECT_EQ(record.groups.size(), 1u) << "the earlier rename can still be undone";
}

// In Clash, b.txt would become a.txt, which another listed file keeps. InvalidCommand puts a colon
// into the new name. The last two cases reach 5017 by different ways: a pattern that matches no
// file, and a replacement of a letter that a.txt does not contain, which leaves its name as it
// was.
INSTANTIATE_TEST_SUITE_P(
    Rename, RenameAllStops,
    ::testing::Values(
        StopCase{"Clash",
                 "{*} {'b' 'a'} {*}",
                 {"a.txt", "b.txt"},
                 5016,
                 u"There is at least one file that can not be renamed due to a clash with the name of another file. "
                 u"This must be fixed before you can rename the files. (Press F1 for help)."},
        StopCase{"InvalidCommand",
                 "{*} {'a' 'x:y'} {*}",
                 {"a.txt"},
                 5138,
                 u"Cannot rename files since the command is not valid.\nMake sure you are not using these characters "
                 u"which cannot be used in filenames: \n\\ / : * ? \" < > |\nAlso make sure any auto-text commands "
                 u"are valid."},
        StopCase{
            "NothingMatched", "{'zzz'}", {"a.txt"}, 5017, u"There are no files to be renamed.  (Press F1 for help)."},
        StopCase{"EveryNameUnchanged",
                 "{*} {'q' 'r'} {*}",
                 {"a.txt"},
                 5017,
                 u"There are no files to be renamed.  (Press F1 for help)."}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(RenameFixture, ReadOnlyFilesAskFirstAndNoStopsEverything) {
  Files({"a.txt"});
  // Mode 0444 marks the file read-only but does not prevent the rename, because the system asks
  // for write permission on the folder and not on the file. That is why a yes to the question is
  // enough further down.
  chmod((dir.root() / "a.txt").c_str(), 0444);
  AddFolder();
  Use(u"{*} {'a' 'b'} {*}");
  Refresh();
  monitor.renameReadOnly = false;
  const RenameOutcome outcome = RenameAll(list, record, monitor);
  EXPECT_EQ(outcome.messageNumber, 5077);
  EXPECT_EQ(monitor.questions, std::vector<int>{5077});
  EXPECT_TRUE(dir.Exists("a.txt"));

  // The declined run has left the list and its preview as they were, so RenameAll can be called
  // again with nothing but the answer changed.
  monitor.renameReadOnly = true;
  EXPECT_EQ(RenameAll(list, record, monitor).renamed, 1u);
  EXPECT_TRUE(dir.Exists("b.txt"));
}

TEST_F(RenameFixture, RefusedPlanMovesNothingAndKeepsTheRecord) {
  Files({"a.txt"});
  AddFolder();
  Use(u"{*} {'a' 'b'} {*}");
  Refresh();
  record.groups.push_back({dir.Path(), {}});
  monitor.acceptPlan = false;
  const RenameOutcome outcome = RenameAll(list, record, monitor);
  EXPECT_TRUE(outcome.refused);
  // The plan reaches the monitor before it is turned down, so the move is on record as planned
  // while a.txt is still in the folder.
  EXPECT_EQ(monitor.planned, std::vector<std::u16string>{u"a.txt>b.txt"});
  EXPECT_TRUE(dir.Exists("a.txt"));
  EXPECT_EQ(record.groups.size(), 1u);
}

// A system call that fails once, at a chosen move, with a chosen error.
class FailingRename : public FileSystemCalls {
 public:
  FailingRename(int failAt, int error) : failAt_(failAt), error_(error) {}
  int RenameNoReplace(int dir, const char* from, const char* to) override {
    // The count starts at 1, so a failAt of 3 hits the third call. The error is returned without
    // asking the system, which leaves the file where it was, and later calls go through because
    // the count has passed failAt.
    if (++calls_ == failAt_) return error_;
    return FileSystemCalls::RenameNoReplace(dir, from, to);
  }

 private:
  int failAt_;
  int error_;
  int calls_ = 0;
};

// Root passes the permission checks, so a folder without write permission would not refuse it the
// renames.
bool RunningAsRoot() { return geteuid() == 0; }

// One way for a batch of five moves to go wrong, either by a change on the disk or by an error
// returned from the rename call, together with the answer to the failure and the expected result.
struct FailureCase {
  const char* label;
  // Breaks the third of five moves (a3 -> b3) after the preview; false skips the case.
  std::function<bool(const testing::TempFolder&)> interfere;
  int injectedError;  // at the third rename call, through the system call seam; 0: none
  bool goOn;          // the answer to 5019
  const char16_t* errorText;
  // The moves that succeed: 4 when the run goes on past the failed third, 2 when it stops there, 0
  // when the folder refuses all five.
  std::size_t renamed;
};

class RenameFailures : public RenameFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RenameFailures, LoseNoFileAndUndoBringsBackTheOriginals) {
  const FailureCase& c = GetParam();
  Files({"a1", "a2", "a3", "a4", "a5"});
  AddFolder();
  Use(u"{'a' 'b'} {*}");
  Refresh();
  // The preview has to be Ready here, or RenameAll would stop with a message before it came to the
  // move that is meant to fail.
  ASSERT_EQ(list.overallStatus(), RenameStatus::Ready);
  if (c.interfere && !c.interfere(dir)) GTEST_SKIP() << "the file system does not refuse this here";
  monitor.continueAfterFailure = c.goOn;
  FailingRename calls(3, c.injectedError);
  std::optional<ScopedFileSystemCalls> seam;
  // An error of 0 means success, so with it the third call would report a move that was not made.
  // The replacement is therefore installed just for the cases that inject an error.
  if (c.injectedError != 0) seam.emplace(calls);

  const RenameOutcome outcome = RenameAll(list, record, monitor);
  // Undo below has to work through the real system calls.
  seam.reset();
  // In a folder of mode 0555 no entry can be renamed or removed by an ordinary user, so write
  // permission is restored before the undo.
  chmod(dir.root().c_str(), 0755);
  EXPECT_EQ(outcome.renamed, c.renamed);
  ASSERT_FALSE(monitor.failures.empty());
  // The first text is enough, since a case such as FolderNotWritable can report more than one
  // failure.
  EXPECT_EQ(monitor.failures[0], c.errorText);
  EXPECT_EQ(outcome.cancelled, !c.goOn);

  // Every original is there once, under its old or its new name; a stranger's file stays.
  for (const auto& [content, names] : NamesByContent(dir.root())) {
    // The content is the name the file began with, so content "a3" may be found under "a3" or
    // "b3", and two names for it would mean a doubled file. A file that is gone has no entry in
    // this map; the loop after the undo finds that.
    ASSERT_EQ(names.size(), 1u) << content;
    if (content == "stranger") continue;
    std::string renamed = content;
    renamed[0] = 'b';
    EXPECT_TRUE(names[0] == content || names[0] == renamed) << content << " as " << names[0];
  }

  ScriptedMonitor undoMonitor;
  // Undo reverses the moves that succeeded and no others: in the case that stops, a1 and a2 come
  // back, while a3 to a5 still have their old names.
  const RenameOutcome undone = Undo(list, record, undoMonitor);
  EXPECT_EQ(undone.renamed, c.renamed);
  EXPECT_EQ(undone.failed, 0u);
  for (const std::string name : {"a1", "a2", "a3", "a4", "a5"}) {
    if (std::string(c.label) == "SourceVanishes" && name == "a3") continue;
    // Looking up a missing content gives an empty list of names, so a lost file shows up as a
    // failed comparison.
    EXPECT_EQ(NamesByContent(dir.root())[name], std::vector<std::string>{name});
  }
}

// The first three cases change the folder itself and the other four inject an error. The expected
// texts are the system's English messages for the errors, so they depend on the C library's
// wording.
INSTANTIATE_TEST_SUITE_P(
    Rename, RenameFailures,
    ::testing::Values(FailureCase{"TargetAppears",
                                  [](const testing::TempFolder& d) {
                                    // The preview has not seen this file, so the clash is met by
                                    // the move itself, which must refuse to overwrite it.
                                    d.File("b3", "stranger");
                                    return true;
                                  },
                                  0, true, u"File exists", 4},
                      FailureCase{"SourceVanishes",
                                  [](const testing::TempFolder& d) {
                                    std::filesystem::remove(d.root() / "a3");
                                    return true;
                                  },
                                  0, true, u"No such file or directory", 4},
                      FailureCase{"FolderNotWritable",
                                  [](const testing::TempFolder& d) {
                                    // Renaming changes the folder's entries and so needs write
                                    // permission on the folder. Without it all five moves fail,
                                    // though the run is told to go on each time.
                                    chmod(d.root().c_str(), 0555);
                                    return !RunningAsRoot();
                                  },
                                  0, true, u"Permission denied", 0},
                      FailureCase{"InjectedPermissionDeniedGoOn", nullptr, EACCES, true, u"Permission denied", 4},
                      FailureCase{"InjectedPermissionDeniedStop", nullptr, EACCES, false, u"Permission denied", 2},
                      FailureCase{"InjectedCrossDevice", nullptr, EXDEV, true, u"Invalid cross-device link", 4},
                      FailureCase{"InjectedNameTooLong", nullptr, ENAMETOOLONG, true, u"File name too long", 4}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(RenameFixture, CancelStopsBeforeTheNextMove) {
  Files({"a1", "a2", "a3"});
  AddFolder();
  Use(u"{'a' 'b'} {*}");
  Refresh();
  // Steps count from 1: the first move is made, and the cancel comes before the second.
  monitor.cancelAtStep = 2;
  const RenameOutcome outcome = RenameAll(list, record, monitor);
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(outcome.renamed, 1u);
  EXPECT_TRUE(dir.Exists("b1"));
  EXPECT_TRUE(dir.Exists("a2"));
  // A cancelled run still records the moves it made, so a1 can get its name back.
  EXPECT_TRUE(record.CanUndo());
}

TEST_F(RenameFixture, SelectedEntriesAreRenamedWithoutChecks) {
  Files({"a1", "a2", "b2"});
  AddFolder();
  Use(u"{'a' 'b'} {*}");
  Refresh();
  ASSERT_NE(list.overallStatus(), RenameStatus::Ready);  // a2 -> b2 clashes
  RenameFile* selected[] = {&Entry("a1"), &Entry("a2")};
  // The overall status does not hold these moves back. a1 takes the free name b1, while a2 finds
  // b2 on the disk and is refused by the file system.
  const RenameOutcome outcome = RenameSelected(list, selected, monitor);
  EXPECT_EQ(outcome.renamed, 1u);
  EXPECT_EQ(outcome.failed, 1u);
  EXPECT_EQ(monitor.failures, std::vector<std::u16string>{u"File exists"});
  EXPECT_TRUE(dir.Exists("b1"));
  EXPECT_TRUE(Entry("b1").excluded);
  // An entry leaves the list when its file has moved; one whose move failed stays, so it can be
  // tried again.
  EXPECT_FALSE(Entry("a2").excluded);
  // RenameSelected is not given the record, so there is nothing here to undo.
  EXPECT_FALSE(record.CanUndo());
}

struct SingleCase {
  const char* label;
  // No value means that the dialog was cancelled, which ends without a message; an empty string is
  // a typed name and is answered with 5021.
  std::optional<std::u16string> typed;
  int messageNumber;
  std::vector<std::string> afterwards;  // the folder's names
};

class RenameSingleFile : public RenameFixture, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(RenameSingleFile, AsTyped) {
  const SingleCase& c = GetParam();
  Files({"a.txt", "taken"});
  AddFolder();
  monitor.typedName = c.typed;
  const RenameOutcome outcome = RenameSingle(list, Entry("a.txt"), monitor);
  EXPECT_EQ(outcome.messageNumber, c.messageNumber);
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(dir.root())) names.push_back(item.path().filename());
  // The directory iterator gives names in no particular order, so they are sorted before the
  // comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, c.afterwards);
  // This message contains the path of the temporary folder, which is known only at run time, so
  // the text is built here and not kept in the table.
  if (c.messageNumber == 5020) {
    EXPECT_EQ(outcome.message, u"Failed to rename \"" + dir.Path() + u"a.txt\"\nFile exists.");
  }
}

INSTANTIATE_TEST_SUITE_P(Rename, RenameSingleFile,
                         ::testing::Values(SingleCase{"NewName", u"b.txt", 0, {"b.txt", "taken"}},
                                           SingleCase{"CaseOnly", u"A.txt", 0, {"A.txt", "taken"}},
                                           SingleCase{"SameNameDoesNothing", u"a.txt", 0, {"a.txt", "taken"}},
                                           SingleCase{"EmptyName", u"", 5021, {"a.txt", "taken"}},
                                           SingleCase{"TakenName", u"taken", 5020, {"a.txt", "taken"}},
                                           SingleCase{"DialogCancelled", std::nullopt, 0, {"a.txt", "taken"}}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(RenameFixture, SingleReadOnlyFileAsksFirst) {
  Files({"a.txt"});
  chmod((dir.root() / "a.txt").c_str(), 0444);
  AddFolder();
  monitor.typedName = u"b.txt";
  monitor.renameReadOnly = false;
  // A single rename has its own question, 5085, where RenameAll asks 5077. When the answer is no,
  // the question's number comes back as the outcome's message number.
  EXPECT_EQ(RenameSingle(list, Entry("a.txt"), monitor).messageNumber, 5085);
  EXPECT_EQ(monitor.questions, std::vector<int>{5085});
  EXPECT_TRUE(dir.Exists("a.txt"));
}

}  // namespace
}  // namespace velorin

namespace velorin {
namespace {

TEST_F(RenameFixture, WithoutRefreshTheListIsEmptiedAndTheRecordKept) {
  Files({"1", "2"});
  AddFolder();
  Use(u"E '' {# +1}");
  Refresh();
  // Without refreshed listings the list drops its folders after the moves, as they would still
  // show the old names.
  const RenameOutcome outcome = RenameAll(list, record, monitor, {.showFolder = false, .refreshListings = false});
  EXPECT_EQ(outcome.renamed, 2u);
  EXPECT_TRUE(list.folders().empty());
  // 1 and 2 become 2 and 3, so 2 moves first. With showFolder off, the progress text is the bare
  // name, without the dash and the folder path.
  EXPECT_EQ(monitor.texts[0], u"2");
  ASSERT_EQ(record.groups.size(), 1u);
  EXPECT_EQ(record.groups[0].pairs.size(), 2u);
  // The list is empty by now, so the record alone must be enough for Undo to find the files.
  EXPECT_EQ(Undo(list, record, monitor).renamed, 2u);
  EXPECT_TRUE(dir.Exists("1") && dir.Exists("2") && !dir.Exists("3"));
}

TEST_F(RenameFixture, WithoutAnUndoRecordTheMovesAreMadeAndNothingIsRecorded) {
  for (const bool refresh : {true, false}) {
    SCOPED_TRACE(refresh ? "refreshed" : "emptied");
    record.groups.push_back({});  // an earlier record is dropped all the same
    Files({"1", "2"});
    AddFolder();
    Use(u"E '' {# +1}");
    Refresh();
    const RenameOutcome outcome =
        RenameAll(list, record, monitor, {.showFolder = false, .refreshListings = refresh, .keepUndoRecord = false});
    EXPECT_EQ(outcome.renamed, 2u);
    EXPECT_TRUE(record.groups.empty());
    EXPECT_TRUE(dir.Exists("2") && dir.Exists("3") && !dir.Exists("1"));
    if (refresh) {
      // The renamed files are listed under their new names, and no longer in the list.
      RenameFolder& folder = list.FindOrAddFolder(dir.Path());
      ASSERT_EQ(folder.listing.size(), 2u);
      // The new names stand in name order in the listing, although 2 was renamed to 3 before 1 was
      // renamed to 2.
      EXPECT_EQ(folder.listing[0].name, u"2");
      EXPECT_EQ(folder.listing[1].name, u"3");
      EXPECT_TRUE(folder.listing[0].excluded && folder.listing[1].excluded);
    }
    // The next pass creates 1 and 2 again and renames them to 2 and 3, so a 3 left over from this
    // pass would clash with it.
    std::filesystem::remove(dir.PathOf("2"));
    std::filesystem::remove(dir.PathOf("3"));
    list.ClearList();
  }
}

TEST_F(RenameFixture, UndoOfRenamedFoldersListsTheFoldersAgain) {
  dir.File("a1/inside");
  dir.File("a2/inside");
  // A plain file beside the folders, which must not turn up in the list after the undo.
  dir.File("loose.txt");
  AddSubfolders(list, dir.Path(), u"", u"");
  Use(u"{*} {'a' 'b'} {*}");
  Refresh();
  ASSERT_EQ(RenameAll(list, record, monitor).renamed, 2u);
  // The record notes that its entries are folders, and after the undo the list holds folders
  // again.
  EXPECT_TRUE(record.holdsFolders);

  const RenameOutcome undone = Undo(list, record, monitor);
  EXPECT_EQ(undone.renamed, 2u);
  EXPECT_TRUE(list.holdsFolders());
  std::vector<std::u16string> listed;
  for (const RenameFile* entry : list.ListedEntries()) listed.emplace_back(entry->name);
  EXPECT_EQ(listed, (std::vector<std::u16string>{u"a1", u"a2"})) << "the restored folders, and only they";
}

// The folders inside renamed folders move first, while their paths still lead to them;
// afterwards the list follows the renamed folders, so its entries are where it says.
TEST_F(RenameFixture, FoldersInsideRenamedFoldersMoveFirstAndTheListFollows) {
  dir.File("q/1/x1/mark", "in 1");
  dir.File("q/2/x1/mark", "in 2");
  AddFromFolder(list, dir.Path("q"), EntryKind::Folders, u"", u"", nullptr);
  // This lists x1 inside q/1 but not the one inside q/2, which therefore keeps its name while the
  // folder around it changes from 2 to 1.
  AddFromFolder(list, dir.Path("q/1"), EntryKind::Folders, u"", u"", nullptr);
  Use(u"E '' {*} {# -1} {*}");
  Refresh();
  ASSERT_EQ(list.overallStatus(), RenameStatus::Ready);
  const RenameOutcome outcome = RenameAll(list, record, monitor);
  EXPECT_EQ(outcome.failed, 0u);
  // Had 1 moved first, q/1/x1 would no longer lead to the folder to be renamed. After that, 1 goes
  // before 2 because 2 needs the name that 1 gives up.
  EXPECT_EQ(Moved(), u"x1>x0 1>0 2>1 ");
  EXPECT_EQ(dir.ReadBytes("q/0/x0/mark"), "in 1");
  // The path q/1/x1/mark existed before the run too, with "in 1", so it is the content that proves
  // which folder is there now.
  EXPECT_EQ(dir.ReadBytes("q/1/x1/mark"), "in 2");
  // The folder that was q/1 is now known as q/0, with its listing.
  ASSERT_TRUE(list.folders().count(dir.Path("q/0")));
  EXPECT_FALSE(list.folders().count(dir.Path("q/1")));
  RenameFolder& moved = *list.folders().at(dir.Path("q/0"));
  ASSERT_EQ(moved.listing.size(), 1u);
  // The full path is made with the folder's new path, so a later rename of this entry starts from
  // where it really is.
  EXPECT_EQ(moved.listing[0].FullPath(), dir.Path("q/0") + u"x0");

  // Going backwards, 1 returns to 2 and 0 to 1 before x0 is renamed, so q/1 is the right folder
  // again when x0 gets back its old name.
  const RenameOutcome undone = Undo(list, record, monitor);
  EXPECT_EQ(undone.failed, 0u);
  EXPECT_EQ(dir.ReadBytes("q/1/x1/mark"), "in 1");
  EXPECT_EQ(dir.ReadBytes("q/2/x1/mark"), "in 2");
}

}  // namespace
}  // namespace velorin
