#pragma once
#include <string>

#include "engine/rename_command.h"

namespace velorin {

// One-line description of an unnamed command: the pattern shape with each change in
// brackets next to its part, e.g. «*[# +1, Add leading 0s (4)]*».
std::u16string DescribeCommand(const RenameCommand& command);

}  // namespace velorin
