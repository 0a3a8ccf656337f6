#include "platform/system_error_text.h"

#include <cstring>

#include "platform/utf.h"

namespace velorin {

std::string SystemErrorUtf8(int error) {
  if (error == kNotRegularFileError) return "Not a regular file";
  if (error == kNotOwnFileError) return "Owned by another user";
  char buffer[256];
  // GNU strerror_r returns the text, which may or may not be in the buffer.
  std::string text = strerror_r(error, buffer, sizeof buffer);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' || text.back() == '\t')) {
    text.pop_back();
  }
  return text;
}

std::u16string SystemErrorText(int error) { return Utf8ToUtf16(SystemErrorUtf8(error)); }

}  // namespace velorin
