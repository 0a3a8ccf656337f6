/*
 * Pins down the states of a NamePart and the functions that move it between them. A part has a
 * shape, such as a literal's text or a wild's minimum length, and settings that say what to
 * change. The tests make a part, set fields by hand and then check what ClearPart, ResetPart and
 * TakeSettings alter and what they leave. The rest covers writing parts back as pattern text,
 * reading a stored rename type and copying a whole command.
 */
#include <gtest/gtest.h>

#include "engine/rename_command.h"

namespace velorin {
namespace {

const CaseRules kRules = CaseRules::ForLocale("C.UTF-8");

// Removing an empty literal changes nothing, so it ends up unchanged rather than cleared. A
// literal with text becomes a change to an empty new text.
TEST(NamePartState, ClearingLiterals) {
  NamePart empty = NamePart::Literal(u"");
  ClearPart(empty);
  EXPECT_TRUE(empty.unchanged);
  EXPECT_TRUE(IsUnchanged(empty));

  NamePart text = NamePart::Literal(u"abc");
  ClearPart(text);
  EXPECT_FALSE(text.unchanged);
  EXPECT_TRUE(text.newText.empty());
  EXPECT_TRUE(IsCleared(text));
}

// Clearing marks the part and leaves the offset and zeros mode in place. Resetting is what drops
// them, and it also takes the width from 6 back to the default of 4.
TEST(NamePartState, ClearingANumberKeepsItsChangeUntilReset) {
  NamePart number = NamePart::Number();
  number.offset = 5;
  number.zeros = ZerosMode::Pad;
  number.width = 6;
  ClearPart(number);
  EXPECT_TRUE(IsCleared(number));
  EXPECT_EQ(number.offset, 5);
  EXPECT_EQ(number.zeros, ZerosMode::Pad);
  ResetPart(number);
  EXPECT_EQ(number.offset, 0);
  EXPECT_EQ(number.zeros, ZerosMode::Keep);
  EXPECT_EQ(number.width, 4);
  EXPECT_TRUE(IsUnchanged(number));
  EXPECT_FALSE(IsCleared(number));
}

// The find text and case change are set first to show that they have no say in IsCleared once the
// part has been cleared.
TEST(NamePartState, WildClearedWhateverElseItChanges) {
  NamePart wild = NamePart::Wild();
  wild.find = u"x";
  wild.caseChange = CaseChange::Upper;
  EXPECT_FALSE(IsUnchanged(wild));
  EXPECT_FALSE(IsCleared(wild));
  ClearPart(wild);
  EXPECT_TRUE(IsCleared(wild));
  ResetPart(wild);
  EXPECT_TRUE(IsUnchanged(wild));
  EXPECT_EQ(wild.width, 8);
}

TEST(NamePartState, ResetKeepsShape) {
  NamePart literal = NamePart::Literal(u"IMG");
  literal.unchanged = false;
  literal.newText = u"Photo";
  ResetPart(literal);
  EXPECT_TRUE(literal.unchanged);
  // The new text goes back to the literal's own text, not to an empty one, which would mean
  // removal.
  EXPECT_EQ(literal.newText, u"IMG");
  EXPECT_EQ(literal.text, u"IMG");

  NamePart wild = NamePart::Wild(2, true);
  wild.truncate = true;
  wild.width = 3;
  ResetPart(wild);
  EXPECT_EQ(wild, NamePart::Wild(2, true));  // shape kept, width back to 8
}

// Literals pair up when their texts are equal under the case rules, as "aBC" and "Abc" are here.
// The target takes the new text but keeps its own spelling in text. On a mismatch the result is
// false and the target stays as it was.
TEST(TakeSettings, CopiesOnlyBetweenSameShapes) {
  NamePart target = NamePart::Literal(u"aBC");
  NamePart source = NamePart::Literal(u"Abc");
  source.unchanged = false;
  source.newText = u"xyz";
  EXPECT_TRUE(TakeSettings(target, source, kRules));
  EXPECT_FALSE(target.unchanged);
  EXPECT_EQ(target.newText, u"xyz");
  EXPECT_EQ(target.text, u"aBC");

  NamePart other = NamePart::Literal(u"abd");
  EXPECT_FALSE(TakeSettings(other, source, kRules));
  EXPECT_EQ(other, NamePart::Literal(u"abd"));

  NamePart wild = NamePart::Wild(1, true);
  const NamePart before = wild;
  EXPECT_FALSE(TakeSettings(wild, source, kRules));
  EXPECT_EQ(wild, before);

  NamePart changedWild = NamePart::Wild(0, false);
  changedWild.find = u"_";
  changedWild.replace = u" ";
  changedWild.caseChange = CaseChange::Title;
  // Two wilds pair up although one is fixed at one character and the other is open.
  EXPECT_TRUE(TakeSettings(wild, changedWild, kRules));
  EXPECT_EQ(wild.find, u"_");
  EXPECT_EQ(wild.minChars, 1);  // shape fields are never copied
  EXPECT_TRUE(wild.fixedLength);
}

TEST(PartPattern, ShapesAndEscapes) {
  EXPECT_EQ(PartPatternText(NamePart::Wild(2, false)), u"??*");
  EXPECT_EQ(PartPatternText(NamePart::Wild(1, true)), u"?");
  EXPECT_EQ(PartPatternText(NamePart::Number()), u"#");
  EXPECT_EQ(PartPatternText(NamePart::Literal(u"a#1")), u"a#1");
  // The text of a single part is not escaped, but a joined pattern is; otherwise the # of this
  // literal would be read back as a number part.
  EXPECT_EQ(PatternFromParts({NamePart::Literal(u"a#1"), NamePart::Wild()}), u"a\\#1*");
  EXPECT_EQ(PatternFromParts({NamePart::Literal(u"x*?\\y")}), u"x\\*\\?\\\\y");
}

// A value below the range becomes the first type and one above it the last, so a damaged setting
// still gives a usable type.
TEST(RenameTypeSetting, ClampsOutOfRangeValues) {
  EXPECT_EQ(RenameTypeFromSetting(-4), RenameType::ChangeText);
  EXPECT_EQ(RenameTypeFromSetting(2), RenameType::AutoText);
  EXPECT_EQ(RenameTypeFromSetting(17), RenameType::Advanced);
}

TEST(RenameCommandValue, CopiesAreIndependent) {
  RenameCommand a;
  a.name = u"one";
  a.parts = {NamePart::Literal(u"x")};
  RenameCommand b = a;
  b.parts[0].newText = u"changed";
  EXPECT_EQ(a.parts[0].newText, u"x");
  EXPECT_FALSE(a == b);
}

}  // namespace
}  // namespace velorin
