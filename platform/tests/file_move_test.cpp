/*
 * Checks that a move never replaces what is already at the target, on file systems with and
 * without a no-replace rename and hard links. The tests install a FileSystemCalls subclass through
 * ScopedFileSystemCalls, which stands in for the system's answers while MoveNoReplace runs against
 * a real temporary folder. Afterwards they compare the error and the whole folder tree, so a lost
 * entry or a leftover placeholder or temporary name fails a test as well.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_move.h"
#include "platform/utf.h"
#include "testsupport/temp_folder.h"
#include "testsupport/tree_folder.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;
using testing::Tree;
using testing::TreeFolder;

// Expected texts come from strerror at run time, so the tests do not depend on the C library's
// wording.
std::u16string SystemText(int error) { return Utf8ToUtf16(std::strerror(error)); }

// A file system that does not know RENAME_NOREPLACE, and optionally has no hard links.
class NoFlagCalls : public FileSystemCalls {
 public:
  explicit NoFlagCalls(bool hardLinks) : hardLinks_(hardLinks) {}
  // EINVAL is what renameat2 reports when the file system does not support a flag, so the caller
  // has to read it as "try another way".
  int RenameNoReplace(int, const char*, const char*) override { return EINVAL; }
  int Link(int dir, const char* existing, const char* created) override {
    // link reports EPERM where the file system has no hard links.
    return hardLinks_ ? FileSystemCalls::Link(dir, existing, created) : EPERM;
  }

 private:
  bool hardLinks_;
};

// Each mode takes away one more means of moving without replacing: first the rename flag, then
// hard links too.
enum class Mode { System, NoFlag, NoFlagNoLinks };
const Mode kModes[] = {Mode::System, Mode::NoFlag, Mode::NoFlagNoLinks};
const char* Name(Mode mode) {
  return mode == Mode::System ? "system calls" : mode == Mode::NoFlag ? "no flag" : "no flag, no links";
}

// One move and the tree around it. A tree maps relative paths to contents, and a trailing slash
// marks a folder. An error of 0 means the move succeeds.
struct SingleMoveCase {
  const char* label;
  Tree before;
  std::string from;
  std::string to;
  int error;
  Tree after;
  // A file's move that needs hard links where the flag is missing: refused, as no other
  // form of it could be kept from replacing a file put at the new name meanwhile.
  bool refusedWithoutLinks = false;
};

TEST(MoveNoReplace, Table) {
  // Longer than the 255 bytes that Linux file systems commonly allow for one name.
  const std::string longName(300, 'x');
  const SingleMoveCase cases[] = {
      {"file to a free name", {{"a", "1"}}, "a", "b", 0, {{"b", "1"}}, true},
      {"target file exists", {{"a", "1"}, {"b", "2"}}, "a", "b", EEXIST, {{"a", "1"}, {"b", "2"}}},
      {"target folder exists", {{"a", "1"}, {"d/", ""}}, "a", "d", EEXIST, {{"a", "1"}, {"d/", ""}}},
      {"folder onto an empty folder",
       {{"d/", ""}, {"d/x", "1"}, {"e/", ""}},
       "d",
       "e",
       EEXIST,
       {{"d/", ""}, {"d/x", "1"}, {"e/", ""}}},
      {"folder onto a file", {{"d/", ""}, {"f", "1"}}, "d", "f", EEXIST, {{"d/", ""}, {"f", "1"}}},
      {"source vanished", {{"b", "2"}}, "a", "c", ENOENT, {{"b", "2"}}},
      {"folder with contents", {{"d/", ""}, {"d/x", "1"}}, "d", "e", 0, {{"e/", ""}, {"e/x", "1"}}},
      {"names that are not UTF-8", {{"caf\xE9", "1"}}, "caf\xE9", "\xFF\xFE.txt", 0, {{"\xFF\xFE.txt", "1"}}, true},
      {"same name", {{"a", "1"}}, "a", "a", 0, {{"a", "1"}}},
      {"case only, case-sensitive", {{"a", "1"}}, "a", "A", 0, {{"A", "1"}}, true},
      {"case variant is another file", {{"a", "1"}, {"A", "2"}}, "a", "A", EEXIST, {{"a", "1"}, {"A", "2"}}},
      {"into a missing folder", {{"a", "1"}}, "a", "none/a", ENOENT, {{"a", "1"}}, true},
      {"name too long", {{"a", "1"}}, "a", longName, ENAMETOOLONG, {{"a", "1"}}},
      {"folder into itself", {{"d/", ""}}, "d", "d/e", EINVAL, {{"d/", ""}}},
  };
  // The 14 rows run in all six settings, 84 moves in total, because the outcome must not depend on
  // how the folder is named or which calls are available, apart from the refused rows.
  for (const bool inOpenFolder : {false, true}) {
    for (const Mode mode : kModes) {
      for (const SingleMoveCase& c : cases) {
        SCOPED_TRACE(std::string(c.label) + ", " + Name(mode) + (inOpenFolder ? ", in an open folder" : ""));
        // Declared before the seam, so that it is destroyed after it and the seam never refers to
        // a dead object.
        NoFlagCalls noFlag(mode == Mode::NoFlag);
        std::optional<ScopedFileSystemCalls> seam;
        // In System mode the seam stays empty and the real calls are used.
        if (mode != Mode::System) seam.emplace(noFlag);
        TreeFolder folder;
        folder.Make(c.before);
        // The same move is made with names relative to an opened folder or with two full paths.
        const MoveResult result =
            inOpenFolder ? MoveNoReplace(MoveFolder(folder.Text("")), Utf8ToUtf16(c.from), Utf8ToUtf16(c.to))
                         : MoveNoReplace(folder.Text(c.from), folder.Text(c.to));
        // The refusal takes the place of the row's own error: "into a missing folder" gives
        // EOPNOTSUPP here, not ENOENT. Rows without the mark, such as an existing target, must
        // keep their usual error even without links.
        if (mode == Mode::NoFlagNoLinks && c.refusedWithoutLinks) {
          EXPECT_EQ(result.error, EOPNOTSUPP);
          EXPECT_EQ(result.errorText, kNoSafeFileMoveText);
          EXPECT_EQ(folder.Read(), c.before);
          continue;
        }
        EXPECT_EQ(result.error, c.error) << std::strerror(result.error);
        EXPECT_EQ(result.errorText, c.error ? SystemText(c.error) : u"");
        EXPECT_EQ(folder.Read(), c.after);
      }
    }
  }
}

// Neither the flag nor hard links, and another program that puts its own file at the
// target name just before each rename lands (after any placeholder was taken).
class RacingProgramCalls : public NoFlagCalls {
 public:
  RacingProgramCalls() : NoFlagCalls(false) {}
  int Rename(int dir, const char* from, const char* to) override {
    // The target may be a folder placeholder, a file or nothing. Whichever call does not fit fails
    // harmlessly, so neither result is checked.
    FileSystemCalls::RemoveDirectory(dir, to);
    FileSystemCalls::Unlink(dir, to);
    int fd = -1;
    // O_EXCL makes sure the file is newly created here and not something that survived the
    // removal.
    if (FileSystemCalls::Open(dir, to, O_WRONLY | O_CREAT | O_EXCL, fd) == 0) {
      EXPECT_EQ(write(fd, "theirs", 6), 6);
      close(fd);
    }
    // The real rename now meets a file at the target. For a folder the system refuses that with
    // ENOTDIR; a file being moved would replace "theirs" without any error, which is why files are
    // refused earlier.
    return FileSystemCalls::Rename(dir, from, to);
  }
};

TEST(MoveNoReplace, AFileAnotherProgramPutsAtTheTargetIsNeverReplaced) {
  RacingProgramCalls calls;
  ScopedFileSystemCalls seam(calls);
  TreeFolder folder;
  folder.Make({{"a", "mine"}, {"d/", ""}, {"d/x", "1"}});
  // A file: refused before anything is taken, so there is no window at all.
  const MoveResult file = MoveNoReplace(folder.Text("a"), folder.Text("b"));
  EXPECT_EQ(file.error, EOPNOTSUPP);
  EXPECT_EQ(file.errorText, kNoSafeFileMoveText);
  // A folder goes over its placeholder; the other program's file there makes it fail.
  const MoveResult moved = MoveNoReplace(folder.Text("d"), folder.Text("e"));
  EXPECT_EQ(moved.error, ENOTDIR);
  EXPECT_EQ(folder.Read(), (Tree{{"a", "mine"}, {"d/", ""}, {"d/x", "1"}, {"e", "theirs"}}));
}

TEST(MoveNoReplace, InAFolderThatCannotBeOpened) {
  TreeFolder folder;
  // Making a MoveFolder of a missing folder is no failure of its own; the error comes out of the
  // move.
  const MoveFolder missing(folder.Text("none"));
  const MoveResult result = MoveNoReplace(missing, u"a", u"b");
  EXPECT_EQ(result.error, ENOENT);
  EXPECT_EQ(result.errorText, SystemText(ENOENT));
}

TEST(MoveNoReplace, HardLinkUnderCaseVariantIsNotReplaced) {
  TreeFolder folder;
  folder.Make({{"a", "1"}});
  // Both names now lead to the same inode. A check for a case-only change that compared inodes
  // alone would take "A" for "a" itself, and a plain rename between two links to one file does
  // nothing yet reports success.
  ASSERT_EQ(link(folder.PathOf("a").c_str(), folder.PathOf("A").c_str()), 0);
  const MoveResult result = MoveNoReplace(folder.Text("a"), folder.Text("A"));
  EXPECT_EQ(result.error, EEXIST);
  EXPECT_EQ(folder.Read(), (Tree{{"a", "1"}, {"A", "1"}}));
}

// Plays a case-insensitive file system on a real folder: a name that differs from an
// existing entry of its folder in ASCII letter case only means that entry.
class CaseInsensitiveCalls : public FileSystemCalls {
 public:
  explicit CaseInsensitiveCalls(bool flag) : flag_(flag) {}
  int RenameNoReplace(int dir, const char* from, const char* to) override {
    if (!flag_) return EINVAL;
    // With both names resolved, "Photo.JPG" to "photo.jpg" becomes a rename of the entry onto
    // itself, which the flag answers with EEXIST. A case-only change therefore cannot be done in
    // one step here.
    return FileSystemCalls::RenameNoReplace(dir, Resolve(from).c_str(), Resolve(to).c_str());
  }
  int Rename(int dir, const char* from, const char* to) override {
    return FileSystemCalls::Rename(dir, Resolve(from).c_str(), Resolve(to).c_str());
  }
  int Link(int dir, const char* existing, const char* created) override {
    return FileSystemCalls::Link(dir, Resolve(existing).c_str(), Resolve(created).c_str());
  }
  int Unlink(int dir, const char* path) override { return FileSystemCalls::Unlink(dir, Resolve(path).c_str()); }
  int MakeDirectory(int dir, const char* path, mode_t mode) override {
    return FileSystemCalls::MakeDirectory(dir, Resolve(path).c_str(), mode);
  }
  int RemoveDirectory(int dir, const char* path) override {
    return FileSystemCalls::RemoveDirectory(dir, Resolve(path).c_str());
  }
  int LinkStatus(int dir, const char* path, struct stat* status) override {
    return FileSystemCalls::LinkStatus(dir, Resolve(path).c_str(), status);
  }

 private:
  // Gives the path as the folder really spells it. If no entry matches, or the folder cannot be
  // read and the loop has nothing to visit, the path comes back unchanged, so new names can still
  // be created.
  static std::string Resolve(const std::string& path) {
    const fs::path p(path);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(p.parent_path(), error)) {
      const std::string name = entry.path().filename().native();
      const std::string wanted = p.filename().native();
      // The lengths are compared first because strncasecmp looks at name.size() characters only:
      // an entry "photo" would otherwise match a wanted "photo.jpg".
      if (name.size() == wanted.size() && strncasecmp(name.c_str(), wanted.c_str(), name.size()) == 0) {
        return entry.path().native();
      }
    }
    return path;
  }
  bool flag_;
};

TEST(MoveNoReplace, CaseOnlyChangeOnCaseInsensitiveFileSystem) {
  for (const bool flag : {true, false}) {
    SCOPED_TRACE(flag ? "with the flag" : "without the flag");
    CaseInsensitiveCalls calls(flag);
    ScopedFileSystemCalls seam(calls);
    TreeFolder folder;
    folder.Make({{"Photo.JPG", "1"}, {"Album/", ""}, {"Album/x", "2"}, {"other", "3"}});
    EXPECT_TRUE(MoveNoReplace(folder.Text("Photo.JPG"), folder.Text("photo.jpg")).ok());
    EXPECT_TRUE(MoveNoReplace(folder.Text("Album"), folder.Text("ALBUM")).ok());
    // A different entry under a case variant stays taken.
    EXPECT_EQ(MoveNoReplace(folder.Text("photo.jpg"), folder.Text("OTHER")).error, EEXIST);
    // The new spelling has to show on disk, since a move that did nothing could also have reported
    // success.
    EXPECT_EQ(folder.Read(), (Tree{{"photo.jpg", "1"}, {"ALBUM/", ""}, {"ALBUM/x", "2"}, {"other", "3"}}));
  }
}

TEST(MoveNoReplace, FailedCaseOnlyChangeKeepsTheOldName) {
  // The move from the temporary name to the new one fails: the entry goes back.
  class FailSecondMove : public CaseInsensitiveCalls {
   public:
    FailSecondMove() : CaseInsensitiveCalls(true) {}
    int RenameNoReplace(int dir, const char* from, const char* to) override {
      // Only the third call fails; later ones pass again, so the entry can be put back. The number
      // depends on how many no-replace renames MoveNoReplace makes before this step and has to
      // change along with them.
      return ++calls_ == 3 ? EACCES : CaseInsensitiveCalls::RenameNoReplace(dir, from, to);
    }

   private:
    int calls_ = 0;
  } calls;
  ScopedFileSystemCalls seam(calls);
  TreeFolder folder;
  folder.Make({{"a", "1"}});
  const MoveResult result = MoveNoReplace(folder.Text("a"), folder.Text("A"));
  EXPECT_EQ(result.error, EACCES);
  EXPECT_EQ(folder.Read(), (Tree{{"a", "1"}}));
}

}  // namespace
}  // namespace velorin
