#include "platform/com.h"

#include <gtest/gtest.h>

#include <string>

namespace velorin {
namespace {

TEST(Guid, readsAndWritesTheRegistryForm) {
  const std::optional<GUID> guid = ParseGuid(u"{15947ee7-5E08-466E-b9ae-C48781808BCE}");
  ASSERT_TRUE(guid);
  EXPECT_EQ(guid->data1, 0x15947EE7u);
  EXPECT_EQ(guid->data2, 0x5E08);
  EXPECT_EQ(guid->data3, 0x466E);
  EXPECT_EQ(guid->data4[0], 0xB9);
  EXPECT_EQ(guid->data4[7], 0xCE);
  EXPECT_EQ(GuidText(*guid), u"{15947EE7-5E08-466E-B9AE-C48781808BCE}");
  // Braces are optional when reading, though GuidText writes them.
  EXPECT_EQ(ParseGuid(u"15947EE7-5E08-466E-B9AE-C48781808BCE"), guid);
  EXPECT_EQ(GuidText(IID_IContextMenu), u"{000214E4-0000-0000-C000-000000000046}");
}

TEST(Guid, refusesWhatIsNoGuid) {
  // After the two empty forms: a digit short, a character too many, a wrong separator, a dash one
  // place late, a letter that is no hex digit, and a brace left open.
  for (const std::u16string text :
       {u"", u"{}", u"{15947EE7-5E08-466E-B9AE-C48781808BC}", u"{15947EE7-5E08-466E-B9AE-C48781808BCEX}",
        u"{15947EE7+5E08-466E-B9AE-C48781808BCE}", u"{15947EE7-5E08-466E-B9AEC-48781808BCE}",
        u"{G5947EE7-5E08-466E-B9AE-C48781808BCE}", u"{15947EE7-5E08-466E-B9AE-C48781808BCE"}) {
    EXPECT_FALSE(ParseGuid(text)) << std::string(text.begin(), text.end());
  }
}

TEST(DropFiles, givesCountLengthsAndWholePathsOnly) {
  // The second path holds a byte that is invalid in UTF-8 and a line break; both must come through
  // unchanged. Its length is 5 for "/tmp/" plus 3.
  DropFileList list{{"/tmp/a b", std::string("/tmp/\xff\nx", 8)}};
  EXPECT_EQ(DragQueryFile(&list, kDropFileCount, nullptr, 0), 2u);
  EXPECT_EQ(DragQueryFile(&list, 1, nullptr, 0), 8u);
  char buffer[16];
  ASSERT_EQ(DragQueryFile(&list, 1, buffer, sizeof buffer), 8u);
  EXPECT_EQ(std::string(buffer), std::string("/tmp/\xff\nx", 8));
  // A path that does not fit is not cut short into another path.
  EXPECT_EQ(DragQueryFile(&list, 0, buffer, 8), 0u);
  // Eight bytes of path and the terminating zero need nine; the returned length leaves the zero
  // out.
  EXPECT_EQ(DragQueryFile(&list, 0, buffer, 9), 8u);
  EXPECT_EQ(DragQueryFile(&list, 2, buffer, sizeof buffer), 0u);
  EXPECT_EQ(DragQueryFile(nullptr, kDropFileCount, nullptr, 0), 0u);
}

TEST(Menu, insertsByPositionAndOwnsSubmenus) {
  HMENU menu = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  ASSERT_TRUE(InsertMenuItemAt(sub, 0, {.text = u"b", .id = 2}));
  ASSERT_TRUE(InsertMenuItemAt(sub, 0, {.text = u"a", .id = 1}));
  // A position past the end appends: b, then a before it, then c as the third item.
  ASSERT_TRUE(InsertMenuItemAt(sub, 7, {.text = u"c", .id = 3}));
  ASSERT_TRUE(InsertMenuItemAt(menu, 0, {.text = u"Velorin", .submenu = sub}));
  ASSERT_EQ(menu->items.size(), 1u);
  ASSERT_EQ(sub->items.size(), 3u);
  EXPECT_EQ(sub->items[0].text, u"a");
  EXPECT_EQ(sub->items[2].id, 3u);
  HBITMAP bitmap = CreateBitmap({.width = 1, .height = 1, .bgraBottomUp = {1, 2, 3, 4}});
  EXPECT_TRUE(SetMenuItemBitmaps(menu, 0, bitmap, nullptr));
  // The menu has one item, so position 1 is out of range and the call must fail.
  EXPECT_FALSE(SetMenuItemBitmaps(menu, 1, bitmap, nullptr));
  EXPECT_EQ(menu->items[0].uncheckedBitmap, bitmap);
  DestroyMenu(menu);  // the submenu goes with it (the sanitizer build would see a leak)
  // The bitmap is not released with the menu that shows it, so it is deleted separately, after the
  // menu.
  DeleteObject(bitmap);
}

}  // namespace
}  // namespace velorin
