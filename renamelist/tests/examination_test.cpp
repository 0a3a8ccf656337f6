// Listings take names and types from the folder read and examine entries (statx) only
// when something needs their sizes, times or read-only flags. Whatever asks, a list must
// end as one whose every entry was examined when its folder was read.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "list_fixture.h"
#include "renamelist/display_order.h"
#include "renamelist/rename_execution.h"
#include "scripted_monitor.h"

namespace velorin {
namespace {

using testing::ListFixture;
using testing::ScriptedMonitor;
using testing::TempFolder;
using testing::TestRules;

RenameListRules Rules(Examination examination) {
  RenameListRules rules = TestRules();
  rules.examination = examination;
  return rules;
}

// Files of differing sizes and times, one read-only, a subfolder: every attribute sorts
// them differently and some new names clash.
void MakeFiles(const TempFolder& dir) {
  const struct {
    const char* name;
    std::string bytes;
    long modified;  // seconds since 1970
    mode_t mode;
  } files[] = {
      {"a.txt", "aaa", 1'000'000'000, 0644},  {"b.txt", "b", 1'200'000'000, 0644},
      {"c.txt", "cc", 1'100'000'000, 0444},   {"d.txt", "dddd", 1'300'000'000, 0644},
      {"1_b.txt", "x", 900'000'000, 0644},    {"e.jpg", "eee", 1'000'000'000, 0644},
      {"2004.txt", "y", 1'100'000'000, 0644},
  };
  for (const auto& f : files) {
    dir.WriteBytes(f.name, f.bytes, f.mode);
    const timespec times[2] = {{f.modified, 0}, {f.modified, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.PathOf(f.name).c_str(), times, 0), 0);
  }
  dir.Folder("sub");
}

struct Seen {
  std::vector<std::u16string> rows;  // "name>new:status", in display order
  RenameStatus overall;
  bool hasRenames, hasChanges, hasReadOnly;
  friend bool operator==(const Seen&, const Seen&) = default;
};

// What a front end shows: rows sorted by `column`, numbered, previewed, and the summary.
Seen Preview(RenameList& list, const std::u16string& folder, std::u16string_view command, SortColumn column,
             bool ascending) {
  AddFolderContents(list, folder, 0, u"", u"");
  RenameCommand parsed;
  EXPECT_TRUE(ReadCommandText(command, parsed));
  list.SetSelector(parsed);
  list.RematchAll();
  std::vector<RenameFile*> rows = list.ListedEntries();
  SortDisplayOrder(rows, column, ascending, list.rules().caseRules);
  list.Renumber(rows);
  Seen seen{{}, list.overallStatus(), list.hasRenames(), list.hasChanges(), list.hasReadOnly()};
  for (const RenameFile* e : rows) {
    seen.rows.push_back(e->name + u">" + e->newName + u":" + std::u16string(1, char16_t(u'0' + int(e->status))));
  }
  return seen;
}

TEST(Examination, EveryCommandKindAndSortGivesWhatAFullExaminationGives) {
  TempFolder dir;
  MakeFiles(dir);
  const std::u16string_view commands[] = {
      u"{*} {'.txt' '.md'}",                // Change Text
      u"E '' {*} {# +1} {*}",               // Change Number
      u"{'' '<s>_'} {*}",                   // size: "1_b.txt" clashes with b.txt's new name
      u"{*} {'.' '_<s>.'} {*}",             // size before the extension
      u"{'' '<d:yyyy>_'} {*}",              // modified
      u"{'' '<c:yyyy-mm-dd>_<D:hh>'} {*}",  // created, modified
      u"E '' {'' '<s:k>-<n:2>'} {*}",       // size and auto number (follows the sort)
      u"{'' '<p:yyyy>_'} {*}",              // photo date: missing, nothing examined
  };
  const SortColumn columns[] = {SortColumn::OldName,  SortColumn::NewName,  SortColumn::Folder,
                                SortColumn::FileSize, SortColumn::Modified, SortColumn::ReadOnly};
  for (const std::u16string_view command : commands) {
    for (const SortColumn column : columns) {
      for (const bool ascending : {true, false}) {
        RenameList full(Rules(Examination::Every)), lazy(Rules(Examination::OnlyUnknownTypes));
        const Seen expected = Preview(full, dir.Path(), command, column, ascending);
        const Seen got = Preview(lazy, dir.Path(), command, column, ascending);
        EXPECT_EQ(got, expected) << Utf16ToUtf8(command) << " sorted by " << int(column) << (ascending ? "" : " desc");
        EXPECT_EQ(got.rows.size(), 7u) << Utf16ToUtf8(command);
      }
    }
  }
}

TEST_F(ListFixture, NothingIsExaminedUntilSomethingNeedsIt) {
  MakeFiles(dir);
  Use(u"E '' {*} {# +1} {*}");
  AddFolder();
  std::vector<RenameFile*> rows = list.ListedEntries();
  SortDisplayOrder(rows, SortColumn::NewName, true, list.rules().caseRules);
  const auto examined = [&] {
    std::size_t n = 0;
    for (const auto& [key, folder] : list.folders()) {
      for (const RenameFile& e : folder->listing) n += e.examined();
    }
    return n;
  };
  EXPECT_EQ(examined(), 0u) << "a renumbering needs no sizes, times or read-only flags";
  EXPECT_TRUE(Entry("sub").isFolder) << "the type comes from the folder read";

  // hasReadOnly looks at the matched entries only: the two with a number.
  EXPECT_FALSE(list.hasReadOnly());
  EXPECT_EQ(examined(), 2u);
  EXPECT_TRUE(Entry("2004.txt").examined() && Entry("1_b.txt").examined());
  EXPECT_FALSE(Entry("c.txt").examined());

  // One entry asked for alone is examined alone, with what a folder read gives.
  EXPECT_EQ(Entry("c.txt").size(), 2u);
  EXPECT_TRUE(Entry("c.txt").readOnly());
  EXPECT_EQ(Entry("c.txt").modified(), FileTicksFromUnix(1'100'000'000, 0));
  EXPECT_EQ(examined(), 3u);
}

// An entry found gone when it is examined leaves the list, as a read of the folder now
// would not list it: no row, not matched, and its name free for another's new name.
TEST(Examination, AnEntryGoneBeforeItsExaminationIsLeftOutAsAFolderReadLeavesItOut) {
  struct Case {
    const char* label;
    std::u16string_view command;
    SortColumn column;
  };
  const Case cases[] = {
      // The sort examines every row, matched or not: 1_b.txt, unmatched, would stay
      // in place and take b.txt's new name.
      {"sort by size", u"{'b' '1_b'} {*}", SortColumn::FileSize},
      {"sort by modified", u"{'b' '1_b'} {*}", SortColumn::Modified},
      // The auto text examines the matched entries when they are matched.
      {"size auto text", u"{'' '<s>_'} {*}", SortColumn::OldName},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    MakeFiles(dir);
    RenameList lazy(Rules(Examination::OnlyUnknownTypes));
    AddFolderContents(lazy, dir.Path(), 0, u"", u"");
    std::filesystem::remove(dir.root() / "1_b.txt");
    const Seen got = Preview(lazy, dir.Path(), c.command, c.column, true);
    RenameList full(Rules(Examination::Every));
    const Seen expected = Preview(full, dir.Path(), c.command, c.column, true);
    EXPECT_EQ(got, expected) << c.label;
    EXPECT_EQ(got.rows.size(), 6u) << c.label;
    EXPECT_EQ(got.overall, RenameStatus::Ready) << c.label;
    RenameFile* gone = lazy.FindEntry(lazy.FindOrAddFolder(dir.Path()), u"1_b.txt");
    ASSERT_NE(gone, nullptr) << c.label << ": the entry keeps its place, as others point into the listing";
    EXPECT_TRUE(gone->vanished() && gone->excluded && !gone->matched) << c.label;
  }
}

TEST(Examination, ReadOnlyFilesAreStillAskedAboutUnlessTheAnswerIsYesAnyway) {
  struct Monitor : ScriptedMonitor {
    bool unasked = false;
    bool RenamesReadOnlyUnasked() const override { return unasked; }
  };
  for (const bool unasked : {false, true}) {
    TempFolder dir;
    MakeFiles(dir);
    RenameList list(Rules(Examination::OnlyUnknownTypes));
    Preview(list, dir.Path(), u"{'c' 'k'} {*}", SortColumn::OldName, true);
    Monitor monitor;
    monitor.unasked = unasked;
    monitor.renameReadOnly = false;
    UndoRecord record;
    const RenameOutcome outcome = RenameAll(list, record, monitor);
    if (unasked) {
      EXPECT_TRUE(monitor.questions.empty());
      EXPECT_EQ(outcome.renamed, 1u);
      EXPECT_TRUE(std::filesystem::exists(dir.root() / "k.txt"));
    } else {
      EXPECT_EQ(monitor.questions, std::vector<int>{5077});
      EXPECT_EQ(outcome.messageNumber, 5077);
      EXPECT_TRUE(std::filesystem::exists(dir.root() / "c.txt"));
    }
  }
}

}  // namespace
}  // namespace velorin
