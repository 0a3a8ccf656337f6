#pragma once
// Every system call that moves, opens, writes or syncs a file on Velorin's behalf goes
// through this one interface, so that a test can make the system fail at any step (a
// full disk, an I/O error, a folder that cannot be opened) without touching the code
// above it.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace velorin {

// Each call returns 0 or the errno value. Paths are relative to the open folder
// `folder`, or full paths with `folder` AT_FDCWD (the *at forms of the calls).
class FileSystemCalls {
 public:
  virtual ~FileSystemCalls() = default;
  // openat with `flags` (O_CLOEXEC is always added); `fd` is the new descriptor.
  virtual int Open(int folder, const char* path, int flags, int& fd);
  virtual int RenameNoReplace(int folder, const char* from, const char* to);  // renameat2, RENAME_NOREPLACE
  virtual int Rename(int folder, const char* from, const char* to);
  virtual int Link(int folder, const char* existing, const char* created);
  virtual int Unlink(int folder, const char* path);
  virtual int MakeDirectory(int folder, const char* path, mode_t mode);
  virtual int RemoveDirectory(int folder, const char* path);
  virtual int LinkStatus(int folder, const char* path, struct stat* status);  // fstatat, no follow
  // One write(2): `written` is how much of `size` went to the file (maybe less, when the
  // disk filled up half-way).
  virtual int Write(int fd, const void* data, std::size_t size, std::size_t& written);
  virtual int Sync(int fd);                    // fdatasync
  virtual int Truncate(int fd, off_t length);  // ftruncate
};

// The calls in force on this thread: the system's own unless a test replaced them.
FileSystemCalls& ActiveFileSystemCalls();

// Replaces the calls on this thread for its lifetime.
class ScopedFileSystemCalls {
 public:
  explicit ScopedFileSystemCalls(FileSystemCalls& calls);
  ~ScopedFileSystemCalls();
  ScopedFileSystemCalls(const ScopedFileSystemCalls&) = delete;
  ScopedFileSystemCalls& operator=(const ScopedFileSystemCalls&) = delete;

 private:
  FileSystemCalls* previous_;
};

}  // namespace velorin
