/*
 * Keeps menus and bitmaps as heap objects behind plain pointers, each released by its matching
 * call. Deleting a menu deletes its whole tree of submenus through the destructor, but leaves the
 * bitmaps alone.
 */
#include "platform/menu.h"

#include <algorithm>
#include <utility>

namespace velorin {

HBITMAP CreateBitmap(Bitmap bitmap) { return new Bitmap(std::move(bitmap)); }

void DeleteObject(HBITMAP bitmap) { delete bitmap; }

Menu::~Menu() {
  for (MenuItem& item : items) delete item.submenu;
}

HMENU CreatePopupMenu() { return new Menu; }

void DestroyMenu(HMENU menu) { delete menu; }

bool InsertMenuItemAt(HMENU menu, std::uint32_t position, MenuItem item) {
  // On failure the item's submenu is not deleted and stays with the caller.
  if (!menu) return false;
  const std::size_t at = std::min<std::size_t>(position, menu->items.size());
  menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  return true;
}

bool SetMenuItemBitmaps(HMENU menu, std::uint32_t position, HBITMAP unchecked, HBITMAP checked) {
  if (!menu || position >= menu->items.size()) return false;
  menu->items[position].uncheckedBitmap = unchecked;
  menu->items[position].checkedBitmap = checked;
  return true;
}

}  // namespace velorin
