/*
 * Checks how files and folders on a real temporary tree get into a rename list: by walking a
 * folder to a depth, by name filters, by dropped paths and by bare names. Each test acts on the
 * list of the fixture and compares the names, folder counts or kind of list that result. The last
 * test builds its own pairs of lists and compares them through a text dump, so a difference shows
 * as a differing line.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "list_fixture.h"

namespace velorin {
namespace {

using testing::ListFixture;

std::vector<std::u16string> ListedNames(RenameList& list) {
  std::vector<std::u16string> names;
  for (RenameFile* e : list.ListedEntries()) names.emplace_back(e->name);
  return names;
}

class AddingTest : public ListFixture {
 protected:
  // The tests count on this tree: one file at the top, two in "one" and two in "one/two", so five
  // files in three folders. Another file here changes the expected counts and the limit in the
  // cancel test.
  void SetUp() override {
    dir.File("top.jpg");
    dir.File("one/mid.JPG");
    dir.File("one/thumb.jpg");
    dir.File("one/two/deep.jpg");
    dir.File("one/two/notes.txt");
  }
};

TEST_F(AddingTest, DepthLimits) {
  struct Case {
    int depth;
    size_t files;
    size_t folders;
  };
  // Depth 0 takes the top folder alone and depth 1 adds "one" with its two files, giving 3 files
  // in 2 folders. A depth of 7, beyond the deepest folder, must give the same as no limit.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 3, 2}, Case{kUnlimitedDepth, 5, 3}, Case{7, 5, 3}}) {
    list.ClearList();
    EXPECT_TRUE(AddFolderContents(list, dir.Path(), c.depth, u"", u""));
    EXPECT_EQ(list.ListedEntries().size(), c.files) << c.depth;
    EXPECT_EQ(list.folders().size(), c.folders) << c.depth;
  }
}

TEST_F(AddingTest, IncludeAndExcludeCompareWholeNamesWithoutCase) {
  AddFolderContents(list, dir.Path(), kUnlimitedDepth, u"*.jpg", u"thumb*");
  auto names = ListedNames(list);
  // Sorted because the order of the walk is not what is tested here.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::u16string>{u"deep.jpg", u"mid.JPG", u"top.jpg"}));
}

TEST_F(AddingTest, CancelKeepsWhatWasAdded) {
  struct CancelAfter : ProgressMonitor {
    int left = 3;
    // Three polls answer false as `left` goes 2, 1, 0; the fourth makes it -1 and cancels, as does
    // each later poll.
    bool Cancelled() override { return --left < 0; }
  } progress;
  EXPECT_FALSE(AddFolderContents(list, dir.Path(), kUnlimitedDepth, u"", u"", &progress));
  EXPECT_FALSE(list.ListedEntries().empty());
  EXPECT_LT(list.ListedEntries().size(), 5u);
}

TEST_F(AddingTest, SubfoldersThenDroppedFilesStartAfresh) {
  dir.File("c.txt");
  AddSubfolders(list, dir.Path(), u"", u"");
  EXPECT_TRUE(list.holdsFolders());
  EXPECT_EQ(ListedNames(list), (std::vector<std::u16string>{u"one"}));

  // One file, one folder and one path that does not exist: the call still succeeds, and only the
  // file is listed.
  const std::vector<std::u16string> dropped = {dir.Path() + u"c.txt", dir.Path() + u"one", dir.Path() + u"nothing"};
  EXPECT_TRUE(AddDroppedFiles(list, dropped));
  EXPECT_FALSE(list.holdsFolders());
  EXPECT_EQ(ListedNames(list), (std::vector<std::u16string>{u"c.txt"}));  // folders are not added
}

TEST_F(AddingTest, BareNamesFollowTheLastFolderGivenElseTheCurrentDirectory) {
  dir.File("one/a.txt");
  dir.File("cwd.txt");
  // "mid.JPG" is found in "one", the folder of the path before it; "deep.jpg" lies one level
  // further down, so it is left out.
  const std::vector<std::u16string> paths = {dir.Path("one") + u"a.txt", u"mid.JPG", u"deep.jpg"};
  AddPaths(list, paths);
  EXPECT_EQ(ListedNames(list), (std::vector<std::u16string>{u"a.txt", u"mid.JPG"}));

  list.ClearList();
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(dir.root().c_str()), 0);
  const std::vector<std::u16string> bare = {u"cwd.txt"};
  AddPaths(list, bare);
  // The current directory belongs to the whole process, so it is put back before the result is
  // checked.
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_EQ(ListedNames(list), (std::vector<std::u16string>{u"cwd.txt"}));
}

// What a list holds, folder by folder: enough to tell two lists apart.
std::vector<std::u16string> Contents(const RenameList& list) {
  std::vector<std::u16string> lines;
  lines.push_back(list.holdsFolders() ? u"folders" : u"files");
  for (const auto& [key, folder] : list.folders()) {
    lines.push_back(key + u" read error " + Utf8ToUtf16(std::to_string(folder->readError)) +
                    (folder->hasListing ? u" listed" : u" unlisted"));
    for (const RenameFile& entry : folder->listing) {
      // An entry must point back to the folder object that holds it, also after a folder read
      // apart was handed to the list.
      EXPECT_EQ(entry.folder, folder.get()) << Utf16ToUtf8(entry.name);
      // Excluded entries are dumped too, without the suffix, so lists that differ only in what
      // they hide still compare as different.
      lines.push_back(u"  " + entry.name + (entry.excluded ? u"" : u" in the list"));
    }
  }
  return lines;
}

// Reading a folder apart and adding it afterwards leaves the list as adding its contents
// in one go does, whatever the list held before.
TEST_F(AddingTest, ReadingApartThenAddingIsAddingTheFolderContents) {
  std::filesystem::create_directory_symlink(dir.root() / "one", dir.root() / "link");
  struct Case {
    const char* name;
    std::string folder;
    const char16_t* include;
    const char16_t* exclude;
    std::function<void(RenameList&)> before;
  };
  const auto nothing = [](RenameList&) {};
  const Case cases[] = {
      {"an empty list", "one", u"", u"", nothing},
      {"filters", "one", u"*.jpg", u"thumb*", nothing},
      {"another folder listed", "one/two", u"", u"",
       [this](RenameList& into) { AddFolderContents(into, dir.Path(), 0, u"", u""); }},
      {"the folder listed with one file", "one", u"", u"",
       [this](RenameList& into) { AddOnePath(into, dir.Path("one") + u"thumb.jpg"); }},
      {"the folder listed by another path", "link", u"", u"",
       [this](RenameList& into) { AddOnePath(into, dir.Path("one") + u"mid.JPG"); }},
      {"the folder known without a listing", "one", u"", u"",
       [this](RenameList& into) { into.FindOrAddFolder(dir.Path("one")); }},
      {"subfolders listed", "one", u"", u"", [this](RenameList& into) { AddSubfolders(into, dir.Path(), u"", u""); }},
      {"a folder that is not there", "gone", u"", u"", nothing},
  };
  for (const Case& c : cases) {
    RenameList inOneGo(testing::TestRules());
    c.before(inOneGo);
    AddFolderContents(inOneGo, dir.Path(c.folder), 0, c.include, c.exclude);

    RenameList inTwoSteps(testing::TestRules());
    c.before(inTwoSteps);
    // The read gets only the path and the case rules, so whatever `before` put into the list can
    // matter only in the adding step.
    std::unique_ptr<RenameFolder> read = ReadFolderApart(dir.Path(c.folder), inTwoSteps.rules().caseRules);
    AddReadFolderFiles(inTwoSteps, std::move(read), c.include, c.exclude);

    EXPECT_EQ(Contents(inTwoSteps), Contents(inOneGo)) << c.name;
    EXPECT_EQ(UnreadFolders(inTwoSteps).size(), UnreadFolders(inOneGo).size()) << c.name;
  }
}

}  // namespace
}  // namespace velorin
