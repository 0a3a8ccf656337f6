/*
 * Converts GUIDs to and from text, and releases storage media. Parsing moves one position through
 * the text with ReadHex and Expect, and gives up at the first mismatch.
 */
#include "platform/com.h"

#include <cstdio>

namespace velorin {

namespace {

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Reads `digits` hex digits at `at`; false when one is missing.
template <typename Value>
bool ReadHex(std::u16string_view text, std::size_t& at, int digits, Value& value) {
  std::uint64_t read = 0;
  for (int i = 0; i < digits; ++i, ++at) {
    if (at >= text.size()) return false;
    const int digit = HexDigit(text[at]);
    if (digit < 0) return false;
    read = read * 16 + static_cast<std::uint64_t>(digit);
  }
  // Callers ask for two digits per byte of the field, so the cast loses nothing.
  value = static_cast<Value>(read);
  return true;
}

bool Expect(std::u16string_view text, std::size_t& at, char16_t c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

std::optional<GUID> ParseGuid(std::u16string_view text) {
  const bool braces = !text.empty() && text.front() == u'{';
  if (braces) {
    // A lone "{" fails here too, which keeps the size minus 2 below from wrapping around.
    if (text.back() != u'}') return std::nullopt;
    text = text.substr(1, text.size() - 2);
  }
  // 32 digits and 4 hyphens; with the length fixed, no text can be left over after the last digit.
  if (text.size() != 36) return std::nullopt;
  GUID guid;
  std::size_t at = 0;
  if (!ReadHex(text, at, 8, guid.data1) || !Expect(text, at, u'-') || !ReadHex(text, at, 4, guid.data2) ||
      !Expect(text, at, u'-') || !ReadHex(text, at, 4, guid.data3) || !Expect(text, at, u'-') ||
      !ReadHex(text, at, 2, guid.data4[0]) || !ReadHex(text, at, 2, guid.data4[1]) || !Expect(text, at, u'-')) {
    return std::nullopt;
  }
  // The last two groups fill data4 byte by byte in text order: "B9AE" gives 0xB9, then 0xAE.
  for (int i = 2; i < 8; ++i) {
    if (!ReadHex(text, at, 2, guid.data4[i])) return std::nullopt;
  }
  return guid;
}

std::u16string GuidText(const GUID& guid) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.data1, guid.data2,
                guid.data3, guid.data4[0], guid.data4[1], guid.data4[2], guid.data4[3], guid.data4[4], guid.data4[5],
                guid.data4[6], guid.data4[7]);
  // The 38 characters without the closing zero, all ASCII, so each widens to one unit.
  return std::u16string(buffer, buffer + 38);
}

// Clears the medium afterwards, so releasing it again does nothing.
void ReleaseStgMedium(STGMEDIUM* medium) {
  if (!medium) return;
  if (medium->pUnkForRelease) {
    medium->pUnkForRelease->Release();
  } else {
    // Reached only when no other object answers for the list; deleting a null one is harmless.
    delete medium->hGlobal;
  }
  *medium = STGMEDIUM{};
}

}  // namespace velorin
