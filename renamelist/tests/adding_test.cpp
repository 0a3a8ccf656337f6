#include <gtest/gtest.h>

#include <unistd.h>

#include "list_fixture.h"

namespace velorin {
namespace {

using testing::ListFixture;

std::vector<std::u16string> ListedNames(RenameList& list) {
  std::vector<std::u16string> names;
  for (RenameFile* e : list.ListedEntries()) names.push_back(e->name);
  return names;
}

class AddingTest : public ListFixture {
 protected:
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
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::u16string>{u"deep.jpg", u"mid.JPG", u"top.jpg"}));
}

TEST_F(AddingTest, CancelKeepsWhatWasAdded) {
  struct CancelAfter : ProgressMonitor {
    int left = 3;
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

  const std::vector<std::u16string> dropped = {dir.Path() + u"c.txt", dir.Path() + u"one", dir.Path() + u"nothing"};
  EXPECT_TRUE(AddDroppedFiles(list, dropped));
  EXPECT_FALSE(list.holdsFolders());
  EXPECT_EQ(ListedNames(list), (std::vector<std::u16string>{u"c.txt"}));  // folders are not added
}

TEST_F(AddingTest, BareNamesFollowTheLastFolderGivenElseTheCurrentDirectory) {
  dir.File("one/a.txt");
  dir.File("cwd.txt");
  const std::vector<std::u16string> paths = {dir.Path("one") + u"a.txt", u"mid.JPG", u"deep.jpg"};
  AddPaths(list, paths);
  EXPECT_EQ(ListedNames(list), (std::vector<std::u16string>{u"a.txt", u"mid.JPG"}));

  list.ClearList();
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(dir.root().c_str()), 0);
  const std::vector<std::u16string> bare = {u"cwd.txt"};
  AddPaths(list, bare);
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_EQ(ListedNames(list), (std::vector<std::u16string>{u"cwd.txt"}));
}

}  // namespace
}  // namespace velorin
