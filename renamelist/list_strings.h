#pragma once
#include <string_view>

namespace velorin {

// English texts of the rename list's messages, by their string numbers.
std::u16string_view ListString(int number);

}  // namespace velorin
