/*
 * Checks the selectors behind the rename types by the names they produce. ChangeTextSelector,
 * ChangeNumberSelector and AutoTextSelector each build a pattern with matching parts, while the
 * advanced form is edited step by step through ResetAdvanced, EditAdvancedPattern and
 * SetAdvancedExtensionChanges. Preview runs a selector on one name: the matcher decides whether
 * the name fits, then NewNameFor builds the new name from the parts. Other tests look at the parts
 * directly, because their number and order are what callers index into.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/name_change.h"
#include "engine/pattern_matcher.h"
#include "engine/rename_types.h"
#include "engine/tests/fake_auto_text_source.h"
#include "platform/utf.h"

namespace velorin {
namespace {

const CaseRules kRules = CaseRules::ForLocale("C.UTF-8");

// The new name a selector gives one file, as the preview computes it; none when the
// selector does not match the name.
std::optional<std::u16string> Preview(const Selector& selector, std::u16string_view name, std::int64_t listIndex = 0) {
  PatternMatcher matcher(kRules);
  // The matcher and NewNameFor are given the same flag, since both must agree on whether the
  // extension belongs to the part of the name being worked on.
  matcher.allowExtensionChanges = selector.allowExtensionChanges;
  matcher.SetPattern(selector.pattern);
  // No match is kept apart from a match that changes nothing, which returns the name as it was.
  if (!matcher.PatternMatches(name)) return std::nullopt;
  FakeAutoTextSource source;
  source.listIndex = listIndex;
  // NewNameFor needs somewhere to report missing data; these tests look at the name alone.
  ExpansionFlags flags;
  const AutoTextRules rules{kRules, TimeLocale::Classic()};
  return NewNameFor(name, selector.parts, selector.allowExtensionChanges, source, rules, flags);
}

struct TypeCase {
  const char* label;
  Selector selector;
  const char16_t* name;
  // An empty string is a real result and differs from none: replacing "README" with nothing
  // matches and gives an empty name.
  std::optional<std::u16string> expected;  // none: not matched
};

TEST(RenameTypes, Examples) {
  const auto none = std::nullopt;
  // The leading wild part takes as little as it can, so the first occurrence is the one changed:
  // "aXbXc" becomes "a-bXc" and "disc2 track07" becomes "disc3 track07". Numbers stop at zero and
  // keep their digits, so 003 less 5 gives 000. Number and auto text selectors leave the extension
  // out, which is why "file.mp3" has no number to find and why ".profile", being all extension,
  // gets its new text in front of the dot.
  const TypeCase cases[] = {
      {"text: first occurrence only", ChangeTextSelector(u"x", u"-"), u"aXbXc", u"a-bXc"},
      {"text: replacement as typed", ChangeTextSelector(u"a", u"b"), u"banana.txt", u"bbnana.txt"},
      {"text: match ignores case", ChangeTextSelector(u"a", u"b"), u"BANANA", u"BbNANA"},
      {"text: not contained", ChangeTextSelector(u"q", u"b"), u"banana.txt", none},
      {"text: hash is literal", ChangeTextSelector(u"#", u"No."), u"track#1.mp3", u"trackNo.1.mp3"},
      {"text: hash is not a digit", ChangeTextSelector(u"#", u"No."), u"track1.mp3", none},
      {"text: extension is part of the name", ChangeTextSelector(u".txt", u".md"), u"notes.txt", u"notes.md"},
      {"text: empty find adds in front", ChangeTextSelector(u"", u"new "), u"a.txt", u"new a.txt"},
      {"text: both empty change nothing", ChangeTextSelector(u"", u""), u"a.txt", u"a.txt"},
      {"text: replace is auto text", ChangeTextSelector(u"IMG", u"<1:3>"), u"IMG_7.jpg", u"001_7.jpg"},
      {"text: star in find is literal", ChangeTextSelector(u"*", u"x"), u"a*b", u"axb"},
      {"text: star in find needs a star", ChangeTextSelector(u"*", u"x"), u"ab", none},
      {"number: first run only", ChangeNumberSelector(ZerosMode::Keep, 4, 1), u"disc2 track07.mp3",
       u"disc3 track07.mp3"},
      {"number: grows", ChangeNumberSelector(ZerosMode::Keep, 4, 1), u"file9.txt", u"file10.txt"},
      {"number: extension digits never looked at", ChangeNumberSelector(ZerosMode::Keep, 4, 1), u"file.mp3", none},
      {"number: date year", ChangeNumberSelector(ZerosMode::Keep, 4, 1), u"2024-05-01 report.doc",
       u"2025-05-01 report.doc"},
      {"number: below zero", ChangeNumberSelector(ZerosMode::Keep, 4, -5), u"a003", u"a000"},
      {"number: pad", ChangeNumberSelector(ZerosMode::Pad, 4, 0), u"img7.jpg", u"img0007.jpg"},
      {"number: strip", ChangeNumberSelector(ZerosMode::Strip, 4, 0), u"img0042.jpg", u"img42.jpg"},
      {"number: 25 digits stay", ChangeNumberSelector(ZerosMode::Keep, 4, 0), u"id1234567890123456789012345.bin",
       u"id1234567890123456789012345.bin"},
      {"auto: add to start", AutoTextSelector(u"<1:3>_", AutoTextPosition::AddToStart), u"IMG_0001.JPG",
       u"001_IMG_0001.JPG"},
      {"auto: replace name", AutoTextSelector(u"Holiday ", AutoTextPosition::ReplaceName), u"IMG_0001.JPG",
       u"Holiday .JPG"},
      {"auto: add to end", AutoTextSelector(u" <s>", AutoTextPosition::AddToEnd), u"notes.txt", u"notes 0.txt"},
      {"auto: add to end, empty text", AutoTextSelector(u"", AutoTextPosition::AddToEnd), u"notes.txt", u"notes.txt"},
      {"auto: add to start, empty text", AutoTextSelector(u"", AutoTextPosition::AddToStart), u"notes.txt",
       u"notes.txt"},
      {"auto: replace with nothing", AutoTextSelector(u"", AutoTextPosition::ReplaceName), u"IMG.JPG", u".JPG"},
      {"auto: replace without extension", AutoTextSelector(u"", AutoTextPosition::ReplaceName), u"README", u""},
      {"auto: dot file keeps its extension", AutoTextSelector(u"x", AutoTextPosition::AddToStart), u".profile",
       u"x.profile"},
  };
  for (const TypeCase& c : cases) {
    const std::optional<std::u16string> got = Preview(c.selector, c.name);
    // Ends the test on a mismatch, which also guarantees that expected holds a value when it is
    // read below.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.label;
    if (got) {
      EXPECT_EQ(Utf16ToUtf8(*got), Utf16ToUtf8(*c.expected)) << c.label;
    }
  }
}

// In <1,2:3> the numbering starts at 1, goes up by 2 and is written with 3 digits. List index 3
// therefore gives 1 + 2 * 3 = 7, written 007.
TEST(RenameTypes, AutoTextNumbersEachFile) {
  const Selector selector = AutoTextSelector(u"<1,2:3>-", AutoTextPosition::AddToStart);
  EXPECT_EQ(Preview(selector, u"a.jpg", 0), u"001-a.jpg");
  EXPECT_EQ(Preview(selector, u"b.jpg", 3), u"007-b.jpg");
}

TEST(RenameTypes, SimpleSelectorsHaveTheirFixedShape) {
  const Selector text = ChangeTextSelector(u"a#b", u"x");
  // The # is escaped so that it stands for itself and not for a run of digits.
  EXPECT_EQ(text.pattern, u"*a\\#b*");
  EXPECT_TRUE(text.allowExtensionChanges);
  ASSERT_EQ(text.parts.size(), 3u);
  EXPECT_EQ(text.parts[0], NamePart::Wild());
  EXPECT_EQ(text.parts[1].kind, NamePartKind::Literal);
  EXPECT_EQ(text.parts[1].text, u"a#b");
  EXPECT_EQ(text.parts[1].newText, u"x");
  EXPECT_FALSE(text.parts[1].unchanged);
  EXPECT_EQ(text.parts[2], NamePart::Wild());
  // With nothing to find there is no literal to put between two stars, so a single star matches
  // any name and the new text goes in front.
  EXPECT_EQ(ChangeTextSelector(u"", u"x").pattern, u"*");

  const Selector number = ChangeNumberSelector(ZerosMode::Pad, 6, -3);
  EXPECT_EQ(number.pattern, u"*#*");
  EXPECT_FALSE(number.allowExtensionChanges);
  ASSERT_EQ(number.parts.size(), 3u);
  EXPECT_EQ(number.parts[1].kind, NamePartKind::Number);
  EXPECT_EQ(number.parts[1].zeros, ZerosMode::Pad);
  EXPECT_EQ(number.parts[1].width, 6);
  EXPECT_EQ(number.parts[1].offset, -3);
  EXPECT_FALSE(number.parts[1].clear);

  // The pattern is one star, yet there are three parts: an empty literal on each side of the wild
  // gives added text a place to go. Adding to the end fills the last one and leaves the name
  // itself alone. As extension changes are off, that text lands before the extension.
  const Selector end = AutoTextSelector(u"<d>", AutoTextPosition::AddToEnd);
  EXPECT_EQ(end.pattern, u"*");
  EXPECT_FALSE(end.allowExtensionChanges);
  ASSERT_EQ(end.parts.size(), 3u);
  EXPECT_TRUE(end.parts[0].unchanged);
  EXPECT_TRUE(end.parts[0].newText.empty());
  EXPECT_TRUE(IsUnchanged(end.parts[1]));
  EXPECT_EQ(end.parts[2].newText, u"<d>");
  EXPECT_FALSE(end.parts[2].unchanged);

  // Replacing puts the text in the front literal and clears the wild, so the old name drops out
  // and the literal at the end has nothing to do.
  const Selector replace = AutoTextSelector(u"<d>", AutoTextPosition::ReplaceName);
  EXPECT_EQ(replace.parts[0].newText, u"<d>");
  EXPECT_TRUE(IsCleared(replace.parts[1]));
  EXPECT_TRUE(replace.parts[2].unchanged);
}

TEST(AdvancedType, ResetGivesStarWithExtensionChanges) {
  // Starts from a number selector so that the pattern, the parts and the extension flag all differ
  // from what the reset must give.
  Selector form = ChangeNumberSelector(ZerosMode::Pad, 6, 1);
  ResetAdvanced(form, kRules);
  EXPECT_EQ(form.pattern, u"*");
  EXPECT_TRUE(form.allowExtensionChanges);
  const NameParts expected = {NamePart::Literal(u""), NamePart::Wild(), NamePart::Literal(u"")};
  EXPECT_EQ(form.parts, expected);
  EXPECT_EQ(Preview(form, u"a.txt"), u"a.txt");
}

TEST(AdvancedType, EditingKeepsChangesWhileTheShapeFits) {
  Selector form;
  ResetAdvanced(form, kRules);
  EditAdvancedPattern(form, u"IMG_#*", kRules);
  // An empty literal is placed between the number and the wild and again at the end, so literals
  // and other parts alternate and the number sits at index 1.
  ASSERT_EQ(form.parts.size(), 5u);  // "IMG_", number, "", wild, ""
  form.parts[1].offset = 10;
  form.parts[1].zeros = ZerosMode::Pad;
  form.parts[1].width = 5;
  // 12 plus 10 is 22, padded to 5 digits. The literal is unchanged, so the name keeps its own
  // "img_" although the pattern says "IMG_".
  EXPECT_EQ(Preview(form, u"img_12.jpg"), u"img_00022.jpg");

  // The same shape written differently keeps the change.
  EditAdvancedPattern(form, u"img_#*", kRules);
  // The literals differ in case alone, which the case rules treat as the same shape.
  EXPECT_EQ(form.parts[1].offset, 10);
  // A different shape without force starts afresh.
  EditAdvancedPattern(form, u"IMG_#-*", kRules);
  // The "-" now stands where the empty literal was, so the parts no longer line up and the number
  // is back at its default offset.
  EXPECT_EQ(form.parts[1].offset, 0);
  EXPECT_EQ(Preview(form, u"IMG_12-x.jpg"), u"IMG_12-x.jpg");
}

TEST(AdvancedType, TogglingExtensionChangesForcesTheLeadingChanges) {
  Selector form;
  ResetAdvanced(form, kRules);
  form.allowExtensionChanges = false;
  EditAdvancedPattern(form, u"#*.jpg", kRules);
  // While extension changes are off, the ".jpg" of the pattern does not appear among the parts,
  // and the last literal is empty.
  ASSERT_EQ(form.parts.size(), 5u);  // "", number, "", wild, ""
  form.parts[1].offset = 1;
  EXPECT_EQ(Preview(form, u"7 a.jpg"), u"8 a.jpg");
  // With extension changes the ".jpg" of the pattern becomes parts of its own; the
  // leading number keeps its change although the whole shape changed.
  SetAdvancedExtensionChanges(form, true, kRules);
  EXPECT_TRUE(form.allowExtensionChanges);
  // The count is 5 before and after the switch, so it is the text of the last literal, now ".jpg"
  // instead of empty, that shows the parts were made anew.
  ASSERT_EQ(form.parts.size(), 5u);
  EXPECT_EQ(form.parts[4].text, u".jpg");
  EXPECT_EQ(form.parts[1].kind, NamePartKind::Number);
  EXPECT_EQ(form.parts[1].offset, 1);
  // The new ".jpg" literal starts out unchanged, so the name comes out the same as before the
  // switch.
  EXPECT_EQ(Preview(form, u"7 a.jpg"), u"8 a.jpg");
}

}  // namespace
}  // namespace velorin
