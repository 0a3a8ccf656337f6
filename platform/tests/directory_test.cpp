#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/directory.h"
#include "platform/system_error_text.h"
#include "platform/utf.h"

namespace velorin {
namespace {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velorin-dir-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  void WriteFile(const std::string& name, const std::string& bytes, mode_t mode = 0644) const {
    const int fd = open((*this / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    ASSERT_GE(fd, 0) << name;
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
    ASSERT_EQ(chmod((*this / name).c_str(), mode), 0);
  }

 private:
  std::string path_;
};

const DirectoryEntry* Find(const DirectoryListing& listing, const std::u16string& name) {
  const auto it = std::find_if(listing.entries.begin(), listing.entries.end(),
                               [&](const DirectoryEntry& e) { return e.name == name; });
  return it == listing.entries.end() ? nullptr : &*it;
}

bool FileSystemHasBirthTime(const std::string& path) {
  struct statx info;
  return statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &info) == 0 && (info.stx_mask & STATX_BTIME);
}

TEST(ReadDirectory, ListsEveryKindOfEntryAsItself) {
  TempFolder folder;
  folder.WriteFile("a.txt", "hello");
  folder.WriteFile(".hidden", "");
  folder.WriteFile("locked.txt", "x", 0444);
  folder.WriteFile("group-writable", "x", 0464);
  folder.WriteFile("\xE9t\xE9.txt", "abc");  // Latin-1 bytes, not UTF-8
  ASSERT_EQ(mkdir((folder / "sub").c_str(), 0755), 0);
  folder.WriteFile("sub/inner.txt", "inside");
  ASSERT_EQ(symlink("sub", (folder / "link-to-sub").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", (folder / "dangling").c_str()), 0);

  const DirectoryListing listing = ReadDirectory(U16(folder.path()));
  ASSERT_TRUE(listing.ok);
  EXPECT_EQ(listing.error, 0);
  EXPECT_EQ(listing.entries.size(), 8u);
  EXPECT_FALSE(Find(listing, u"."));
  EXPECT_FALSE(Find(listing, u".."));
  EXPECT_FALSE(Find(listing, u"inner.txt"));

  const DirectoryEntry* a = Find(listing, u"a.txt");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->size, 5u);
  EXPECT_FALSE(a->isDirectory);
  EXPECT_FALSE(a->readOnly);

  ASSERT_TRUE(Find(listing, u".hidden"));
  ASSERT_TRUE(Find(listing, u"locked.txt"));
  EXPECT_TRUE(Find(listing, u"locked.txt")->readOnly);
  ASSERT_TRUE(Find(listing, u"group-writable"));
  EXPECT_FALSE(Find(listing, u"group-writable")->readOnly);

  const DirectoryEntry* latin = Find(listing, u"\xDCE9t\xDCE9.txt");
  ASSERT_TRUE(latin);
  EXPECT_EQ(Utf16ToUtf8(latin->name), "\xE9t\xE9.txt");
  EXPECT_EQ(latin->size, 3u);

  const DirectoryEntry* sub = Find(listing, u"sub");
  ASSERT_TRUE(sub);
  EXPECT_TRUE(sub->isDirectory);

  // Links are never followed: a link to a folder is no folder, a dangling link is listed.
  const DirectoryEntry* link = Find(listing, u"link-to-sub");
  ASSERT_TRUE(link);
  EXPECT_FALSE(link->isDirectory);
  EXPECT_EQ(link->size, 3u);  // the length of the link text "sub"
  EXPECT_TRUE(Find(listing, u"dangling"));
}

TEST(ReadDirectory, ReportsModificationAndBirthTimes) {
  TempFolder folder;
  folder.WriteFile("old.jpg", "x");
  const timespec times[2] = {{978'307'200, 0}, {978'307'200, 123'456'700}};  // 2001-01-01
  ASSERT_EQ(utimensat(AT_FDCWD, (folder / "old.jpg").c_str(), times, 0), 0);

  const DirectoryListing listing = ReadDirectory(U16(folder.path() + "/"));
  ASSERT_TRUE(listing.ok);
  ASSERT_EQ(listing.entries.size(), 1u);
  const DirectoryEntry& entry = listing.entries[0];
  EXPECT_EQ(entry.modified, FileTicksFromUnix(978'307'200, 123'456'700));
  if (FileSystemHasBirthTime(folder / "old.jpg")) {
    EXPECT_GT(entry.created, entry.modified);  // born now, dated back to 2001
  } else {
    EXPECT_EQ(entry.created, entry.modified);
  }
}

TEST(ReadDirectory, FailuresCarryTheErrorNumber) {
  TempFolder folder;
  folder.WriteFile("plain.txt", "x");
  struct Row {
    const char* label;
    std::string path;
    int error;
  };
  const Row rows[] = {
      {"missing folder", folder / "missing", ENOENT},
      {"a file is no folder", folder / "plain.txt", ENOTDIR},
      {"empty path", "", ENOENT},
  };
  for (const Row& row : rows) {
    const DirectoryListing listing = ReadDirectory(U16(row.path));
    EXPECT_FALSE(listing.ok) << row.label;
    EXPECT_EQ(listing.error, row.error) << row.label;
    EXPECT_TRUE(listing.entries.empty()) << row.label;
  }
}

TEST(ReadDirectory, EmptyFolderIsAnEmptyListing) {
  TempFolder folder;
  const DirectoryListing listing = ReadDirectory(U16(folder.path()));
  EXPECT_TRUE(listing.ok);
  EXPECT_TRUE(listing.entries.empty());
}

TEST(SystemErrorText, DescribesErrnoValues) {
  EXPECT_FALSE(SystemErrorText(ENOENT).empty());
  EXPECT_NE(SystemErrorText(ENOENT), SystemErrorText(EEXIST));
  EXPECT_FALSE(SystemErrorText(99999).empty());
}

}  // namespace
}  // namespace velorin
