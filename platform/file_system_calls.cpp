/*
 * Wraps single system calls so that each reports 0 or an errno value, with paths taken relative to
 * an open folder descriptor. Callers get the object to use from ActiveFileSystemCalls: the one a
 * ScopedFileSystemCalls has installed on the calling thread, else a shared default.
 */
#include "platform/file_system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace velorin {
namespace {

// Must run straight after the system call, before anything else can change errno.
int ErrorOf(int rc) { return rc == 0 ? 0 : errno; }

// Per thread, so an installed object does not affect calls made on other threads.
thread_local FileSystemCalls* active = nullptr;

}  // namespace

int FileSystemCalls::Open(int folder, const char* path, int flags, int& fd) {
  // The mode 0600 counts only when flags ask for creation. On failure fd is left at -1.
  fd = ::openat(folder, path, flags | O_CLOEXEC, 0600);
  return fd < 0 ? errno : 0;
}
int FileSystemCalls::RenameNoReplace(int folder, const char* from, const char* to) {
  // The kernel checks and renames in one step, so a taken target gives EEXIST.
  return ErrorOf(::renameat2(folder, from, folder, to, RENAME_NOREPLACE));
}
int FileSystemCalls::Rename(int folder, const char* from, const char* to) {
  return ErrorOf(::renameat(folder, from, folder, to));
}
int FileSystemCalls::Link(int folder, const char* existing, const char* created) {
  // With flags 0, a symbolic link is itself linked, not its target.
  return ErrorOf(::linkat(folder, existing, folder, created, 0));
}
int FileSystemCalls::Unlink(int folder, const char* path) { return ErrorOf(::unlinkat(folder, path, 0)); }
int FileSystemCalls::MakeDirectory(int folder, const char* path, mode_t mode) {
  return ErrorOf(::mkdirat(folder, path, mode));
}
int FileSystemCalls::RemoveDirectory(int folder, const char* path) {
  return ErrorOf(::unlinkat(folder, path, AT_REMOVEDIR));
}
int FileSystemCalls::LinkStatus(int folder, const char* path, struct stat* status) {
  return ErrorOf(::fstatat(folder, path, status, AT_SYMLINK_NOFOLLOW));
}
int FileSystemCalls::Write(int fd, const void* data, std::size_t size, std::size_t& written) {
  const ssize_t result = ::write(fd, data, size);
  // A short count is still success; the caller must offer the rest again, as WriteAll does.
  written = result < 0 ? 0 : static_cast<std::size_t>(result);
  return result < 0 ? errno : 0;
}
// fdatasync flushes the data and the file size needed to read it back, but may leave timestamps
// for later.
int FileSystemCalls::Sync(int fd) { return ErrorOf(::fdatasync(fd)); }
int FileSystemCalls::Truncate(int fd, off_t length) { return ErrorOf(::ftruncate(fd, length)); }

FileSystemCalls& ActiveFileSystemCalls() {
  static FileSystemCalls system;
  return active != nullptr ? *active : system;
}

// Remembering the previous object lets scopes nest; they must end in reverse order, on the thread
// that began them.
ScopedFileSystemCalls::ScopedFileSystemCalls(FileSystemCalls& calls) : previous_(active) { active = &calls; }
ScopedFileSystemCalls::~ScopedFileSystemCalls() { active = previous_; }

}  // namespace velorin
