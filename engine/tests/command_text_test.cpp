/*
 * Checks the text form of a rename command in both directions, with the clipboard wrapping around
 * it. WriteCommandText leaves out what the reader can restore, and ReadCommandText puts empty
 * Literals back between the parts and rebuilds the pattern from them. A command may therefore come
 * back with more parts than it was written from. An older text form is read too, but its pattern
 * and parts are taken as they stand.
 */
#include <gtest/gtest.h>

#include "engine/command_text.h"
#include "engine/pattern_matcher.h"

namespace velorin {
namespace {

NamePart Lit(const char16_t* text) { return NamePart::Literal(text); }

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A refused text is
// recorded as a failure, and the caller still gets whatever command was left.
RenameCommand Read(std::u16string_view text) {
  RenameCommand command;
  EXPECT_TRUE(ReadCommandText(text, command)) << std::u16string(text).size();
  return command;
}

// For texts that may be refused: it returns the outcome and records no failure.
bool Reads(std::u16string_view text) {
  RenameCommand command;
  return ReadCommandText(text, command);
}

TEST(CommandText, RenumberExample) {
  RenameCommand command;
  command.name = u"Renumber";
  command.pattern = u"*#*";
  NamePart number = NamePart::Number();
  number.zeros = ZerosMode::Pad;
  number.width = 3;
  number.offset = 10;
  command.parts = {NamePart::Wild(), number, NamePart::Wild()};
  // E with a quoted extension says that extension changes are not allowed. The pattern has no dot,
  // so the extension is written empty.
  EXPECT_EQ(WriteCommandText(command), u"'Renumber' E '' {*} {# +0(3) +10} {*}");
  EXPECT_EQ(ClipboardCommandText(command), u"<<< 'Renumber' E '' {*} {# +0(3) +10} {*} >>>");

  const RenameCommand back = Read(ExtractCommandText(ClipboardCommandText(command), true));
  EXPECT_EQ(back.name, u"Renumber");
  EXPECT_FALSE(back.allowExtensionChanges);
  EXPECT_EQ(back.pattern, u"*#*");
  // Three parts come back as seven, with an empty Literal before, between and after them. The real
  // parts therefore stand at the odd indexes 1, 3 and 5.
  ASSERT_EQ(back.parts.size(), 7u);
  EXPECT_EQ(back.parts[1].kind, NamePartKind::Wild);
  EXPECT_EQ(back.parts[3].zeros, ZerosMode::Pad);
  EXPECT_EQ(back.parts[3].width, 3);
  EXPECT_EQ(back.parts[3].offset, 10);
  EXPECT_EQ(back.parts[5].kind, NamePartKind::Wild);
  for (size_t i : {0u, 2u, 4u, 6u}) EXPECT_EQ(back.parts[i], Lit(u""));
}

// The extension of the pattern goes behind E and returns to the end of the pattern on reading. The
// width was never set, so +0(4) shows the default of a Number.
TEST(CommandText, HolidayExample) {
  RenameCommand command;
  command.pattern = u"IMG_#.jpg";
  NamePart prefix = Lit(u"IMG_");
  prefix.unchanged = false;
  prefix.newText = u"Holiday_";
  NamePart number = NamePart::Number();
  number.zeros = ZerosMode::Pad;
  // An unchanged empty Literal is not written, yet the reader restores it, so the part count is
  // three again.
  command.parts = {prefix, number, Lit(u"")};
  EXPECT_EQ(WriteCommandText(command), u"E '.jpg' {'IMG_' 'Holiday_'} {# +0(4)}");
  const RenameCommand back = Read(WriteCommandText(command));
  EXPECT_EQ(back.pattern, u"IMG_#.jpg");
  ASSERT_EQ(back.parts.size(), 3u);
  EXPECT_EQ(back.parts[0].newText, u"Holiday_");
  EXPECT_EQ(back.parts[1].width, 4);
}

// A quote inside a string gets a backslash and an ampersand becomes an entity, and reading undoes
// both.
TEST(CommandText, EscapesExample) {
  RenameCommand command;
  command.allowExtensionChanges = true;
  NamePart literal = Lit(u"Tom's & Jerry");
  literal.unchanged = false;
  literal.newText = u"T&J";
  // At least two characters, with no fixed length, is written as two question marks and a star.
  NamePart wild = NamePart::Wild(2, false);
  wild.truncate = true;
  wild.width = 8;
  wild.caseChange = CaseChange::Upper;
  wild.find = u"_";
  wild.replace = u" ";
  command.parts = {literal, wild};
  EXPECT_EQ(WriteCommandText(command), u"{'Tom\\'s &amp; Jerry' 'T&amp;J'} {??* X8 U '_' ' '}");
  const RenameCommand back = Read(WriteCommandText(command));
  EXPECT_EQ(back.parts[0].text, u"Tom's & Jerry");
  EXPECT_EQ(back.parts[0].newText, u"T&J");
  EXPECT_EQ(back.parts[1].minChars, 2);
  EXPECT_EQ(back.parts[1].width, 8);
  EXPECT_EQ(back.pattern, u"Tom's & Jerry??*");
}

// A cleared part drops its other changes. The offset 7 and the padding of the number are not
// written, so they come back as defaults.
TEST(CommandText, ClearedPartsWriteOnlyX) {
  NamePart number = NamePart::Number();
  number.offset = 7;
  number.zeros = ZerosMode::Pad;
  number.clear = true;
  NamePart wild = NamePart::Wild();
  ClearPart(wild);
  RenameCommand command;
  command.allowExtensionChanges = true;
  command.parts = {number, wild};
  EXPECT_EQ(WriteCommandText(command), u"{# X} {* X}");
  const RenameCommand back = Read(u"{# X}");
  EXPECT_TRUE(back.parts[1].clear);
  EXPECT_EQ(back.parts[1].zeros, ZerosMode::Keep);
  EXPECT_EQ(back.parts[1].offset, 0);
}

TEST(CommandText, ReaderAcceptsAndRefuses) {
  struct Case {
    const char* label;
    const char16_t* text;
    bool reads;
  };
  // After a sign, 0 is a zeros mode and not the start of an offset, so +05 and -05 are refused. A
  // name or an extension alone is no command, because at least one part must follow. In the
  // escaped quote case the backslash takes the closing quote, and the string never ends.
  const Case cases[] = {
      {"+0 must be followed by (", u"{# +05}", false},
      {"-0 then 5 is no continuation", u"{# -05}", false},
      {"name only", u"'x'", false},
      {"extension only", u"E ''", false},
      {"empty text", u"", false},
      {"unterminated part", u"{*", false},
      {"unterminated string", u"{'abc}", false},
      {"escaped quote runs off the end", u"{'abc\\'}", false},
      {"junk between parts", u"{*} x {*}", false},
      {"unknown part", u"{%}", false},
      {"empty part", u"{}", false},
      {"cleared number takes nothing more", u"{# X +1}", false},
      {"spaces inside parts", u"{ #  +0( 3 )  -2 }", true},
      {"double-quoted extension", u"E \".jpg\" {*}", true},
      {"double-quoted new text", u"{'a' \"b\\\"c\"}", true},
      {"older form", u"\"n\" \"*.txt\" T F { wld 8 F F x }", true},
      {"older form missing brace", u"\"n\" \"*\" T F wld 8 F F x }", false},
      {"older form unknown keyword", u"\"n\" \"*\" T F { foo }", false},
      {"older form fixed wild of no chars", u"\"n\" \"\" T T { wild 8 F '' '' x 0 T }", false},
      {"leading spaces", u"   {*}", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Reads(c.text), c.reads) << c.label;
}

TEST(CommandText, SpacesInsideAPart) {
  // Index 1 is the Number, since the reader puts an empty Literal in front of it.
  const RenameCommand command = Read(u"{ #  +0( 3 )  -2 }");
  EXPECT_EQ(command.parts[1].zeros, ZerosMode::Pad);
  EXPECT_EQ(command.parts[1].width, 3);
  EXPECT_EQ(command.parts[1].offset, -2);
}

TEST(CommandText, OlderForm) {
  // A num holds its width and, further on, the sign and the offset as separate words. A wild holds
  // width, truncation, find text, replacement, case letter, least number of characters and whether
  // the length is fixed.
  const RenameCommand command =
      Read(u"\"Old\" \"IMG_#.jpg\" T F { lit \"IMG_\" \"Pic_\" F , num 4 F + 5 , wild 10 T \"a\" \"b\" u 2 T }");
  EXPECT_EQ(command.name, u"Old");
  EXPECT_EQ(command.pattern, u"IMG_#.jpg");  // taken as it stands
  EXPECT_FALSE(command.allowExtensionChanges);
  ASSERT_EQ(command.parts.size(), 3u);  // not normalised
  EXPECT_EQ(command.parts[0].newText, u"Pic_");
  EXPECT_FALSE(command.parts[0].unchanged);
  EXPECT_EQ(command.parts[1].zeros, ZerosMode::Pad);
  EXPECT_EQ(command.parts[1].offset, 5);
  EXPECT_TRUE(command.parts[2].truncate);
  EXPECT_EQ(command.parts[2].find, u"a");
  EXPECT_EQ(command.parts[2].caseChange, CaseChange::Upper);
  EXPECT_EQ(command.parts[2].minChars, 2);
  EXPECT_TRUE(command.parts[2].fixedLength);

  // The short wld form has no find and replace texts. Its second flag stands for finding a space
  // and replacing it with nothing.
  const RenameCommand wld = Read(u"\"\" \"*\" T T { wld 8 F T l }");
  EXPECT_EQ(wld.parts[0].find, u" ");
  EXPECT_EQ(wld.parts[0].replace, u"");
  EXPECT_EQ(wld.parts[0].caseChange, CaseChange::Lower);
}

// The backslash belongs to the pattern, not to the Literal. The part holds a plain a#, which is
// written without an escape, and the reader adds the backslash again when it rebuilds the pattern.
TEST(CommandText, EscapedHashSurvives) {
  RenameCommand command;
  command.allowExtensionChanges = true;
  command.parts = PartsFromTokens(TokenizePattern(u"a\\#*", true, false));
  NormaliseParts(command.parts);
  command.pattern = u"a\\#*";
  const std::u16string text = WriteCommandText(command);
  EXPECT_EQ(text, u"{'a#'} {*}");
  EXPECT_EQ(Read(text).pattern, u"a\\#*");
}

TEST(CommandText, LiteralsWithPatternCharactersKeepTheirMeaning) {
  // Names here may hold "*" and "?": a Literal «*» must stay literal in the rebuilt pattern.
  const RenameCommand command = Read(u"{'*'} {#}");
  EXPECT_EQ(command.pattern, u"\\*#");
  // An unescaped star would also match x12, so the second check shows that the escape works in
  // matching and not just in the text.
  PatternMatcher matcher(CaseRules::Classic());
  matcher.allowExtensionChanges = true;
  matcher.SetPattern(command.pattern);
  EXPECT_TRUE(matcher.PatternMatches(u"*12"));
  EXPECT_FALSE(matcher.PatternMatches(u"x12"));
}

TEST(CommandText, ExtensionPatternRoundTripsWhenPartsHoldADot) {
  // Without extension changes a Literal «a.b» and no extension filter must stay so;
  // taking the extension from the last dot would turn the pattern into «a.b.b».
  const RenameCommand command = Read(u"E '' {'a.b'}");
  EXPECT_EQ(command.pattern, u"a.b");
  EXPECT_EQ(WriteCommandText(command), u"E '' {'a.b'}");
  EXPECT_EQ(Read(WriteCommandText(command)), command);
}

// The quoted text has no E before it, so it is a name and not an extension. The one empty Literal
// must be written here although such parts are otherwise left out, because the reader refuses a
// name without parts.
TEST(CommandText, CommandOfPlaceholdersStillReadsBack) {
  const RenameCommand command = Read(u" '.pg' {''}");
  EXPECT_EQ(WriteCommandText(command), u"'.pg' {''}");
  EXPECT_EQ(Read(WriteCommandText(command)), command);
}

// An empty Literal with new text is an insertion. It must be written, or the inserted text would
// be lost.
TEST(CommandText, InsertionLiteralIsWrittenWithEmptyText) {
  const RenameCommand command = Read(u"{'' 'new'} {*}");
  EXPECT_EQ(command.parts[0].newText, u"new");
  EXPECT_FALSE(command.parts[0].unchanged);
  EXPECT_EQ(WriteCommandText(command), u"{'' 'new'} {*}");
}

TEST(CommandText, ReadingThenWritingIsStable) {
  // The mix covers empty and cleared parts, escapes, and numbers far beyond 64 bits or with a
  // negative width. Such numbers must settle on values that survive another round.
  const char16_t* texts[] = {
      u"'Renumber' E '' {*} {# +0(3) +10} {*}",
      u"E '.jpg' {'IMG_' 'Holiday_'} {# +0(4)}",
      u"{'Tom\\'s &amp; Jerry' 'T&amp;J'} {??* X8 U '_' ' '}",
      u"{'a'} {''} {*} {'' ''} {# -0 -3} {? X} {* T} {*  E}",
      u"'&quot;q&quot;' {'\\\\'}",
      u"{# +99999999999999999999999} {# -99999999999999999999999} {* X99999999999}",
      u"{# +0(-99999999999)}",
  };
  for (const char16_t* text : texts) {
    const RenameCommand first = Read(text);
    // The commands are compared, not the texts, because the first reading may tidy the spelling.
    const RenameCommand second = Read(WriteCommandText(first));
    EXPECT_EQ(second, first) << std::u16string(text).size();
  }
}

// The flag says whether the markers are required: without them hello gives nothing or comes back
// whole. Markers in the wrong order give nothing in either case that is tried with the flag off.
// Line breaks are removed but spaces stay.
TEST(ExtractCommandText, Cases) {
  EXPECT_EQ(ExtractCommandText(u"hello", true), u"");
  EXPECT_EQ(ExtractCommandText(u"hello", false), u"hello");
  EXPECT_EQ(ExtractCommandText(u">>> <<< {*}", false), u"");
  EXPECT_EQ(ExtractCommandText(u"<<<>>>", false), u"");
  EXPECT_EQ(ExtractCommandText(u"x <<< {*}\r\n >>> y", true), u" {*} ");
  EXPECT_EQ(ExtractCommandText(u"{*}\n", false), u"{*}");
  // Extraction does not check the syntax. The unfinished part is handed on, and the reader refuses
  // it.
  const std::u16string broken = ExtractCommandText(u"<<< {* >>>", true);
  EXPECT_FALSE(broken.empty());
  EXPECT_FALSE(Reads(broken));
}

}  // namespace
}  // namespace velorin
