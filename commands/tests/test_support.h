#pragma once
// A temporary folder per test, with a settings store in it, removed afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/command_text.h"
#include "engine/rename_command.h"
#include "platform/settings_store.h"
#include "platform/utf.h"

namespace velorin::testing_support {

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "velorin-commands-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  std::string StorePath() const { return PathOf("settings.db"); }

  static std::string ReadBytes(const std::string& path) { return ReadFileBytes(path); }
  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::filesystem::path folder_;
};

// A command read from its text; the test fails when it does not read.
inline RenameCommand Command(std::string_view text) {
  RenameCommand command;
  EXPECT_TRUE(ReadCommandText(Utf8ToUtf16(text), command)) << text;
  return command;
}

// The bytes of UTF-16 little-endian text.
inline std::string Utf16LeBytes(std::u16string_view text) {
  std::string bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

}  // namespace velorin::testing_support
