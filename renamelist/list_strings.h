#pragma once
#include <string_view>

namespace velorin {

// The rename list's messages by their string numbers, translated when the program has
// set a translation (SetLayerTranslation), else English.
std::u16string_view ListString(int number);
// The English of the same, whatever is set.
std::u16string_view EnglishListString(int number);

}  // namespace velorin
