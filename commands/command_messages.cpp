/*
 * Fills a file error's path and system text into the write template for kWriteCommandsFailedId,
 * otherwise the read template.
 */
#include "commands/command_messages.h"

#include "platform/text_format.h"

namespace velorin {

std::u16string CommandFileError::Message() const {
  const std::u16string_view format =
      messageId == kWriteCommandsFailedId ? kWriteCommandsFailedText : kReadCommandsFailedText;
  return FormatMessageText(format, {path, systemText});
}

}  // namespace velorin
