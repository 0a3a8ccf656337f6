/*
 * Checks how a folder's rules for names are found, and that files can be opened at paths beyond
 * the system's length limit. The case rules are tested as a plain table and then on a real
 * temporary folder, whose expected answers assume a case-sensitive file system there.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/folder_rules.h"
#include "platform/path_open.h"
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

TEST(FolderRules, CaseFoldingFollowsTheFileSystemAndTheFoldersCasefoldAttribute) {
  struct Case {
    const char* label;
    std::int64_t type;
    unsigned long flags;
    bool folds;
  };
  // Either the file system type alone decides, or one flag bit does: ext4 appears with both
  // answers, and the xfs row shows that other bits do not count.
  const Case cases[] = {
      {"vfat", 0x4d44, 0, true},
      {"exfat", 0x2011BAB0, 0, true},
      {"ntfs3", 0x5346544e, 0, true},
      {"smb2", 0xFE534D42, 0, true},
      {"ext4", 0xEF53, 0, false},
      {"ext4, casefold folder", 0xEF53, 0x40000000, true},
      {"tmpfs", 0x01021994, 0, false},
      {"btrfs", 0x9123683E, 0, false},
      {"xfs with other flags", 0x58465342, 0x10, false},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldsCase(c.type, c.flags), c.folds) << c.label;
}

TEST(FolderRules, ARealFolderHereIsCaseSensitiveAndTakesNamesOf255Bytes) {
  testing::TempFolder dir;
  const int fd = open(dir.root().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  const FolderNameRules rules = NameRulesOf(fd);
  close(fd);
  EXPECT_FALSE(rules.foldsCase);
  EXPECT_EQ(rules.nameMax, 255u);
}

TEST(PathOpen, OpensPathsLongerThanTheSystemTakesInOneCall) {
  testing::TempFolder dir;
  std::string path = dir.root().string();
  const std::string name(250, 'd');
  int at = open(path.c_str(), O_PATH | O_DIRECTORY);
  // 24 levels of 251 bytes add 6,024 to the path, well past Linux's limit of 4,096. Each folder is
  // therefore made relative to the descriptor of the one above.
  for (int level = 0; level < 24; ++level) {
    ASSERT_EQ(mkdirat(at, name.c_str(), 0755), 0);
    const int next = openat(at, name.c_str(), O_PATH | O_DIRECTORY);
    close(at);
    at = next;
    path += "/" + name;
  }
  const int file = openat(at, "leaf", O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(file, 0);
  EXPECT_EQ(write(file, "deep", 4), 4);
  close(file);
  close(at);
  ASSERT_GT(path.size(), 6000u);

  int fd = -1;
  ASSERT_EQ(OpenPath(path + "/leaf", O_RDONLY, fd), 0);
  const OpenDescriptor opened(fd);
  char text[4];
  EXPECT_EQ(read(opened.get(), text, 4), 4);
  EXPECT_EQ(std::string(text, 4), "deep");
  EXPECT_EQ(OpenPath(path + "/missing", O_RDONLY, fd), ENOENT);
  // "leaf" is a file, so going below it must give ENOTDIR and not a general "not found".
  EXPECT_EQ(OpenPath(path + "/leaf/below", O_RDONLY, fd), ENOTDIR);
}

}  // namespace
}  // namespace velorin
