#pragma once
// A folder of small JPEG photos with Exif dates on a tmpfs (/dev/shm when it exists),
// written byte by byte, made once per benchmark program and removed at exit. The dates
// run against the names: the last name was taken first.
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace velorin::bench {

// The smallest JPEG a camera's date survives in: SOI, an APP1 Exif block with IFD0 (the
// Exif pointer) and the Exif directory (DateTimeOriginal), a quantisation table stub, a
// scan and EOI. Photo `index` of `count` is taken 37 seconds after photo index + 1, give
// or take a few seconds.
inline std::vector<std::uint8_t> SmallPhoto(std::size_t index, std::size_t count) {
  using Bytes = std::vector<std::uint8_t>;
  const auto append = [](Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); };
  const auto little = [](Bytes& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  Bytes tiff = {'I', 'I', 42, 0, 8, 0, 0, 0};
  const auto entry = [&](std::uint16_t tag, std::uint16_t type, std::uint32_t n, std::uint32_t value) {
    little(tiff, tag, 2), little(tiff, type, 2), little(tiff, n, 4), little(tiff, value, 4);
  };
  little(tiff, 1, 2);
  entry(0x8769, 4, 1, 26);
  little(tiff, 0, 4);
  little(tiff, 1, 2);
  entry(0x9003, 2, 20, 44);
  little(tiff, 0, 4);
  const std::size_t seconds = (count - index) * 37 + index % 7;
  char date[32];
  std::snprintf(date, sizeof date, "2024:01:%02zu %02zu:%02zu:%02zu", seconds / 86400 % 28 + 1, seconds / 3600 % 24,
                seconds / 60 % 60, seconds % 60);
  append(tiff, std::string(date, 20));
  Bytes out = {0xFF, 0xD8, 0xFF, 0xE1};
  const std::size_t length = tiff.size() + 8;
  out.insert(out.end(), {std::uint8_t(length >> 8), std::uint8_t(length)});
  append(out, std::string("Exif\0\0", 6));
  out.insert(out.end(), tiff.begin(), tiff.end());
  out.insert(out.end(), {0xFF, 0xDB, 0, 3, 0});
  out.insert(out.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 0x3F, 0, 0x12, 0x34, 0xFF, 0xD9});
  return out;
}

// Photos named "IMG_00000.jpg", "IMG_00001.jpg", ...; up to 28 days of them (65,000).
class PhotoFolder {
 public:
  explicit PhotoFolder(std::size_t count) {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = (base / "velorin-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    for (std::size_t i = 0; i < count; ++i) {
      char file[64];
      std::snprintf(file, sizeof file, "IMG_%05zu.jpg", i);
      paths_.push_back((path_ / file).string());
      const std::vector<std::uint8_t> bytes = SmallPhoto(i, count);
      const int fd = open(paths_.back().c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
      if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) ok_ = false;
      if (fd >= 0) close(fd);
    }
  }
  ~PhotoFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PhotoFolder(const PhotoFolder&) = delete;
  PhotoFolder& operator=(const PhotoFolder&) = delete;

  bool ok() const { return ok_; }
  // The folder's path with a trailing "/".
  std::string path() const { return path_.string() + "/"; }
  const std::vector<std::string>& paths() const { return paths_; }
  // The name of the photo taken first.
  std::string FirstTaken() const { return std::filesystem::path(paths_.back()).filename().string(); }

 private:
  std::filesystem::path path_;
  std::vector<std::string> paths_;
  bool ok_ = true;
};

}  // namespace velorin::bench
