/*
 * Checks how single pieces of a file name are changed and how the pieces are joined into a new
 * name. The number, wild text and whole-name cases are mostly tables: a loop turns each row into
 * its input, compares the result and prints the row's label on failure. The last test states no
 * expected names: it builds each name by two routes, over the same rules and one fake source, and
 * compares both the text and the flags.
 */
#include <gtest/gtest.h>

#include "engine/decimal_text.h"
#include "engine/name_change.h"
#include "engine/pattern_matcher.h"
#include "engine/tests/fake_auto_text_source.h"
#include "platform/utf.h"

namespace velorin {
namespace {

const CaseRules kRules = CaseRules::ForLocale("C.UTF-8");

// Width matters only for Pad: Keep and Strip rows also carry 4, yet expect three digits for 007
// and two for a stripped 0042.
NamePart NumberPart(ZerosMode zeros, std::int64_t offset, std::int32_t width = 4) {
  NamePart part = NamePart::Number();
  part.zeros = zeros;
  part.offset = offset;
  part.width = width;
  return part;
}

struct NumberCase {
  const char* label;
  const char16_t* captured;
  ZerosMode zeros;
  std::int32_t width;
  std::int64_t offset;
  const char16_t* expected;
};

TEST(ChangeNumber, Table) {
  const std::int64_t kMax = INT64_MAX;
  // Keep takes its minimum length from the captured digits, so 005 - 10 stops at 0 and is written
  // 000, while 9 + 1 grows to two digits. The largest offset gives 10223372036854775806, above
  // INT64_MAX but below 2^64, so a signed 64-bit sum would overflow. 18446744073709551616 is 2^64
  // itself and does not fit in 64 bits even before the offset is applied.
  const NumberCase cases[] = {
      {"keep +1", u"007", ZerosMode::Keep, 4, 1, u"008"},
      {"keep grows past its digits", u"099", ZerosMode::Keep, 4, 1, u"100"},
      {"keep single digit grows", u"9", ZerosMode::Keep, 4, 1, u"10"},
      {"keep negative stops at zero", u"005", ZerosMode::Keep, 4, -10, u"000"},
      {"keep offset 0 stays", u"0042", ZerosMode::Keep, 4, 0, u"0042"},
      {"pad to 4", u"7", ZerosMode::Pad, 4, 0, u"0007"},
      {"pad never shortens", u"12345", ZerosMode::Pad, 4, 0, u"12345"},
      {"pad 2 drops zeros", u"0042", ZerosMode::Pad, 2, 0, u"42"},
      {"pad 6", u"0042", ZerosMode::Pad, 6, 0, u"000042"},
      {"pad negative width is one digit", u"05", ZerosMode::Pad, -3, 0, u"5"},
      {"strip", u"0042", ZerosMode::Strip, 4, 0, u"42"},
      {"strip zero", u"000", ZerosMode::Strip, 4, 0, u"0"},
      {"below zero gives 0", u"3", ZerosMode::Keep, 4, -5, u"0"},
      {"largest offset on 18 digits", u"999999999999999999", ZerosMode::Strip, 4, kMax, u"10223372036854775806"},
      {"most negative offset", u"12", ZerosMode::Keep, 4, INT64_MIN, u"00"},
      {"25 digits keep offset 0", u"1234567890123456789012345", ZerosMode::Keep, 4, 0, u"1234567890123456789012345"},
      {"25 digits carry", u"9999999999999999999999999", ZerosMode::Keep, 4, 1, u"10000000000000000000000000"},
      {"25 digits with zeros keep count", u"0000000000000000000000099", ZerosMode::Keep, 4, 1,
       u"0000000000000000000000100"},
      {"25 digits minus borrows", u"1000000000000000000000000", ZerosMode::Strip, 4, -1, u"999999999999999999999999"},
      {"25 digits below zero", u"0000000000000000000000005", ZerosMode::Strip, 4, -6, u"0"},
      {"20 digits minus offset beyond 64 bits", u"18446744073709551616", ZerosMode::Strip, 4, -kMax,
       u"9223372036854775809"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(ChangeNumber(c.captured, NumberPart(c.zeros, c.offset, c.width)), c.expected) << c.label;
  }
}

TEST(ChangeNumber, ClearedGivesNothing) {
  // Offset 5 and width 6 would turn 123 into 000128, so the empty result shows that clear wins
  // over both.
  NamePart part = NumberPart(ZerosMode::Pad, 5, 6);
  part.clear = true;
  EXPECT_EQ(ChangeNumber(u"123", part), u"");
}

TEST(ChangeNumber, LongRunsAgreeWithShortRunsAcrossTheBoundary) {
  // 18 digits take the 64-bit path, 19 and more the decimal one; a leading zero moves
  // the same value across the boundary.
  const std::u16string digits = u"123456789012345678";
  // The first offset outweighs the value, so both paths must stop at zero. INT64_MAX takes the sum
  // to 9346828825867121485, past the signed 64-bit range.
  for (std::int64_t offset : {std::int64_t{-200000000000000000}, std::int64_t{-1}, std::int64_t{0}, std::int64_t{1},
                              std::int64_t{INT64_MAX}}) {
    // Strip is needed: Keep would write 18 digits on one side and 19 on the other for the same
    // value.
    const NamePart part = NumberPart(ZerosMode::Strip, offset);
    EXPECT_EQ(ChangeNumber(digits, part), ChangeNumber(u"0" + digits, part)) << offset;
  }
}

TEST(ChangeNumber, RunOf260DigitsIsPaddedToTheFormatLimit) {
  // The run has 260 digits but the result has 259, so Keep follows the captured length only up to
  // that limit.
  const std::u16string run = std::u16string(259, u'0') + u"1";
  const std::u16string changed = ChangeNumber(run, NumberPart(ZerosMode::Keep, 1));
  EXPECT_EQ(changed, std::u16string(258, u'0') + u"2");
}

TEST(DecimalText, MultiplyAdd) {
  // The third argument multiplies the second, not the first: 99999999999999999999 + 3 * 4 =
  // 100000000000000000011.
  EXPECT_EQ(MultiplyAddDecimal(u"99999999999999999999", u"3", 4), u"100000000000000000011");
  EXPECT_EQ(MultiplyAddDecimal(u"0", u"0", 7), u"0");
  EXPECT_EQ(MultiplyAddDecimal(u"1", u"18446744073709551615", 2), u"36893488147419103231");
  // A negative factor subtracts nothing: 5 + 2 * -3 would be -1, but 5 comes back.
  EXPECT_EQ(MultiplyAddDecimal(u"5", u"2", -3), u"5");
}

struct WildCase {
  const char* label;
  const char16_t* captured;
  const char16_t* find;
  const char16_t* replace;
  bool truncate;
  // Has an effect only with truncate set: other rows carry 8 and still expect longer results, such
  // as the 14 characters of MyHolidayPhoto.
  std::int32_t width;
  CaseChange caseChange;
  const char16_t* expected;
};

TEST(ChangeWild, Table) {
  // The case change comes after replacing: Hello with l to L, cut to three, is HeL and then hel,
  // while lowering first would leave heL. Title also raises a letter after an apostrophe, hyphen
  // or digit. Camel drops spaces and tabs but keeps the hyphen. ExpandCamel puts a space before a
  // capital only when a letter precedes it, so x2Y stays whole.
  const WildCase cases[] = {
      {"replace pairs", u"aaaa", u"aa", u"b", false, 8, CaseChange::None, u"bb"},
      {"replacement not rescanned", u"aaaa", u"a", u"aa", false, 8, CaseChange::None, u"aaaaaaaa"},
      {"find is exact about case", u"aAaA", u"a", u"-", false, 8, CaseChange::None, u"-A-A"},
      {"empty find keeps text", u"abc", u"", u"x", false, 8, CaseChange::None, u"abc"},
      {"truncate then case", u"Hello", u"l", u"L", true, 3, CaseChange::Lower, u"hel"},
      {"truncate to nothing", u"Hello", u"", u"", true, 0, CaseChange::Upper, u""},
      {"negative width counts as 0", u"Hello", u"", u"", true, -4, CaseChange::None, u""},
      {"short text stays whole", u"Hi", u"", u"", true, 5, CaseChange::None, u"Hi"},
      {"upper", u"straße 1", u"", u"", false, 8, CaseChange::Upper, u"STRAßE 1"},
      {"lower", u"ÉTÉ Photo", u"", u"", false, 8, CaseChange::Lower, u"été photo"},
      {"title", u"o'neil mcDONALD 2nd", u"", u"", false, 8, CaseChange::Title, u"O'Neil Mcdonald 2Nd"},
      {"title hyphen", u"jean-luc picard", u"", u"", false, 8, CaseChange::Title, u"Jean-Luc Picard"},
      {"camel hyphen", u"jean-luc picard", u"", u"", false, 8, CaseChange::Camel, u"Jean-LucPicard"},
      {"camel spaces", u"my holiday photo", u"", u"", false, 8, CaseChange::Camel, u"MyHolidayPhoto"},
      {"camel tab", u"my\tholiday", u"", u"", false, 8, CaseChange::Camel, u"MyHoliday"},
      {"expand camel", u"MyHolidayPhoto", u"", u"", false, 8, CaseChange::ExpandCamel, u"My Holiday Photo"},
      {"expand camel capitals", u"ABC", u"", u"", false, 8, CaseChange::ExpandCamel, u"A B C"},
      {"expand camel after digit", u"x2Y", u"", u"", false, 8, CaseChange::ExpandCamel, u"x2Y"},
      {"expand camel run", u"ThisIsABC", u"", u"", false, 8, CaseChange::ExpandCamel, u"This Is A B C"},
      {"expand camel non-ascii", u"étéÉté", u"", u"", false, 8, CaseChange::ExpandCamel, u"été Été"},
  };
  for (const WildCase& c : cases) {
    NamePart part = NamePart::Wild();
    part.find = c.find;
    part.replace = c.replace;
    part.truncate = c.truncate;
    part.width = c.width;
    part.caseChange = c.caseChange;
    EXPECT_EQ(Utf16ToUtf8(ChangeWild(c.captured, part, kRules)), Utf16ToUtf8(c.expected)) << c.label;
  }
}

TEST(ChangeWild, ClassicRulesFoldOnlyAscii) {
  EXPECT_EQ(ChangeCase(u"été", CaseChange::Upper, CaseRules::Classic()), u"éTé");
}

TEST(FindAndReplace, StopsAt260Characters) {
  const std::u16string text(200, u'a');
  // Doubling 200 characters would give 400, so the output is full after 130 replacements.
  const std::u16string out = FindAndReplace(text, u"a", u"bb");
  EXPECT_EQ(out, std::u16string(260, u'b'));
  // A replacement is cut off where the limit falls.
  const std::u16string cut = FindAndReplace(std::u16string(259, u'x') + u"y", u"y", u"123");
  EXPECT_EQ(cut, std::u16string(259, u'x') + u"1");
}

// NewNameFor joins the pieces without copying them; it must give what BuildNewName gives
// for SplitName's captures, flags included, whether or not the split succeeds.
TEST(NewNameFor, AgreesWithBuildNewNameOverSplitName) {
  struct Case {
    const char* label;
    const char16_t* pattern;
    const char16_t* name;
    bool allowExtensionChanges;
    // Runs after tokenising and normalising, so its indexes count the finished parts, not the
    // pattern's characters: *_#* has four characters, yet its row edits p[5]. A plain function
    // pointer accepts only lambdas without captures.
    void (*change)(NameParts&);
  };
  const Case cases[] = {
      {"changed literal with name parts", u"*IMG*", u"IMG_7.jpg", true,
       [](NameParts& p) {
         p[1].unchanged = false;
         p[1].newText = u"<n:3>-<n:1>";
       }},
      {"literal text only", u"*1*", u"photo_000001.jpg", true,
       [](NameParts& p) {
         p[1].unchanged = false;
         p[1].newText = u"";
       }},
      {"missing tag", u"*", u"song.mp3", false,
       [](NameParts& p) {
         p[0].unchanged = false;
         p[0].newText = u"<mp3:Title> ";
       }},
      {"number and wild changes", u"*_#*", u"img_0042 holiday.jpg", false,
       [](NameParts& p) {
         p[3].offset = 5;
         p[5].find = u"a";
         p[5].replace = u"4";
         p[5].caseChange = CaseChange::Upper;
       }},
      {"wild cut short", u"?*", u"abcdef", false,
       [](NameParts& p) {
         p[1].truncate = true;
         p[1].width = 2;
       }},
      {"fixed last wild fits", u"a??", u"abc.txt", false, [](NameParts&) {}},
      {"fixed last wild too short", u"a???", u"abc.txt", false, [](NameParts&) {}},
      {"failed split keeps leading pieces", u"a*z", u"abc", true,
       [](NameParts& p) {
         p[0].unchanged = false;
         p[0].newText = u"[<n:1>]";
       }},
      {"extension set apart", u"*", u"archive.tar.gz", false, [](NameParts&) {}},
  };
  const AutoTextRules rules{kRules, TimeLocale::Classic()};
  for (const Case& c : cases) {
    NameParts parts = PartsFromTokens(TokenizePattern(c.pattern, true, false));
    NormaliseParts(parts);
    c.change(parts);
    // One source answers both routes, but each fills its own flags, so a flag set by one cannot
    // hide that the other missed it.
    FakeAutoTextSource source;
    ExpansionFlags flags;
    const std::u16string made = NewNameFor(c.name, parts, c.allowExtensionChanges, source, rules, flags);

    // NewNameFor gets the whole name, while the expected side takes the extension off first,
    // splits only the base and puts the extension back at the end.
    const NameAndExtension split = SplitExtension(c.name, c.allowExtensionChanges);
    ExpansionFlags expectedFlags;
    // The captures are used whether or not the split succeeded: a*z cannot match abc, and that row
    // compares what both routes make of the failure.
    const std::u16string expected =
        BuildNewName(SplitName(split.base, parts, kRules).captures, source, rules, expectedFlags) +
        std::u16string(split.extension);
    EXPECT_EQ(Utf16ToUtf8(made), Utf16ToUtf8(expected)) << c.label;
    EXPECT_EQ(flags, expectedFlags) << c.label;
  }
}

}  // namespace
}  // namespace velorin
