// The text common to the selected names, the row of boxes made of it, and the command
// the edited row stands for, applied to real files.
#include "shelldll/core/change_text.h"
#include "shelldll/core/box_row_layout.h"

#include <gtest/gtest.h>

#include <map>

#include "renamelist/adding.h"
#include "shelldll/core/common_pattern.h"
#include "shelldll/core/selection_run.h"
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

using testing::TempFolder;

// Writes a wildcard token as "*" and a literal token as its own unit, so a "*" that was really in
// a name would look the same; the names compared through this helper hold none.
std::u16string PatternText(const CommonPattern& pattern) {
  std::u16string text;
  for (const CommonToken& token : pattern.tokens)
    text.push_back(token.wildcard() ? u'*' : static_cast<char16_t>(token.unit));
  return text;
}

TEST(CommonPattern, differencesBecomeWildcards) {
  struct Case {
    std::vector<std::u16string> names;
    std::u16string pattern;
  };
  // An empty list gives a bare "*". A wildcard may also stand for no text at all: "song" fits
  // "song*". Not every shared letter survives: "beach" and "hills" both hold an "h", yet they
  // merge into one "*", while the space before them stays.
  const Case cases[] = {
      {{}, u"*"},
      {{u"IMG_001"}, u"IMG_001"},
      {{u"IMG_001", u"IMG_002"}, u"IMG_00*"},
      {{u"x1y", u"x2y"}, u"x*y"},
      {{u"a", u"b"}, u"*"},
      {{u"report", u"Report"}, u"*eport"},  // compared exactly: case counts
      {{u"song", u"song (1)"}, u"song*"},
      {{u"(1) song", u"song"}, u"*song"},
      {{u"Holiday 2023 beach", u"Holiday 2024 hills"}, u"Holiday 202* *"},
      {{u"ab", u"ab", u"ab"}, u"ab"},
  };
  for (const Case& c : cases) {
    const CommonPattern found = FindCommonPattern(c.names);
    EXPECT_EQ(PatternText(found), c.pattern) << Utf16ToUtf8(c.pattern);
    EXPECT_FALSE(found.timedOut);
  }
}

TEST(CommonPattern, aLoneSeparatorBetweenDifferencesIsKept) {
  EXPECT_EQ(PatternText(FindCommonPattern({u"a1-2c", u"a3-4c"})), u"a*-*c");
  EXPECT_EQ(PatternText(FindCommonPattern({u"2023_beach_01", u"2024_hills_02"})), u"202*_*_0*");
}

// A budget of zero milliseconds forces the timeout. The names are long runs of the same 23
// letters, each started at a different offset, so there is plenty to compare. Only the flag and a
// non-empty result are checked, since the pattern reached by then is not fixed.
TEST(CommonPattern, aSearchOutOfTimeKeepsWhatItHas) {
  std::vector<std::u16string> names;
  for (int i = 0; i < 40; ++i) {
    std::u16string name;
    for (int j = 0; j < 60; ++j) name.push_back(static_cast<char16_t>(u'a' + (i * 7 + j * 13) % 23));
    names.push_back(name);
  }
  const CommonPattern found = FindCommonPattern(names, std::chrono::milliseconds(0));
  EXPECT_TRUE(found.timedOut);
  EXPECT_FALSE(found.tokens.empty());
}

class ChangeText : public ::testing::Test {
 protected:
  // Must run before ComputeChangeText, which reads the selection filled here. The files all go
  // into the fixture's one folder.
  void Select(const std::vector<std::string>& names) {
    std::vector<std::u16string> paths;
    for (const std::string& name : names) {
      dir.File(name, name);
      paths.push_back(Utf8ToUtf16(dir.PathOf(name)));
    }
    AddPaths(selection, paths);
  }
  // The new names the command gives the selection, by old name.
  std::map<std::string, std::string> NewNames(const RenameCommand& command) {
    // Nothing is renamed on disk: the new names are read from the preview's own list. The map is
    // keyed by bare name, so equal names in two folders would overwrite each other.
    const SelectionPreview preview = PreviewSelection(command, selection, {});
    std::map<std::string, std::string> names;
    for (const auto& [key, folder] : preview.list->folders()) {
      for (const RenameFile& entry : folder->listing) {
        // A file the command does not match is reported as "-", so it shows up in the comparison
        // instead of silently dropping out of the map.
        if (!entry.excluded) names[Utf16ToUtf8(entry.name)] = Utf16ToUtf8(entry.matched ? entry.newName.view() : u"-");
      }
    }
    return names;
  }

  TempFolder dir;
  RenameList selection{RenameListRules::Classic()};
};

TEST_F(ChangeText, aCommonPrefixIsReplaced) {
  Select({"IMG_001.jpg", "IMG_002.jpg"});
  // The zeros shared by 001 and 002 belong to the common text, so the mark covers only the last
  // digit. Replacing "IMG_00" by "Holiday_" therefore gives "Holiday_1.jpg", not
  // "Holiday_001.jpg".
  const ChangeTextData data = ComputeChangeText(selection);
  EXPECT_EQ(data.patternText, u"IMG_00*.jpg");
  EXPECT_EQ(data.items, (std::vector<ChangeTextItem>{{u"IMG_00", false}, {u"*", true}, {u".jpg", false}}));
  const RenameCommand command = BuildChangeTextCommand(data, {u"Holiday_", u"*", u".jpg"});
  // The shared ".jpg" is in an edit box, so the command has to be free to change it.
  EXPECT_TRUE(command.allowExtensionChanges);
  EXPECT_TRUE(command.name.empty());
  EXPECT_EQ(NewNames(command),
            (std::map<std::string, std::string>{{"IMG_001.jpg", "Holiday_1.jpg"}, {"IMG_002.jpg", "Holiday_2.jpg"}}));
}

TEST_F(ChangeText, namesWithNothingInCommonTakeAPrefixAndKeepTheirExtensions) {
  Select({"a.txt", "b.doc"});
  const ChangeTextData data = ComputeChangeText(selection);
  EXPECT_EQ(data.extensionPart, u".*");
  // The differing extensions become a mark of their own after the suffix box, so typed text lands
  // before the extension and the command needs no leave to change it.
  EXPECT_EQ(data.items, (std::vector<ChangeTextItem>{{u"", false}, {u"*", true}, {u"", false}, {u".*", true}}));
  const RenameCommand command = BuildChangeTextCommand(data, {u"new_", u"*", u"", u".*"});
  EXPECT_FALSE(command.allowExtensionChanges);
  EXPECT_EQ(NewNames(command), (std::map<std::string, std::string>{{"a.txt", "new_a.txt"}, {"b.doc", "new_b.doc"}}));
}

TEST_F(ChangeText, oneFileIsOneBoxWithItsWholeName) {
  Select({"notes.final.txt"});
  const ChangeTextData data = ComputeChangeText(selection);
  // With one name nothing differs: there are no marks, and no empty boxes are added at the ends.
  EXPECT_EQ(data.items, (std::vector<ChangeTextItem>{{u"notes.final.txt", false}}));
  EXPECT_EQ(NewNames(BuildChangeTextCommand(data, {u"notes.txt"})),
            (std::map<std::string, std::string>{{"notes.final.txt", "notes.txt"}}));
}

TEST_F(ChangeText, aNameWithoutExtensionLeavesTheExtensionInTheBoxes) {
  Select({"README", "notes.txt"});
  const ChangeTextData data = ComputeChangeText(selection);
  EXPECT_EQ(data.extensionPart, u"");
  // Without an extension part the row ends in the empty suffix box, not in a ".*" mark.
  EXPECT_EQ(data.items.back(), (ChangeTextItem{u"", false}));
}

TEST_F(ChangeText, patternCharactersInNamesAreMatchedAsThemselves) {
  Select({"a#1*.txt", "a#2*.txt"});
  const ChangeTextData data = ComputeChangeText(selection);
  // Literal "#" and "*" are escaped with a backslash; the one bare "*" is the wildcard that takes
  // the 1 or the 2.
  EXPECT_EQ(data.patternText, u"a\\#*\\*.txt");
  EXPECT_EQ(NewNames(BuildChangeTextCommand(data, {u"b", u"*", u"_.txt"})),
            (std::map<std::string, std::string>{{"a#1*.txt", "b1_.txt"}, {"a#2*.txt", "b2_.txt"}}));
}

TEST(ChangeTextValidity, textsThatNamesCannotHoldAreRefused) {
  EXPECT_TRUE(ChangeTextIsValid(u"Holiday_"));
  // Angle brackets are not refused outright: "<1>" passes, while an unknown word in brackets or a
  // stray ">" does not.
  EXPECT_TRUE(ChangeTextIsValid(u"<1>_"));
  EXPECT_FALSE(ChangeTextIsValid(u"a/b"));
  EXPECT_FALSE(ChangeTextIsValid(u"<nonsense>"));
  EXPECT_FALSE(ChangeTextIsValid(u"a>b"));
}

}  // namespace
}  // namespace velorin

namespace velorin {
namespace {

std::vector<std::int32_t> Widths(const std::vector<BoxPlace>& places) {
  std::vector<std::int32_t> widths;
  for (const BoxPlace& place : places) widths.push_back(place.width);
  return widths;
}

TEST(BoxRow, aRowThatFitsIsCentred) {
  // An edit box gets 26 more than its text width and a mark 6 more: 50 becomes 76 and 8 becomes
  // 14. The empty box would be 26 but is raised to the minimum of 30.
  const std::vector<BoxPlace> places = LayOutRow({{50, false}, {8, true}, {0, false}}, 300);
  // 76 + 14 + 30 = 120 wide, so it starts at (300 - 120) / 2.
  EXPECT_EQ(places, (std::vector<BoxPlace>{{90, 76}, {166, 14}, {180, 30}}));
}

TEST(BoxRow, theWidestBoxesGiveWayFirst) {
  struct Case {
    std::vector<RowBox> boxes;
    std::int32_t available;
    std::vector<std::int32_t> widths;
  };
  // In the second case 126 + 126 is 51 too wide; half of that rounded up is 26, so both end at 100
  // and one unit stays unused. In the third, 226 first drops to 126, then the remaining 102 is
  // split, 51 each, giving 75.
  const Case cases[] = {
      // 226 + 14 + 76 = 316 > 200: the widest goes down by the 116 missing.
      {{{200, false}, {8, true}, {50, false}}, 200, {110, 14, 76}},
      // Two widest share what is missing, rounded up.
      {{{100, false}, {100, false}}, 201, {100, 100}},
      // Down to the next width, then both down together.
      {{{200, false}, {100, false}}, 150, {75, 75}},
      // Nothing goes below the narrowest box, even when the row does not fit.
      {{{10, false}, {10, false}, {10, false}}, 40, {30, 30, 30}},
      {{{100, false}, {100, false}, {100, false}}, 40, {30, 30, 30}},
  };
  for (const Case& c : cases) {
    const std::vector<BoxPlace> places = LayOutRow(c.boxes, c.available);
    EXPECT_EQ(Widths(places), c.widths) << c.available;
    // A row too wide for the space starts at 0 and runs over on the right; centring 90 in 40 would
    // give a negative start.
    EXPECT_EQ(places.front().left, 0) << c.available;
  }
}

}  // namespace
}  // namespace velorin
