// The compact names of listing entries: a store's names stay whole and in place however
// many follow and wherever the store moves, and an owned name survives being set from
// its own text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "renamelist/entry_name.h"

namespace velorin {
namespace {

// Lengths around the chunk sizes, and one longer than the largest chunk.
std::u16string NameOf(std::size_t i) {
  static const std::size_t kLengths[] = {1, 7, 16, 17, 255, 0, 511, 40000, 3};
  const std::size_t length = kLengths[i % std::size(kLengths)];
  std::u16string name(length, u'a');
  for (std::size_t k = 0; k < length; ++k) name[k] = static_cast<char16_t>(u'a' + (i + k) % 26);
  if (length > 0) name.back() = static_cast<char16_t>(0xDC80 + i % 128);  // a lone surrogate, as stray bytes give
  return name;
}

TEST(NameStore, NamesStayWholeAndInPlaceWhileMoreAreKeptAndTheStoreMoves) {
  NameStore first;
  std::vector<ListedName> kept;
  std::vector<const char16_t*> places;
  const auto keep = [&](NameStore& store, std::size_t count) {
    for (std::size_t i = kept.size(), end = kept.size() + count; i < end; ++i) {
      kept.push_back(store.Keep(NameOf(i)));
      places.push_back(kept.back().data());
    }
  };
  keep(first, 3000);
  NameStore moved(std::move(first));
  keep(moved, 3000);
  NameStore assigned;
  assigned.Keep(u"dropped with the store it was in");
  assigned = std::move(moved);
  keep(assigned, 3000);
  // The stores moved from hold nothing, and what they keep now is theirs alone.
  const ListedName apart = first.Keep(u"apart");

  for (std::size_t i = 0; i < kept.size(); ++i) {
    ASSERT_EQ(kept[i], NameOf(i)) << i;
    EXPECT_EQ(kept[i].data(), places[i]) << i;
    EXPECT_EQ(kept[i].empty(), NameOf(i).empty()) << i;
  }
  EXPECT_EQ(apart, u"apart");
}

TEST(OwnedName, TakesTextsAlsoFromItself) {
  struct Case {
    const char* what;
    std::u16string start;
    std::function<void(OwnedName&)> change;
    std::u16string expected;
  };
  const Case cases[] = {
      {"a text", u"old.txt", [](OwnedName& n) { n = std::u16string(u"photo_000002.jpg"); }, u"photo_000002.jpg"},
      {"its own text", u"same.txt", [](OwnedName& n) { n = n.view(); }, u"same.txt"},
      {"a part of its own text", u"photo_000001.jpg", [](OwnedName& n) { n = n.substr(6, 6); }, u"000001"},
      {"an owned name", u"a", [](OwnedName& n) { n = OwnedName(u"b.txt"); }, u"b.txt"},
      {"a copy of itself", u"self", [](OwnedName& n) { n = static_cast<const OwnedName&>(n); }, u"self"},
      {"nothing", u"gone.txt", [](OwnedName& n) { n = std::u16string_view(); }, u""},
      {"cleared", u"gone.txt", [](OwnedName& n) { n.clear(); }, u""},
  };
  for (const Case& c : cases) {
    OwnedName name(c.start);
    c.change(name);
    EXPECT_EQ(name, c.expected) << c.what;
    EXPECT_EQ(name.empty(), c.expected.empty()) << c.what;
    const OwnedName copy = name;
    OwnedName taken = std::move(name);
    EXPECT_EQ(copy, c.expected) << c.what;
    EXPECT_EQ(taken, c.expected) << c.what;
    EXPECT_TRUE(name.empty()) << c.what;  // a name moved from is empty
    OwnedName assigned(u"before.txt");
    assigned = std::move(taken);
    EXPECT_EQ(assigned, c.expected) << c.what;
    EXPECT_TRUE(taken.empty()) << c.what << ": moved from by assignment, it keeps nothing";
  }
}

TEST(EntryNames, CompareAsTheirTexts) {
  NameStore store;
  const ListedName listed = store.Keep(u"photo_000001.jpg");
  const OwnedName same(u"photo_000001.jpg");
  const OwnedName other(u"photo_000002.jpg");
  EXPECT_TRUE(same == listed);
  EXPECT_TRUE(listed == same);
  EXPECT_FALSE(other == listed);
  EXPECT_TRUE(listed == std::u16string(u"photo_000001.jpg"));
  EXPECT_TRUE(u"photo_000002.jpg" == other);
  EXPECT_TRUE(listed != u"photo_000001.JPG");
  EXPECT_EQ(std::u16string(u"/a/") + listed, u"/a/photo_000001.jpg");
  EXPECT_EQ(listed.str(), u"photo_000001.jpg");
}

}  // namespace
}  // namespace velorin
