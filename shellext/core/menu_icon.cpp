/*
 * Scales the built-in icon to 16 x 16 premultiplied pixels, bottom row first, and moves them into
 * a platform bitmap.
 */
#include "shellext/core/menu_icon.h"

#include "shellext/bitmap/menu_bitmap.h"

namespace velorin::shellext {

HBITMAP MakeMenuIcon() {
  std::optional<MenuBitmap> bitmap = BuildMenuBitmap(kMenuCheckMarkSize, kMenuCheckMarkSize);
  if (!bitmap) return nullptr;
  return CreateBitmap(
      {.width = bitmap->width, .height = bitmap->height, .bgraBottomUp = std::move(bitmap->bgraBottomUp)});
}

}  // namespace velorin::shellext
