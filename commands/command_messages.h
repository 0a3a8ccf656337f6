#pragma once
// The messages of reading and writing ".cmds" files, as values the user interface shows.
#include <string>
#include <string_view>

namespace velorin {

inline constexpr int kReadCommandsFailedId = 5044;
inline constexpr std::u16string_view kReadCommandsFailedText =
    u"Failed to read the commands from the file \"%1\"%n(%2)";
inline constexpr int kWriteCommandsFailedId = 5045;
inline constexpr std::u16string_view kWriteCommandsFailedText =
    u"Failed to write the commands to the file \"%1\"%n(%2)";
inline constexpr int kNoCommandNameId = 5043;
inline constexpr std::u16string_view kNoCommandNameText =
    u"You haven't entered a name.  Commands names must contain at least one character.  (Press F1 for help).";

// A file that could not be read (5044) or written (5045).
struct CommandFileError {
  int messageId = kReadCommandsFailedId;
  std::u16string path;
  std::u16string systemText;  // the system's text for the error

  // The English message with the path, a line break and the system's text filled in.
  std::u16string Message() const;
};

}  // namespace velorin
