/*
 * Checks folder listing, the later examination of entries by name, the test for folders held in
 * memory and the system's error texts against real files and mounts. The listing tests build a
 * temporary folder, read it and compare entries found by name, since the order of a listing is not
 * fixed. Examination is checked against a full read of the same folder, so the two ways of reading
 * must agree. The in-memory check takes its expected answers from the mount table of the machine
 * it runs on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/directory.h"
#include "platform/mount_table.h"
#include "platform/system_error_text.h"
#include "platform/utf.h"
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

using testing::TempFolder;

// The pointer goes into `listing.entries`, so the listing must outlive it. It is null for a
// missing name, which is why the tests assert it before reading a field.
const DirectoryEntry* Find(const DirectoryListing& listing, const std::u16string& name) {
  const auto it = std::find_if(listing.entries.begin(), listing.entries.end(),
                               [&](const DirectoryEntry& e) { return e.name == name; });
  return it == listing.entries.end() ? nullptr : &*it;
}

// statx can succeed without supplying a birth time; only the returned mask tells whether the field
// was filled.
bool FileSystemHasBirthTime(const std::string& path) {
  struct statx info;
  return statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &info) == 0 && (info.stx_mask & STATX_BTIME);
}

TEST(ReadDirectory, ListsEveryKindOfEntryAsItself) {
  TempFolder folder;
  folder.WriteBytes("a.txt", "hello");
  folder.WriteBytes(".hidden", "");
  folder.WriteBytes("locked.txt", "x", 0444);
  // Mode 0464 lets the group write but not the owner. The entry is expected below as not
  // read-only, so the owner's bit alone does not decide.
  folder.WriteBytes("group-writable", "x", 0464);
  folder.WriteBytes("\xE9t\xE9.txt", "abc");  // Latin-1 bytes, not UTF-8
  ASSERT_EQ(mkdir(folder.PathOf("sub").c_str(), 0755), 0);
  folder.WriteBytes("sub/inner.txt", "inside");
  ASSERT_EQ(symlink("sub", folder.PathOf("link-to-sub").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", folder.PathOf("dangling").c_str()), 0);

  const DirectoryListing listing = ReadDirectory(U16(folder.root().string()));
  ASSERT_TRUE(listing.ok);
  EXPECT_EQ(listing.error, 0);
  // Five files, one folder and two links make 8; `sub/inner.txt` lies a level deeper and must not
  // be counted.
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

  // A byte that is not valid UTF-8 becomes the lone unit 0xDC00 plus the byte, so 0xE9 reads as
  // 0xDCE9. Converting back must restore the exact bytes, or the file could no longer be reached
  // by its listed name.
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
  // The first element is the access time, the second the modification time. They differ only in
  // the nanoseconds, so a listing that mixed them up or dropped the fraction would fail.
  const timespec times[2] = {{978'307'200, 0}, {978'307'200, 123'456'700}};  // 2001-01-01
  ASSERT_EQ(utimensat(AT_FDCWD, folder.PathOf("old.jpg").c_str(), times, 0), 0);

  // The trailing slash is deliberate: the other tests pass the folder without one, and both forms
  // must work.
  const DirectoryListing listing = ReadDirectory(U16(folder.root().string() + "/"));
  ASSERT_TRUE(listing.ok);
  ASSERT_EQ(listing.entries.size(), 1u);
  const DirectoryEntry& entry = listing.entries[0];
  EXPECT_EQ(entry.modified, FileTicksFromUnix(978'307'200, 123'456'700));
  if (FileSystemHasBirthTime(folder.PathOf("old.jpg"))) {
    EXPECT_GT(entry.created, entry.modified);  // born now, dated back to 2001
  } else {
    // Without a birth time from the file system, the modification time is expected in its place.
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
  // Each row must give its own errno, no entries and `ok` false; the empty path counts as a
  // missing folder, not as the current one.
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
  EXPECT_TRUE(listing.ok);
  EXPECT_TRUE(listing.entries.empty());
}

// A listing of names and types alone, examined afterwards by name, must end with exactly
// what the full read gives, also past one batch (io_uring) and for names not UTF-8.
TEST(ExamineEntries, GivesWhatTheFullReadGives) {
  TempFolder folder;
  folder.WriteBytes("a.txt", "hello");
  folder.WriteBytes("locked.txt", "x", 0444);
  folder.WriteBytes("\xE9t\xE9.txt", "abc");
  ASSERT_EQ(mkdir(folder.PathOf("sub").c_str(), 0755), 0);
  ASSERT_EQ(symlink("sub", folder.PathOf("link-to-sub").c_str()), 0);
  const timespec times[2] = {{978'307'200, 0}, {978'307'200, 123'456'700}};
  ASSERT_EQ(utimensat(AT_FDCWD, folder.PathOf("a.txt").c_str(), times, 0), 0);
  // Enough names to be shared out among threads.
  for (int i = 0; i < 5000; ++i) folder.WriteBytes("many_" + std::to_string(i), std::string(i % 7, 'x'));
  const std::u16string path = U16(folder.root().string());

  const DirectoryListing full = ReadDirectory(path);
  // Keys and pointers both refer into `full.entries`, which must stay unchanged while the map is
  // in use.
  std::map<std::u16string_view, const DirectoryEntry*> byName;
  for (const DirectoryEntry& e : full.entries) byName[e.name] = &e;
  std::vector<DirectoryEntry> names;
  struct Collect final : DirectoryEntrySink {
    explicit Collect(std::vector<DirectoryEntry>& into) : entries(into) {}
    void Take(DirectoryEntry&& entry) override { entries.push_back(std::move(entry)); }
    std::vector<DirectoryEntry>& entries;
  } sink(names);
  // With a sink, the entries are collected in `names` as they are handed over; of the returned
  // listing only `ok` is used here.
  const DirectoryListing lazy = ReadDirectory(path, nullptr, sink, Examination::OnlyUnknownTypes);
  ASSERT_TRUE(full.ok && lazy.ok);
  ASSERT_EQ(names.size(), full.entries.size());

  std::vector<std::u16string_view> asked;
  for (const DirectoryEntry& e : names) {
    // Asked before the subscript below, which would insert a null pointer for an unknown name.
    ASSERT_TRUE(byName.contains(e.name)) << Utf16ToUtf8(e.name);
    const DirectoryEntry* expected = byName[e.name];
    EXPECT_EQ(e.isDirectory, expected->isDirectory) << Utf16ToUtf8(e.name);
    // Holds where the file system tells each entry's type in the listing itself; an entry of
    // unknown type would have to be examined at once.
    EXPECT_FALSE(e.examined) << Utf16ToUtf8(e.name);
    EXPECT_EQ(e.size, 0u) << Utf16ToUtf8(e.name);
    // The views point into the strings of `names`, so that vector must not change until
    // ExamineEntries has returned.
    asked.push_back(e.name);
  }
  // One counter for each requested name, so the check does not depend on the order in which
  // results arrive.
  std::vector<int> seen(asked.size(), 0);
  EXPECT_EQ(ExamineEntries(path, asked,
                           [&](std::size_t i, int error, const DirectoryEntry& got) {
                             ++seen[i];
                             EXPECT_EQ(error, 0);
                             const DirectoryEntry* expected = Find(full, std::u16string(asked[i]));
                             // Inside the lambda a failed ASSERT leaves only this call, not the
                             // test; the remaining results are still checked.
                             ASSERT_TRUE(expected);
                             EXPECT_TRUE(got.examined);
                             // The numbered files hold i % 7 bytes, so many_8 has 1 and many_9 has
                             // 2; a result reported under a neighbour's index shows up as a wrong
                             // size.
                             EXPECT_EQ(got.size, expected->size) << Utf16ToUtf8(asked[i]);
                             EXPECT_EQ(got.modified, expected->modified) << Utf16ToUtf8(asked[i]);
                             EXPECT_EQ(got.created, expected->created) << Utf16ToUtf8(asked[i]);
                             EXPECT_EQ(got.isDirectory, expected->isDirectory) << Utf16ToUtf8(asked[i]);
                             EXPECT_EQ(got.readOnly, expected->readOnly) << Utf16ToUtf8(asked[i]);
                           }),
            0);
  // Counting the ones catches both a name that was never reported and one reported twice.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<std::ptrdiff_t>(seen.size()));
}

TEST(ExamineEntries, TellsAGoneEntryAndAFolderThatCannotBeOpened) {
  TempFolder folder;
  folder.WriteBytes("here", "xy");
  const std::u16string_view names[] = {u"gone", u"here"};
  // Starting values of -1 and 99 cannot pass for results, so a slot the callback never filled
  // fails the comparison.
  std::vector<int> errors(2, -1);
  std::vector<std::uint64_t> sizes(2, 99);
  EXPECT_EQ(ExamineEntries(U16(folder.root().string()), names,
                           [&](std::size_t i, int error, const DirectoryEntry& got) {
                             errors[i] = error;
                             sizes[i] = got.size;
                           }),
            0);
  // A missing entry is reported through its own callback, with ENOENT and a size of 0, while the
  // call as a whole still returns 0 and goes on to the two bytes of `here`.
  EXPECT_EQ(errors, (std::vector<int>{ENOENT, 0}));
  EXPECT_EQ(sizes, (std::vector<std::uint64_t>{0, 2}));

  bool called = false;
  // When the folder itself cannot be opened, the error is the return value and no entry is
  // reported.
  EXPECT_EQ(ExamineEntries(U16(folder.PathOf("missing")), names,
                           [&](std::size_t, int, const DirectoryEntry&) { called = true; }),
            ENOENT);
  EXPECT_FALSE(called);
}

TEST(FolderHeldInMemory, OnlyForAFolderOnTmpfsOrRamfs) {
  // The mount table says independently where a tmpfs is.
  const std::vector<MountPoint> mounts = ReadMountTable();
  for (const char* path : {"/dev/shm", "/run", "/tmp"}) {
    const MountPoint* mount = MountHolding(mounts, path);
    // A path that no listed mount holds gives nothing to compare with, so it is skipped.
    if (!mount) continue;
    const bool inMemory = mount->type == "tmpfs" || mount->type == "ramfs";
    EXPECT_EQ(FolderHeldInMemory(U16(path)), inMemory) << path << " on " << mount->type;
  }
  // The proc file system has no disk behind it either, but it is neither tmpfs nor ramfs; a folder
  // that does not exist must also answer false.
  EXPECT_FALSE(FolderHeldInMemory(u"/proc"));
  EXPECT_FALSE(FolderHeldInMemory(u"/no/such/folder"));
}

TEST(SystemErrorText, DescribesErrnoValues) {
  EXPECT_FALSE(SystemErrorText(ENOENT).empty());
  EXPECT_NE(SystemErrorText(ENOENT), SystemErrorText(EEXIST));
  // A number the system does not know must still give some text, so that a message is never left
  // without a reason.
  EXPECT_FALSE(SystemErrorText(99999).empty());
}

}  // namespace
}  // namespace velorin
