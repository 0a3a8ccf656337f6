#pragma once
// The system's description of an errno value, for messages.
#include <string>

namespace velorin {

std::u16string ErrorText(int errnoValue);

}  // namespace velorin
