#pragma once
// A temporary folder with a few real files, removed again when the test ends.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utf.h"

namespace velorin::testing {

// The whole content of the file at `path`; empty when it cannot be read.
inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file at `path` with exactly `bytes`.
inline void WriteFileBytes(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every file of a folder by its content: tests that write each file's original name into
// it see a lost, doubled or overwritten file.
// The relative paths of everything below `root`, sorted, folders ending in "/".
inline std::vector<std::string> PathsBelow(const std::filesystem::path& root) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    names.push_back(entry.path().lexically_relative(root).string() + (entry.is_directory() ? "/" : ""));
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline std::map<std::string, std::vector<std::string>> NamesByContent(const std::filesystem::path& folder) {
  std::map<std::string, std::vector<std::string>> names;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    names[ReadFileBytes(item.path().string())].push_back(item.path().filename().string());
  }
  return names;
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velorin-test-XXXXXX").string();
    // Without a folder every relative path would land in the working folder: stop the test.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed: " + std::string(std::strerror(errno)));
    root_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Creates a file (and its folders) below the root; `relative` uses "/".
  void File(const std::string& relative, const std::string& content = "x") const {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  void Folder(const std::string& relative) const { std::filesystem::create_directories(root_ / relative); }

  // Writes exactly `bytes` to a file directly below the root with permissions `mode`
  // (whatever the umask) and returns its path; the test fails when that does not work.
  std::string WriteBytes(const std::string& relative, std::string_view bytes, mode_t mode = 0644) const {
    return WriteRaw(relative, bytes.data(), bytes.size(), mode);
  }
  std::string WriteBytes(const std::string& relative, std::span<const std::uint8_t> bytes, mode_t mode = 0644) const {
    return WriteRaw(relative, bytes.data(), bytes.size(), mode);
  }
  // The content of a file below the root.
  std::string ReadBytes(const std::string& relative) const { return ReadFileBytes(PathOf(relative)); }

  const std::filesystem::path& root() const { return root_; }
  // The path of an entry below the root as system text (bytes, "/"-separated).
  std::string PathOf(const std::string& relative) const { return (root_ / relative).string(); }
  // The folder path as the rename list writes it: engine text ending in "/".
  std::u16string Path(const std::string& relative = "") const {
    std::string path = (root_ / relative).string();
    if (path.back() != '/') path.push_back('/');
    return Utf8ToUtf16(path);
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(root_ / relative); }

 private:
  std::string WriteRaw(const std::string& relative, const void* data, std::size_t size, mode_t mode) const {
    const std::string path = PathOf(relative);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    EXPECT_GE(fd, 0) << relative << ": " << std::strerror(errno);
    if (fd < 0) return path;
    EXPECT_EQ(write(fd, data, size), static_cast<ssize_t>(size)) << relative;
    close(fd);
    EXPECT_EQ(chmod(path.c_str(), mode), 0) << relative;
    return path;
  }

  std::filesystem::path root_;
};

}  // namespace velorin::testing
