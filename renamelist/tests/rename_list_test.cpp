/*
 * Checks how a RenameList reads folders from disk, orders what it finds and decides which entries
 * are listed. The fixture tests make files in a scratch folder first, then take them in with
 * AddFolder or AddFolderContents, and look single entries up by name through Entry. An entry that
 * is left out stays in its folder's listing with excluded set, so a listing's size says nothing
 * about how many files are listed. The two tests at the end build their own list and call
 * ReadListing themselves.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "list_fixture.h"
#include "platform/directory.h"
#include "platform/utf.h"

namespace velorin {
namespace {

using testing::ListFixture;

TEST_F(ListFixture, ListingHoldsEverythingSortedByKeyWithOnlyAddedEntriesListed) {
  dir.File("b.txt");
  dir.File("A.txt");
  dir.File(".hidden");
  dir.Folder("sub");
  AddFolder();
  RenameFolder& folder = list.FindOrAddFolder(dir.Path());
  // An assertion that ends the test, since the lines below index the listing up to 3.
  ASSERT_EQ(folder.listing.size(), 4u);
  EXPECT_EQ(folder.listing[0].name, u".hidden");
  EXPECT_EQ(folder.listing[1].name, u"A.txt");
  EXPECT_EQ(folder.listing[2].name, u"b.txt");
  EXPECT_EQ(folder.listing[3].name, u"sub");
  EXPECT_TRUE(folder.listing[3].isFolder);
  EXPECT_TRUE(folder.listing[3].excluded);  // clicking a folder lists its files only
  EXPECT_FALSE(folder.listing[0].excluded);
  // Addresses are compared: Entry must hand out the element inside the listing, not a copy, or
  // flags read through it could be stale.
  EXPECT_EQ(&Entry("A.txt"), &folder.listing[1]);
  EXPECT_EQ(list.FindEntry(folder, u"a.TXT"), nullptr) << "names are exact on a case-sensitive file system";
  EXPECT_EQ(list.FindEntry(folder, u"missing"), nullptr);
}

TEST_F(ListFixture, FoldersDifferingInCaseAreTwoFolders) {
  dir.File("Photos/a.jpg");
  dir.File("photos/b.jpg");
  AddFolder("Photos");
  AddFolder("photos");
  EXPECT_EQ(list.folders().size(), 2u);
  EXPECT_FALSE(Entry("a.jpg", "Photos").excluded);
  EXPECT_FALSE(Entry("b.jpg", "photos").excluded);
  // Path ends in a slash, so dropping the last character gives the other spelling of the same
  // folder. Both spellings must lead to one RenameFolder object, or its files would be held twice.
  std::u16string withoutSlash = dir.Path("photos");
  withoutSlash.pop_back();
  EXPECT_EQ(&list.FindOrAddFolder(withoutSlash), &list.FindOrAddFolder(dir.Path("photos")));
}

TEST_F(ListFixture, RereadKeepsListedNamesDropsVanishedAndHidesNewFiles) {
  dir.File("keep.txt");
  dir.File("gone.txt");
  dir.File("unlisted.txt");
  AddFolder();
  RenameFolder& folder = list.FindOrAddFolder(dir.Path());
  // Taken out before the reread, so the check below shows that an exclusion survives it.
  list.ExcludeSelected(std::vector<RenameFile*>{&Entry("unlisted.txt")});
  std::filesystem::remove(dir.root() / "gone.txt");
  std::filesystem::rename(dir.root() / "keep.txt", dir.root() / "KEEP.txt");
  dir.File("new.txt");
  list.ReadListing(folder);
  // KEEP.txt, new.txt and unlisted.txt are on disk now; keep.txt and gone.txt must have left no
  // entry behind.
  ASSERT_EQ(folder.listing.size(), 3u);
  // Another name here, though it differs in case only: a new entry, not listed.
  EXPECT_TRUE(Entry("KEEP.txt").excluded);
  EXPECT_TRUE(Entry("new.txt").excluded);
  EXPECT_TRUE(Entry("unlisted.txt").excluded);
  // The back pointer has to be right on entries made by the reread as well as on those carried
  // over.
  for (const RenameFile& e : folder.listing) EXPECT_EQ(e.folder, &folder);
}

TEST_F(ListFixture, RematchReportsChangesAndClearsNewNamesOfUnmatched) {
  dir.File("a.jpg");
  dir.File("b.png");
  AddFolder();
  // Nothing has changed since the folder was added, so there is nothing to report. With the
  // pattern set, b.png stops matching and the next call returns true.
  EXPECT_FALSE(list.RematchAll());
  list.SetPattern(u"*.jpg", false);
  EXPECT_TRUE(list.RematchAll());
  EXPECT_TRUE(Entry("a.jpg").matched);
  EXPECT_FALSE(Entry("b.png").matched);
  EXPECT_TRUE(Entry("b.png").newName.empty());
}

TEST_F(ListFixture, ExcludeRulesAndEmptyFolders) {
  dir.File("full/a.jpg");
  dir.File("full/b.png");
  dir.Folder("empty");
  AddFolder("full");
  AddFolderContents(list, dir.Path("empty"), 0, u"", u"");
  list.SetPattern(u"*.jpg", false);
  Refresh();
  EXPECT_EQ(list.folders().size(), 2u);

  // Needs the Refresh above, which applies the pattern. Afterwards a.jpg is the only listed entry,
  // and ExcludeMatched then takes that one too.
  list.ExcludeUnmatched();
  EXPECT_EQ(list.folders().size(), 1u);  // the empty folder goes; the full one stays
  EXPECT_TRUE(Entry("b.png", "full").excluded);
  EXPECT_FALSE(Entry("a.jpg", "full").excluded);

  list.ExcludeMatched();
  EXPECT_TRUE(Entry("a.jpg", "full").excluded);
  EXPECT_EQ(list.folders().size(), 1u);  // all entries excluded, still there
  EXPECT_TRUE(list.ListedEntries().empty());
}

TEST_F(ListFixture, ExcludeUnchangedComparesExactly) {
  dir.File("same.txt");
  dir.File("case.txt");
  AddFolder();
  Use(u"{* 'case' 'CASE'}");  // renames case.txt to CASE.txt, leaves same.txt as it is
  // The new names must be made before ExcludeUnchanged can compare them with the old ones. A
  // comparison blind to case would drop case.txt as well.
  Refresh();
  list.ExcludeUnchanged();
  EXPECT_TRUE(Entry("same.txt").excluded);
  EXPECT_FALSE(Entry("case.txt").excluded);
}

// tmpfs returns entries in the order they were made (or its reverse), so names made in
// rising or falling order reach the listing already in order or exactly reversed.
TEST(RenameListFolders, ListingIsInNameOrderWhateverOrderTheNamesWereMadeIn) {
  struct Case {
    const char* label;
    std::vector<std::string> made;
  };
  Case cases[] = {
      {"rising", {"a", "b", "c", "d"}},
      {"falling", {"d", "c", "b", "a"}},
      {"falling with a case twin", {"d", "c", "b", "B", "a"}},
      {"mixed", {"c", "a", "d", "b"}},
      // Enough to be sorted in runs on several threads and merged.
      {"many mixed, with case twins", {}},
  };
  // Filled in place by its index, so the row for many names must stay fifth in the table.
  std::vector<std::string>& many = cases[4].made;
  for (int i = 0; i < 12000; ++i) {
    // 7919 shares no factor with 12000, so i = 0, 1, 2 give 0, 7919, 3838 and no number repeats.
    const int n = (i * 7919) % 12000;  // every number once, out of order
    char name[16];
    std::snprintf(name, sizeof name, n % 5 == 0 ? "N%05d" : "n%05d", n);
    many.push_back(name);
    // Twins arise where n divides by both 5 and 97, as 485 does: N00485 is joined by n00485. That
    // makes 25 twins and 12,025 names.
    if (name[0] == 'N' && n % 97 == 0) many.push_back("n" + std::string(name + 1));  // its case twin
  }
  if (!std::filesystem::is_directory("/dev/shm")) GTEST_SKIP() << "no tmpfs at /dev/shm";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string root = "/dev/shm/velorin-test-XXXXXX";
    // mkdtemp writes the final name over the X's in root itself, so root is the real path from
    // here on.
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    for (const std::string& name : c.made) std::ofstream(root + "/" + name) << "x";
    RenameList list;
    // Every name is listed, case twins too: without regard to case, then exactly.
    std::vector<std::u16string> expected;
    for (const DirectoryEntry& e : ReadDirectory(Utf8ToUtf16(root)).entries) expected.push_back(e.name);
    std::sort(expected.begin(), expected.end(),
              [&](const std::u16string& x, const std::u16string& y) { return list.CompareNames(x, y) < 0; });
    // Both lists come from reading the same directory, so a name lost on the way in would go
    // unnoticed without this count.
    ASSERT_EQ(expected.size(), c.made.size());
    RenameFolder& folder = list.FindOrAddFolder(Utf8ToUtf16(root));
    list.ReadListing(folder);
    std::vector<std::u16string> listed;
    for (const RenameFile& e : folder.listing) listed.emplace_back(e.name);
    EXPECT_EQ(listed, expected);
    std::filesystem::remove_all(root);
  }
}

TEST(RenameListFolders, UnreadableFolderGivesAnEmptyListing) {
  RenameList list(testing::TestRules());
  RenameFolder& folder = list.FindOrAddFolder(u"/nonexistent/velorin/folder");
  // The path is stored with a slash added, even for a folder that does not exist.
  EXPECT_EQ(folder.path, u"/nonexistent/velorin/folder/");
  list.ReadListing(folder);
  // A failed read still counts as a listing, which tells an unreadable folder apart from one not
  // read yet.
  EXPECT_TRUE(folder.hasListing);
  EXPECT_TRUE(folder.listing.empty());
}

}  // namespace
}  // namespace velorin
