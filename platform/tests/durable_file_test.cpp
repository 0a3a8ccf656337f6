/*
 * Checks files that are replaced whole and then appended to, and folder listings that take part of
 * their facts from a callback. The tests share a fixture that makes a fresh folder under the
 * system's temporary one and deletes it with its contents afterwards, so they can run side by
 * side. Contents are read back by path while the DurableFile is still open, which shows what other
 * readers would see.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/directory.h"
#include "platform/durable_file.h"

namespace velorin {
namespace {

class Scratch : public ::testing::Test {
 protected:
  Scratch() {
    // mkdtemp writes the final name over the XXXXXX, so the pattern has to be a writable string of
    // its own.
    std::string pattern = (std::filesystem::temp_directory_path() / "velorin-durable-XXXXXX").string();
    root = mkdtemp(pattern.data());
  }
  ~Scratch() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
};

TEST_F(Scratch, ReplaceCreatesFoldersPutsTheWholeFileInPlaceAndAppends) {
  const std::string path = (root / "a" / "b" / "journal").string();
  std::ofstream(root / "old") << "old";
  int error = 0;
  std::optional<DurableFile> file = DurableFile::Replace(path, "plan\n", error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->Append("D 0\n"), 0);
  EXPECT_EQ(file->Sync(), 0);
  EXPECT_EQ(ReadWholeFile(path, error), "plan\nD 0\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));

  // Replacing again drops the old content whole.
  file = DurableFile::Replace(path, "second\n", error);
  ASSERT_TRUE(file);
  EXPECT_EQ(ReadWholeFile(path, error), "second\n");
  file = DurableFile::OpenForAppend(path, error);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Append("U 0\n"), 0);
  EXPECT_EQ(ReadWholeFile(path, error), "second\nU 0\n");

  EXPECT_EQ(RemoveDurably(path), 0);
  EXPECT_FALSE(ReadWholeFile(path, error));
  EXPECT_EQ(error, ENOENT);
}

TEST_F(Scratch, ReplaceFailsWhereNoFolderCanBe) {
  std::ofstream(root / "file") << "x";
  int error = 0;
  // "file" is a regular file, so no folder can be made or entered under that name.
  EXPECT_FALSE(DurableFile::Replace((root / "file" / "journal").string(), "plan", error));
  EXPECT_EQ(error, ENOTDIR);
}

TEST_F(Scratch, KnownEntriesAreNotExaminedAgainUnlessTheirTypeChanged) {
  std::ofstream(root / "file") << "abc";
  std::filesystem::create_directory(root / "folder");
  std::ofstream(root / "other") << "abcdef";
  // The false size 99 tells the two sources apart: "file" really holds 3 bytes, so 99 in the
  // listing means the callback was believed. "other" is declined and must show its measured 6.
  const KnownEntry known = [](std::u16string_view name, DirectoryEntry& entry) {
    if (name == u"other") return false;
    entry.size = 99;
    entry.isDirectory = false;  // wrong for "folder": the folder says otherwise
    return true;
  };
  const DirectoryListing listing = ReadDirectory(std::u16string(root.u16string()), known);
  ASSERT_TRUE(listing.ok);
  ASSERT_EQ(listing.entries.size(), 3u);
  for (const DirectoryEntry& entry : listing.entries) {
    if (entry.name == u"file") {
      EXPECT_EQ(entry.size, 99u);
    } else if (entry.name == u"folder") {
      EXPECT_TRUE(entry.isDirectory);
    } else {
      EXPECT_EQ(entry.size, 6u);
    }
  }
}

}  // namespace
}  // namespace velorin
