#pragma once
// The picture beside the extension's menu item: Velorin's icon at the size of a menu's
// check mark.
#include "platform/menu.h"

namespace velorin::shellext {

// The size a menu shows item pictures at here (a check mark's size on the desktop).
inline constexpr int kMenuCheckMarkWidth = 16;
inline constexpr int kMenuCheckMarkHeight = 16;

// A new bitmap the caller deletes; none when the embedded picture cannot be read.
HBITMAP MakeMenuIcon();

}  // namespace velorin::shellext
