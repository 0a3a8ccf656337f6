#include "platform/file_move.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

#include "platform/system_error_text.h"
#include "platform/utf.h"

namespace velorin {
namespace {

int ErrorOf(int rc) { return rc == 0 ? 0 : errno; }

thread_local FileSystemCalls* active = nullptr;

// The file system does not know RENAME_NOREPLACE (or the kernel renameat2).
bool FlagRefused(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// The file system has no hard links, or no more for this file.
bool LinkRefused(int error) { return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS; }

bool SameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::string ParentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Removes a placeholder made by MoveOverPlaceholder unless it was replaced meanwhile.
void RemovePlaceholder(FileSystemCalls& fs, int dir, const std::string& path, const struct stat* placeholder,
                       bool folder) {
  struct stat now {};
  if (placeholder == nullptr || fs.LinkStatus(dir, path.c_str(), &now) != 0 || !SameInode(now, *placeholder)) return;
  if (folder) fs.RemoveDirectory(dir, path.c_str());  // only ever removes an empty folder
  else fs.Unlink(dir, path.c_str());
}

// Without the no-replace flag: an empty placeholder of the source's kind takes the name
// atomically (or the move fails with EEXIST), and the rename then replaces only that
// placeholder. Whatever another program puts there meanwhile makes the rename fail
// (a folder that is no longer empty, a file onto a folder) instead of being replaced.
int MoveOverPlaceholder(FileSystemCalls& fs, int dir, const std::string& from, const std::string& to, bool folder) {
  if (const int error = folder ? fs.MakeDirectory(dir, to.c_str(), 0700) : fs.CreateExclusive(dir, to.c_str())) {
    return error;
  }
  struct stat placeholder {};
  const bool noted = fs.LinkStatus(dir, to.c_str(), &placeholder) == 0;
  const int error = fs.Rename(dir, from.c_str(), to.c_str());
  if (error != 0) RemovePlaceholder(fs, dir, to, noted ? &placeholder : nullptr, folder);
  return error;
}

// A hard link takes the new name atomically; the old name goes only once it exists.
int MoveByLink(FileSystemCalls& fs, int dir, const std::string& from, const std::string& to) {
  const int error = fs.Link(dir, from.c_str(), to.c_str());
  if (error == 0) {
    if (const int unlinkError = fs.Unlink(dir, from.c_str())) {
      fs.Unlink(dir, to.c_str());  // our own new link: the file stays under its old name only
      return unlinkError;
    }
    return 0;
  }
  if (LinkRefused(error)) return MoveOverPlaceholder(fs, dir, from, to, false);
  return error;
}

// One move that never replaces, without the case-only special case.
int MoveEntry(FileSystemCalls& fs, int dir, const std::string& from, const std::string& to) {
  const int error = fs.RenameNoReplace(dir, from.c_str(), to.c_str());
  if (!FlagRefused(error)) return error;
  struct stat source {};
  if (const int statError = fs.LinkStatus(dir, from.c_str(), &source)) return statError;
  if (S_ISDIR(source.st_mode)) return MoveOverPlaceholder(fs, dir, from, to, true);
  return MoveByLink(fs, dir, from, to);
}

// The target "exists" because the file system sees both names as one entry: a change
// of letter case (or of Unicode normalisation) on a case-insensitive file system.
bool SameEntry(FileSystemCalls& fs, int dir, const std::string& from, const std::string& to) {
  struct stat a {}, b {};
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
  MoveResult result = MoveResult::FromError(error);
  if (!kept.empty()) {
    result.errorText += u"; it is now named \"" + Utf8ToUtf16(shownFolder) + Utf8ToUtf16(kept) + u"\"";
  }
  return result;
}

}  // namespace

int FileSystemCalls::OpenFolder(const char* path, int& folder) {
  folder = ::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC);
  return folder < 0 ? errno : 0;
}
int FileSystemCalls::RenameNoReplace(int folder, const char* from, const char* to) {
  return ErrorOf(::renameat2(folder, from, folder, to, RENAME_NOREPLACE));
}
int FileSystemCalls::Rename(int folder, const char* from, const char* to) {
  return ErrorOf(::renameat(folder, from, folder, to));
}
int FileSystemCalls::Link(int folder, const char* existing, const char* created) {
  return ErrorOf(::linkat(folder, existing, folder, created, 0));
}
int FileSystemCalls::Unlink(int folder, const char* path) { return ErrorOf(::unlinkat(folder, path, 0)); }
int FileSystemCalls::CreateExclusive(int folder, const char* path) {
  const int fd = ::openat(folder, path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}
int FileSystemCalls::MakeDirectory(int folder, const char* path, mode_t mode) {
  return ErrorOf(::mkdirat(folder, path, mode));
}
int FileSystemCalls::RemoveDirectory(int folder, const char* path) {
  return ErrorOf(::unlinkat(folder, path, AT_REMOVEDIR));
}
int FileSystemCalls::LinkStatus(int folder, const char* path, struct stat* status) {
  return ErrorOf(::fstatat(folder, path, status, AT_SYMLINK_NOFOLLOW));
}

FileSystemCalls& ActiveFileSystemCalls() {
  static FileSystemCalls system;
  return active != nullptr ? *active : system;
}

ScopedFileSystemCalls::ScopedFileSystemCalls(FileSystemCalls& calls) : previous_(active) { active = &calls; }
ScopedFileSystemCalls::~ScopedFileSystemCalls() { active = previous_; }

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
  if (ActiveFileSystemCalls().OpenFolder(path_.c_str(), fd) == 0) fd_ = fd;
}

MoveFolder::~MoveFolder() {
  if (fd_ >= 0) ::close(fd_);
}

MoveResult MoveNoReplace(const MoveFolder& folder, std::u16string_view fromName, std::u16string_view toName) {
  const bool open = folder.fd_ != AT_FDCWD;
  folder.from_.assign(open ? std::string_view() : std::string_view(folder.path_));
  AppendUtf8(folder.from_, fromName);
  folder.to_.assign(open ? std::string_view() : std::string_view(folder.path_));
  AppendUtf8(folder.to_, toName);
  return MoveIn(folder.fd_, folder.from_, folder.to_, open ? std::string_view(folder.path_) : std::string_view());
}

std::size_t BatchMoveResult::moved() const {
  std::size_t n = 0;
  for (MoveStatus s : status) n += s == MoveStatus::Moved;
  return n;
}

std::size_t BatchMoveResult::failed() const {
  std::size_t n = 0;
  for (MoveStatus s : status) n += s == MoveStatus::Failed;
  return n;
}

BatchMoveResult MoveBatch(std::span<const MovePair> pairs, const MoveFailureHandler& onFailure,
                          const MoveDoneHandler& onMoved) {
  BatchMoveResult result;
  result.status.assign(pairs.size(), MoveStatus::NotTried);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const MoveResult move = MoveNoReplace(pairs[i].from, pairs[i].to);
    if (move.ok()) {
      result.status[i] = MoveStatus::Moved;
      if (onMoved) onMoved(i);
      continue;
    }
    result.status[i] = MoveStatus::Failed;
    if (onFailure && onFailure(i, move) == AfterFailure::Stop) {
      result.stopped = true;
      break;
    }
  }
  return result;
}

}  // namespace velorin
