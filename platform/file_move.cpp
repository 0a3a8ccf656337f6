#include "platform/file_move.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

#include "platform/path_open.h"
#include "platform/system_error_text.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// The file system does not know RENAME_NOREPLACE (or the kernel renameat2).
bool FlagRefused(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// The file system has no hard links, or no more for this file.
bool LinkRefused(int error) { return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS; }

bool SameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::string ParentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// MoveByLink's answer when a file cannot be moved without the risk of replacing one.
constexpr int kNoSafeFileMove = -1;

// Removes a placeholder made by MoveFolderOverPlaceholder unless it was replaced
// meanwhile; only ever an empty folder.
void RemovePlaceholder(FileSystemCalls& fs, int dir, const std::string& path, const struct stat* placeholder) {
  struct stat now {};
  if (placeholder == nullptr || fs.LinkStatus(dir, path.c_str(), &now) != 0 || !SameInode(now, *placeholder)) return;
  fs.RemoveDirectory(dir, path.c_str());
}

// A folder without the no-replace flag: an empty placeholder folder takes the name
// atomically (or the move fails with EEXIST), and the rename then replaces only that
// placeholder. Whatever another program puts there meanwhile makes the rename fail (a
// file, a folder that is not empty); at worst an empty folder made in that instant is
// taken over, which holds nothing to lose.
int MoveFolderOverPlaceholder(FileSystemCalls& fs, int dir, const std::string& from, const std::string& to) {
  if (const int error = fs.MakeDirectory(dir, to.c_str(), 0700)) return error;
  struct stat placeholder {};
  const bool noted = fs.LinkStatus(dir, to.c_str(), &placeholder) == 0;
  const int error = fs.Rename(dir, from.c_str(), to.c_str());
  if (error != 0) RemovePlaceholder(fs, dir, to, noted ? &placeholder : nullptr);
  return error;
}

// A hard link takes the new name atomically; the old name goes only once it exists.
// Without hard links there is no way to move a file that cannot replace another one
// put at the new name in the same instant (a placeholder taken first can be swapped
// for another program's file before the rename lands on it): such a move is refused.
int MoveByLink(FileSystemCalls& fs, int dir, const std::string& from, const std::string& to) {
  const int error = fs.Link(dir, from.c_str(), to.c_str());
  if (error == 0) {
    if (const int unlinkError = fs.Unlink(dir, from.c_str())) {
      fs.Unlink(dir, to.c_str());  // our own new link: the file stays under its old name only
      return unlinkError;
    }
    return 0;
  }
  if (!LinkRefused(error)) return error;
  // Refused all the same, but a name that is taken says so as any other move would.
  struct stat target {};
  const int status = fs.LinkStatus(dir, to.c_str(), &target);
  if (status == 0) return EEXIST;
  return status == ENOENT ? kNoSafeFileMove : status;
}

// One move that never replaces, without the case-only special case.
int MoveEntry(FileSystemCalls& fs, int dir, const std::string& from, const std::string& to) {
  const int error = fs.RenameNoReplace(dir, from.c_str(), to.c_str());
  if (!FlagRefused(error)) return error;
  struct stat source {};
  if (const int statError = fs.LinkStatus(dir, from.c_str(), &source)) return statError;
  if (S_ISDIR(source.st_mode)) return MoveFolderOverPlaceholder(fs, dir, from, to);
  return MoveByLink(fs, dir, from, to);
}

// The target "exists" because the file system sees both names as one entry: a change
// of letter case (or of Unicode normalisation) on a case-insensitive file system.
bool SameEntry(FileSystemCalls& fs, int dir, const std::string& from, const std::string& to) {
  struct stat a {
  }, b{};
  if (fs.LinkStatus(dir, from.c_str(), &a) != 0 || fs.LinkStatus(dir, to.c_str(), &b) != 0) return false;
  // Two hard links in one folder pass too; then the last step below finds the other
  // name taken and the entry goes back to its old name.
  return SameInode(a, b) && ParentOf(from) == ParentOf(to);
}

// Moves through a unique temporary name in the same folder; the file system then sees
// the new name as free.
int MoveThroughTemporaryName(FileSystemCalls& fs, int dir, const std::string& from, const std::string& to,
                             std::string& kept) {
  const std::string parent = ParentOf(from);
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  std::string temporary;
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    temporary = parent + ".velorin-rename-" + std::to_string(getpid()) + "-" + std::to_string(stamp) + "-" +
                std::to_string(attempt);
    error = MoveEntry(fs, dir, from, temporary);
  }
  if (error != 0) return error;
  error = MoveEntry(fs, dir, temporary, to);
  if (error != 0 && MoveEntry(fs, dir, temporary, from) != 0) kept = temporary;
  return error;
}

// The one move behind both forms of MoveNoReplace: `from` and `to` are relative to `dir`
// (or full paths with AT_FDCWD); `shownFolder` goes before a kept temporary name.
MoveResult MoveIn(int dir, const std::string& from, const std::string& to, std::string_view shownFolder) {
  FileSystemCalls& fs = ActiveFileSystemCalls();
  if (from == to) {
    struct stat status {};
    return MoveResult::FromError(fs.LinkStatus(dir, from.c_str(), &status));
  }
  int error = MoveEntry(fs, dir, from, to);
  std::string kept;
  if (error == EEXIST && SameEntry(fs, dir, from, to)) error = MoveThroughTemporaryName(fs, dir, from, to, kept);
  if (error == kNoSafeFileMove) {
    MoveResult refused = MoveResult::FromError(EOPNOTSUPP);
    refused.errorText = kNoSafeFileMoveText;
    return refused;
  }
  MoveResult result = MoveResult::FromError(error);
  if (!kept.empty()) {
    result.errorText += u"; it is now named \"" + Utf8ToUtf16(shownFolder) + Utf8ToUtf16(kept) + u"\"";
  }
  return result;
}

}  // namespace

MoveResult MoveResult::FromError(int error) {
  MoveResult result;
  result.error = error;
  if (error != 0) result.errorText = SystemErrorText(error);
  return result;
}

MoveResult MoveNoReplace(std::u16string_view from, std::u16string_view to) {
  return MoveIn(AT_FDCWD, Utf16ToUtf8(from), Utf16ToUtf8(to), {});
}

MoveFolder::MoveFolder(std::u16string_view folderPath) : fd_(AT_FDCWD), path_(Utf16ToUtf8(folderPath)) {
  if (path_.empty() || path_.back() != '/') path_ += '/';
  int fd = -1;
  if (OpenPath(path_, O_PATH | O_DIRECTORY, fd) == 0) fd_ = fd;
}

MoveFolder::~MoveFolder() {
  if (fd_ >= 0) ::close(fd_);
}

const std::string& MoveFolder::EntryPath(std::u16string_view name) const {
  from_.assign(fd_ != AT_FDCWD ? std::string_view() : std::string_view(path_));
  AppendUtf8(from_, name);
  return from_;
}

int MoveFolder::Status(std::u16string_view name, struct stat& status) const {
  return ActiveFileSystemCalls().LinkStatus(fd_, EntryPath(name).c_str(), &status);
}

int MoveFolder::RemoveName(std::u16string_view name) const {
  return ActiveFileSystemCalls().Unlink(fd_, EntryPath(name).c_str());
}

MoveResult MoveNoReplace(const MoveFolder& folder, std::u16string_view fromName, std::u16string_view toName) {
  const bool open = folder.fd_ != AT_FDCWD;
  folder.from_.assign(open ? std::string_view() : std::string_view(folder.path_));
  AppendUtf8(folder.from_, fromName);
  folder.to_.assign(open ? std::string_view() : std::string_view(folder.path_));
  AppendUtf8(folder.to_, toName);
  return MoveIn(folder.fd_, folder.from_, folder.to_, open ? std::string_view(folder.path_) : std::string_view());
}

}  // namespace velorin
