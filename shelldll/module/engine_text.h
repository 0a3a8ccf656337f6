#pragma once
// Engine text (UTF-16, names' bytes kept as lone surrogates) as Qt text for the windows.
#include <QString>
#include <string_view>

namespace velorin::shelldll {

inline QString FromEngine(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace velorin::shelldll
