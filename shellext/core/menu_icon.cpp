#include "shellext/core/menu_icon.h"

namespace velorin::shellext {

HBITMAP MakeMenuIcon() { return nullptr; }

}  // namespace velorin::shellext
