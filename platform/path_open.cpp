#include "platform/path_open.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/file_system_calls.h"

namespace velorin {
namespace {

// Each stretch stays well below PATH_MAX; a single name is at most NAME_MAX (255) bytes.
constexpr std::size_t kStretchBytes = 3000;

}  // namespace

OpenDescriptor& OpenDescriptor::operator=(OpenDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

OpenDescriptor::~OpenDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

int OpenPath(std::string_view path, int flags, int& fd) {
  FileSystemCalls& fs = ActiveFileSystemCalls();
  fd = -1;
  if (path.size() < kStretchBytes) return fs.Open(AT_FDCWD, std::string(path).c_str(), flags, fd);

  OpenDescriptor at;
  int base = AT_FDCWD;
  std::string stretch;
  while (!path.empty()) {
    std::size_t cut = path.size();
    if (cut >= kStretchBytes) {
      // End the stretch after the last "/" that keeps it short enough.
      cut = path.rfind('/', kStretchBytes - 1);
      if (cut == std::string_view::npos || cut == 0) return ENAMETOOLONG;
      ++cut;
    }
    stretch.assign(path.substr(0, cut));
    path.remove_prefix(cut);
    const bool last = path.empty();
    int next = -1;
    if (const int error = fs.Open(base, stretch.c_str(), last ? flags : O_PATH | O_DIRECTORY, next)) return error;
    if (last) {
      fd = next;
      return 0;
    }
    at = OpenDescriptor(next);
    base = at.get();
  }
  return ENOENT;
}

}  // namespace velorin
