#include "platform/error_text.h"

#include <cstring>

#include "platform/utf.h"

namespace velorin {

std::u16string ErrorText(int errnoValue) {
  char buffer[256];
  // GNU strerror_r: returns either the buffer or a static text, never fails.
  const char* text = strerror_r(errnoValue, buffer, sizeof buffer);
  return Utf8ToUtf16(text);
}

}  // namespace velorin
