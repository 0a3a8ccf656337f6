/*
 * Checks which entries of a real folder are listed as subfolders, and which error is reported when
 * the folder cannot be opened. The entries are made with POSIX calls in a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/subfolders.h"
#include "platform/utf.h"
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

using testing::TempFolder;

// A folder is read in no particular order, so both sides are sorted before they are compared.
std::vector<std::u16string> Sorted(std::vector<std::u16string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReadSubfolders, ListsFoldersHiddenOnesAndLinksToFoldersOnly) {
  TempFolder folder;
  // The last name holds the byte E9 twice and is not valid UTF-8. It has to come back in the
  // escaped form that Utf8ToUtf16 gives.
  for (const char* name : {"Music", ".config", "\xE9t\xE9"}) ASSERT_EQ(mkdir(folder.PathOf(name).c_str(), 0755), 0);
  folder.WriteBytes("notes.txt", "x");
  folder.WriteBytes("Music/track.mp3", "x");
  // Link targets are relative to the folder that holds the link, so "Music" means the folder made
  // above.
  ASSERT_EQ(symlink("Music", folder.PathOf("to-music").c_str()), 0);
  ASSERT_EQ(symlink("notes.txt", folder.PathOf("to-notes").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", folder.PathOf("dangling").c_str()), 0);
  ASSERT_EQ(mkfifo(folder.PathOf("pipe").c_str(), 0644), 0);

  const SubfolderListing listing = ReadSubfolders(Utf8ToUtf16(folder.root().string()));
  ASSERT_TRUE(listing.ok);
  EXPECT_EQ(Sorted(listing.names), Sorted({u".config", u"Music", u"to-music", Utf8ToUtf16("\xE9t\xE9")}));
}

TEST(ReadSubfolders, AFolderThatCannotBeOpenedSaysWhy) {
  TempFolder folder;
  folder.WriteBytes("file", "x");
  const SubfolderListing missing = ReadSubfolders(Utf8ToUtf16(folder.PathOf("gone")));
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, ENOENT);
  EXPECT_TRUE(missing.names.empty());
  const SubfolderListing notAFolder = ReadSubfolders(Utf8ToUtf16(folder.PathOf("file")));
  EXPECT_FALSE(notAFolder.ok);
  EXPECT_EQ(notAFolder.error, ENOTDIR);
}

}  // namespace
}  // namespace velorin
