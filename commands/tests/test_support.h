#pragma once
// A temporary folder per test, with a settings store in it, removed afterwards.
#include <gtest/gtest.h>

#include <string>

#include "engine/command_text.h"
#include "engine/rename_command.h"
#include "platform/settings_store.h"
#include "platform/utf.h"
#include "testsupport/temp_folder.h"

namespace velorin::testing_support {

using testing::ReadFileBytes;

class TempFolderTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return temp_.PathOf(name); }
  std::string StorePath() const { return PathOf("settings.db"); }

  static std::string ReadBytes(const std::string& path) { return testing::ReadFileBytes(path); }
  static void WriteBytes(const std::string& path, const std::string& bytes) { testing::WriteFileBytes(path, bytes); }

  testing::TempFolder temp_;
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
