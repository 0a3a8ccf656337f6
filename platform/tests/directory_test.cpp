/*
 * Runs ReadDirectory against real temporary folders and compares names, sizes, flags, times and
 * error numbers with what was put there. Find picks entries by name, so the checks don't depend on
 * the order in which the file system returns them. Error texts are checked at the end.
 */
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
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

using testing::TempFolder;

// The pointer leads into the listing's own entries, so it is good only while that listing lives
// unchanged; null means no such name.
const DirectoryEntry* Find(const DirectoryListing& listing, const std::u16string& name) {
  const auto it = std::find_if(listing.entries.begin(), listing.entries.end(),
                               [&](const DirectoryEntry& e) { return e.name == name; });
  return it == listing.entries.end() ? nullptr : &*it;
}

// statx can succeed without supplying a birth time; the returned mask tells whether the field was
// filled in.
bool FileSystemHasBirthTime(const std::string& path) {
  struct statx info;
  return statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &info) == 0 && (info.stx_mask & STATX_BTIME);
}

TEST(ReadDirectory, ListsEveryKindOfEntryAsItself) {
  TempFolder folder;
  folder.WriteBytes("a.txt", "hello");
  folder.WriteBytes(".hidden", "");
  folder.WriteBytes("locked.txt", "x", 0444);
  // Mode 0464 lets the group write but not the owner; the entry must still not count as read-only,
  // so the owner's bit alone does not decide.
  folder.WriteBytes("group-writable", "x", 0464);
  folder.WriteBytes("\xE9t\xE9.txt", "abc");  // Latin-1 bytes, not UTF-8
  ASSERT_EQ(mkdir(folder.PathOf("sub").c_str(), 0755), 0);
  folder.WriteBytes("sub/inner.txt", "inside");
  // A relative target is resolved from the link's own folder, so this one leads to the "sub" made
  // above.
  ASSERT_EQ(symlink("sub", folder.PathOf("link-to-sub").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", folder.PathOf("dangling").c_str()), 0);

  const DirectoryListing listing = ReadDirectory(U16(folder.root().string()));
  ASSERT_TRUE(listing.ok);
  EXPECT_EQ(listing.error, 0);
  // Five files, one folder and two links; inner.txt lies a level deeper and must not be counted.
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

  // Each byte E9 that is not valid UTF-8 appears as the unit DCE9, and converting back must give
  // the original bytes, or the file could not be opened by its listed name.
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
  folder.WriteBytes("old.jpg", "x");
  // The first time is the access time, the second the modification time. Only the second has a
  // fraction, so reading the wrong one, or dropping the fraction, fails the comparison below.
  const timespec times[2] = {{978'307'200, 0}, {978'307'200, 123'456'700}};  // 2001-01-01
  ASSERT_EQ(utimensat(AT_FDCWD, folder.PathOf("old.jpg").c_str(), times, 0), 0);

  // The added slash at the end must make no difference to the listing.
  const DirectoryListing listing = ReadDirectory(U16(folder.root().string() + "/"));
  ASSERT_TRUE(listing.ok);
  ASSERT_EQ(listing.entries.size(), 1u);
  const DirectoryEntry& entry = listing.entries[0];
  EXPECT_EQ(entry.modified, FileTicksFromUnix(978'307'200, 123'456'700));
  if (FileSystemHasBirthTime(folder.PathOf("old.jpg"))) {
    EXPECT_GT(entry.created, entry.modified);  // born now, dated back to 2001
  } else {
    // Where the file system keeps no birth time, the modification time stands in for it.
    EXPECT_EQ(entry.created, entry.modified);
  }
}

TEST(ReadDirectory, FailuresCarryTheErrorNumber) {
  TempFolder folder;
  folder.WriteBytes("plain.txt", "x");
  struct Row {
    const char* label;
    std::string path;
    int error;
  };
  // Each row fails for a different cause, and the caller must get the system's own number for it;
  // the label names the row when a check fails.
  const Row rows[] = {
      {"missing folder", folder.PathOf("missing"), ENOENT},
      {"a file is no folder", folder.PathOf("plain.txt"), ENOTDIR},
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
  const DirectoryListing listing = ReadDirectory(U16(folder.root().string()));
  // No entries alone does not mean failure: `ok` separates an empty folder from one that could not
  // be read.
  EXPECT_TRUE(listing.ok);
  EXPECT_TRUE(listing.entries.empty());
}

TEST(SystemErrorText, DescribesErrnoValues) {
  EXPECT_FALSE(SystemErrorText(ENOENT).empty());
  EXPECT_NE(SystemErrorText(ENOENT), SystemErrorText(EEXIST));
  // A number that is no known errno value must still give some text to show.
  EXPECT_FALSE(SystemErrorText(99999).empty());
}

}  // namespace
}  // namespace velorin
