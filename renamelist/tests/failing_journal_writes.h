#pragma once
// A journal's writes failing as a full or failing disk fails them, through the system-call
// seam: the `failAt`-th write (half its bytes land, as when the disk fills up in the
// middle of a write) and, unless the fault is transient, every one after it; and, when
// `openFails`, every opening for writing (a read-only state folder).
#include <fcntl.h>

#include <cstddef>

#include "platform/file_system_calls.h"

namespace velorin::testing {

class FailingJournalWrites : public FileSystemCalls {
 public:
  FailingJournalWrites(int error, int failAt, bool transient, bool openFails = false)
      : error_(error), failAt_(failAt), transient_(transient), openFails_(openFails) {}
  int Open(int folder, const char* path, int flags, int& fd) override {
    if (openFails_ && (flags & O_ACCMODE) != O_RDONLY) return error_;
    return FileSystemCalls::Open(folder, path, flags, fd);
  }
  int Write(int fd, const void* data, std::size_t size, std::size_t& written) override {
    ++writes_;
    if (writes_ == failAt_ || (!transient_ && writes_ > failAt_)) {
      if (writes_ == failAt_ && size > 1) FileSystemCalls::Write(fd, data, size / 2, written);
      written = 0;
      return error_;
    }
    return FileSystemCalls::Write(fd, data, size, written);
  }

 private:
  int error_;
  int failAt_;
  bool transient_;
  bool openFails_;
  int writes_ = 0;
};

}  // namespace velorin::testing
