#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <thread>

#include "platform/durable_file.h"
#include "platform/file_system_calls.h"

namespace velorin {

std::optional<FileLock> FileLock::Acquire(const std::string& path, std::chrono::milliseconds wait, int& error) {
  const std::size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0) {
    // A folder that cannot be made on a read-only disk may still be there.
    error = MakeFoldersDurably(path.substr(0, slash));
    if (error != 0 && error != EROFS) return std::nullopt;
  }
  int fd = -1;
  FileSystemCalls& fs = ActiveFileSystemCalls();
  if ((error = fs.Open(AT_FDCWD, path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW, fd)) != 0) {
    // A lock file that may only be read still takes the lock.
    if ((error != EROFS && error != EACCES) || fs.Open(AT_FDCWD, path.c_str(), O_RDONLY | O_NOFOLLOW, fd) != 0) {
      return std::nullopt;
    }
    error = 0;
  }
  OpenDescriptor file(fd);
  // flock belongs to the open file, not the process: a second opening in the same
  // process is refused too, as another process would be.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
      error = 0;
      return FileLock(std::move(file));
    }
    error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace velorin
