#pragma once
// A temporary folder with a few real files, removed again when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/utf.h"

namespace velorin::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velorin-test-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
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

  const std::filesystem::path& root() const { return root_; }
  // The folder path as the rename list writes it: engine text ending in "/".
  std::u16string Path(const std::string& relative = "") const {
    std::string path = (root_ / relative).string();
    if (path.back() != '/') path.push_back('/');
    return Utf8ToUtf16(path);
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(root_ / relative); }

 private:
  std::filesystem::path root_;
};

}  // namespace velorin::testing
