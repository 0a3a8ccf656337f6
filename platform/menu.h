#pragma once
// A popup menu as a small tree, the stand-in for the system's menus: an extension
// inserts items by position, a host reads the tree and shows it its own way.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velorin {

// A 32-bit picture with rows from the bottom and premultiplied alpha (B, G, R, A bytes).
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bgraBottomUp;
};
using HBITMAP = Bitmap*;

HBITMAP CreateBitmap(Bitmap bitmap);
void DeleteObject(HBITMAP bitmap);

struct Menu;
using HMENU = Menu*;

struct MenuItem {
  std::u16string text;
  std::uint32_t id = 0;               // the command id; unused for an item that opens a submenu
  HMENU submenu = nullptr;            // owned by the item once inserted
  HBITMAP uncheckedBitmap = nullptr;  // borrowed: the inserting extension deletes it
  HBITMAP checkedBitmap = nullptr;
};

struct Menu {
  std::vector<MenuItem> items;
  ~Menu();
};

HMENU CreatePopupMenu();
// Destroys the menu with its submenus.
void DestroyMenu(HMENU menu);

// Inserts before the item at `position`; a position past the end appends. The menu takes
// the submenu of `item`. False when `menu` is none.
bool InsertMenuItemAt(HMENU menu, std::uint32_t position, MenuItem item);
// Sets the pictures of the item at `position`; false when there is no such item.
bool SetMenuItemBitmaps(HMENU menu, std::uint32_t position, HBITMAP unchecked, HBITMAP checked);

}  // namespace velorin
