#pragma once
// The picture beside the extension's menu item: Velorin's icon at the size of a menu's
// check mark.
#include "platform/menu.h"

namespace velorin::shellext {

// A new bitmap the caller deletes; none when the built-in picture cannot be read.
HBITMAP MakeMenuIcon();

}  // namespace velorin::shellext
