#pragma once
// A folder of many empty files on a tmpfs (/dev/shm when it exists), made once per
// benchmark program and removed at exit.
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace velorin::bench {

class BenchFolder {
 public:
  // Files named like "photo_000001.jpg", numbered from 1.
  explicit BenchFolder(size_t count, const std::string& prefix = "photo_", const std::string& ext = ".jpg") {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = (base / "velorin-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    char name[64];
    for (size_t i = 1; i <= count; ++i) {
      std::snprintf(name, sizeof name, "%s%06zu%s", prefix.c_str(), i, ext.c_str());
      const int fd = open((path_ / name).c_str(), O_CREAT | O_WRONLY, 0644);
      if (fd >= 0) close(fd);
    }
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The folder of `count` files a benchmark program shares, made on first use.
inline const BenchFolder& SharedFolder(size_t count) {
  static const BenchFolder folder(count);
  return folder;
}

}  // namespace velorin::bench
