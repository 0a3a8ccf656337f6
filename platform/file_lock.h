#pragma once
// An exclusive lock on a file, held while the object lives: one process at a time may do
// what the lock guards. The system drops the lock when its holder ends, however it ends,
// so a crash never leaves it taken.
#include <chrono>
#include <optional>
#include <string>

#include "platform/path_open.h"

namespace velorin {

class FileLock {
 public:
  // Creates the lock file (and its folders) when missing and takes the lock, trying
  // again for up to `wait` while another process holds it. Nothing and the errno value
  // on failure: EWOULDBLOCK when the other holder kept it all that time.
  static std::optional<FileLock> Acquire(const std::string& path, std::chrono::milliseconds wait, int& error);

  FileLock(FileLock&&) noexcept = default;
  FileLock& operator=(FileLock&&) noexcept = default;

 private:
  explicit FileLock(OpenDescriptor fd) : fd_(std::move(fd)) {}
  OpenDescriptor fd_;
};

}  // namespace velorin
