#pragma once
// Opening files and folders by paths of any length. The system refuses paths beyond
// PATH_MAX (4096 bytes) in one call; such a path is opened a stretch of folders at a
// time, each relative to the folder opened before it, so a deep tree is reached whole.
#include <string_view>

namespace velorin {

// Opens `path` with `flags` (O_CLOEXEC is added) through the system-call seam. Returns 0
// and the descriptor in `fd`, or the errno value. A relative path starts at the working
// folder. Symbolic links are followed as open(2) follows them, unless `flags` say not.
int OpenPath(std::string_view path, int flags, int& fd);

// A descriptor that closes itself.
class OpenDescriptor {
 public:
  OpenDescriptor() = default;
  explicit OpenDescriptor(int fd) : fd_(fd) {}
  OpenDescriptor(OpenDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  OpenDescriptor& operator=(OpenDescriptor&& other) noexcept;
  OpenDescriptor(const OpenDescriptor&) = delete;
  OpenDescriptor& operator=(const OpenDescriptor&) = delete;
  ~OpenDescriptor();

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

}  // namespace velorin
