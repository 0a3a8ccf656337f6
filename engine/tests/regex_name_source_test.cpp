/*
 * Exercises renaming by regular expression, from compiling a pattern and replacement to the name
 * made for one file. Create compiles both texts or fills a RegexError. CheckCommand then judges
 * the typed replacement, ContentRead tells which file data its auto text needs, and NewNameOf
 * builds the name from the old name and a FakeAutoTextSource. The tests share two constant rule
 * objects, while sources and fake files are made per test, so no test depends on another's state.
 */
#include <gtest/gtest.h>

#include "engine/regex_name_source.h"
#include "engine/tests/fake_auto_text_source.h"
#include "platform/utf.h"
#include "testsupport/utc_time.h"
#include "testsupport/zone_scope.h"

namespace velorin {
namespace {

const CaseRules kRules = CaseRules::ForLocale("C.UTF-8");
// Must stay below kRules: objects at namespace scope are initialised in order of definition within
// one file, and this one is built from kRules.
const AutoTextRules kAutoText{kRules, TimeLocale::Classic()};

// Reports a failed Create as a test failure with the message, but still returns the null pointer,
// because EXPECT_TRUE doesn't stop the caller.
std::unique_ptr<RegexNameSource> Make(std::u16string_view pattern, std::u16string_view replacement,
                                      RegexOptions options = {}) {
  RegexError error;
  auto source = RegexNameSource::Create(pattern, replacement, options, error);
  EXPECT_TRUE(source) << Utf16ToUtf8(error.message);
  return source;
}

struct RenameCase {
  const char* label;
  const char16_t* pattern;
  const char16_t* replacement;
  RegexOptions options;
  std::u16string name;
  std::u16string expected;
};

// The fake file's values show up in the expected names: listIndex 4 makes <1> give 5, the time
// gives 2024, and the folder name "$1 trip" proves that inserted auto text isn't searched for
// groups.
TEST(RegexNameSource, NewNames) {
  const velorin::testing::ZoneScope zone("UTC");
  FakeAutoTextSource file;
  file.modified = velorin::testing::Utc(2024, 3, 17, 9, 5, 0);
  file.listIndex = 4;
  file.folder = u"/home/ann/$1 trip/";
  // In the row with x* on "axb", the matches are empty before a, then x, then empty before b and
  // at the end, giving -a--b-. With ten groups, $10$1 is j followed by a, not group 1 and a zero.
  // \xDCFF is a lone surrogate standing for a byte that isn't UTF-8: matches happen on either side
  // of it, but none includes it.
  const RenameCase cases[] = {
      {"group", u"(\\d+)", u"[$1]", {}, u"photo_12.jpg", u"photo_[12].jpg"},
      {"first match only", u"\\d", u"#", {}, u"a1b2", u"a#b2"},
      {"global", u"\\d", u"#", {.global = true}, u"a1b2", u"a#b#"},
      {"named group", u"(?<num>\\d+)", u"n${num}", {}, u"x42.txt", u"xn42.txt"},
      {"two-digit group", u"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", u"$10$1", {}, u"abcdefghij", u"ja"},
      {"braced number before a digit", u"(\\d)", u"${1}0", {}, u"a5", u"a50"},
      {"group that took no part", u"(x)?b", u"[$1]", {}, u"ab", u"a[]"},
      {"dollar sign", u"x", u"$$", {}, u"axb", u"a$b"},
      {"ignore case", u"img", u"pic", {.ignoreCase = true}, u"IMG_1.JPG", u"pic_1.JPG"},
      {"case counts without it", u"img", u"pic", {}, u"IMG_1.JPG", u"IMG_1.JPG"},
      {"ignore case beyond ASCII", u"É", u"e", {.ignoreCase = true}, u"café", u"cafe"},
      {"extension included", u"\\.jpeg$", u".jpg", {}, u"a.jpeg", u"a.jpg"},
      {"no match keeps the name", u"zzz", u"y", {}, u"abc", u"abc"},
      {"empty matches as perl", u"x*", u"-", {.global = true}, u"axb", u"-a--b-"},
      {"empty matches around a stray byte", u"x*", u"-", {.global = true}, u"ba\xDCFFn", u"-b-a-\xDCFF-n-"},
      {"a character is one match", u"^.", u"X", {}, u"\U0001F600a", u"Xa"},
      {"name not UTF-8: groups", u"(\\d+)", u"#$1", {}, u"bad\xDCFFname_12.txt", u"bad\xDCFFname_#12.txt"},
      {"name not UTF-8: stray byte kept", u".", u"-", {.global = true}, u"a\xDCFFz", u"-\xDCFF-"},
      {"name not UTF-8: no match across it", u"^(.*)$", u"x", {}, u"a\xDCFFz", u"a\xDCFFz"},
      {"capture holding auto text stays literal", u"^(.*)\\.txt$", u"$1_<1>.txt", {}, u"x<1>.txt", u"x<1>_5.txt"},
      {"auto text in the replacement", u"^IMG_(\\d+)", u"Holiday_<d:yyyy>_$1", {}, u"IMG_1.JPG", u"Holiday_2024_1.JPG"},
      {"auto text is never read as a group", u"^a", u"<f>", {}, u"a.txt", u"$1 trip.txt"},
      {"$ inside auto text is the command's", u"^a", u"<d:yyyy$1>", {}, u"a.txt", u"2024$1.txt"},
      {"name part K is group K", u"^(\\w+)\\.(\\w+)$", u"<n:2>.<n:1>", {}, u"abc.txt", u"txt.abc"},
  };
  for (const RenameCase& c : cases) {
    SCOPED_TRACE(c.label);
    auto source = Make(c.pattern, c.replacement, c.options);
    if (!source) continue;
    EXPECT_EQ(source->CheckCommand(kRules), std::nullopt);
    const NewName made = source->NewNameOf(c.name, file, kAutoText);
    EXPECT_EQ(made.name, c.expected) << Utf16ToUtf8(made.name);
    EXPECT_EQ(made.failure, u"") << Utf16ToUtf8(made.failure);
  }
}

// For faults in the replacement, offset is the index of the $ that starts the bad reference, so
// x$2 gives 1.
struct ErrorCase {
  const char* label;
  const char16_t* pattern;
  const char16_t* replacement;
  bool inReplacement;
  std::size_t offset;
  const char* message;  // part of it
};

// Comparing the whole struct also proves that no other content is asked for. Group references,
// <n:1> and the angle brackets of (?<x>a) need no file content.
TEST(RegexNameSource, ContentReadIsThatOfTheReplacementsAutoText) {
  EXPECT_EQ(Make(u"(\\d+)", u"<mp3:title>_$1")->ContentRead(kRules), (FileContentUse{.tags = true}));
  EXPECT_EQ(Make(u"^IMG", u"<p:yyyy>")->ContentRead(kRules), (FileContentUse{.photoTime = true}));
  EXPECT_EQ(Make(u"(?<x>a)", u"${x}<n:1>$$")->ContentRead(kRules), FileContentUse{});
  EXPECT_EQ(Make(u"(?<x>a)", u"${x}<d>$$")->ContentRead(kRules), (FileContentUse{.attributes = true}));
}

TEST(RegexNameSource, FaultsOfPatternOrReplacement) {
  const ErrorCase cases[] = {
      {"unclosed group", u"(a", u"x", false, 2, "missing closing parenthesis"},
      {"nothing to repeat", u"a**+", u"x", false, 2, "quantifier does not follow a repeatable item"},
      {"group the pattern lacks", u"(a)", u"x$2", true, 1, "no group 2"},
      {"group beyond 99", u"(a)", u"${100}", true, 0, "no group 100"},
      {"unknown name", u"(?<a>x)", u"${b}", true, 0, "no group is named b"},
      {"unclosed brace", u"(a)", u"${1", true, 0, "no closing }"},
      {"lone dollar", u"(a)", u"a$", true, 1, "group number, {name} or $"},
      {"dollar before a letter", u"(a)", u"$x", true, 0, "group number, {name} or $"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.label);
    RegexError error;
    // Calls Create directly, since Make would report the expected failure as an error.
    EXPECT_EQ(RegexNameSource::Create(c.pattern, c.replacement, {}, error), nullptr);
    EXPECT_EQ(error.inReplacement, c.inReplacement);
    EXPECT_EQ(error.offset, c.offset);
    EXPECT_NE(Utf16ToUtf8(error.message).find(c.message), std::string::npos) << Utf16ToUtf8(error.message);
  }
}

// These replacements compile, so Make succeeds; the fault appears when CheckCommand applies the
// rules for typed text.
TEST(RegexNameSource, ReplacementTextFollowsTheRulesOfNewTexts) {
  EXPECT_EQ(Make(u"a", u"b/c")->CheckCommand(kRules)->message, 5032);
  EXPECT_EQ(Make(u"a", u"<q>")->CheckCommand(kRules)->message, 5034);
  EXPECT_EQ(Make(u"a", u"x>")->CheckCommand(kRules)->message, 5033);
  // A group may hold what typed text may not: it comes from a name that exists.
  EXPECT_EQ(Make(u"(a)", u"$1")->CheckCommand(kRules), std::nullopt);
}

TEST(RegexNameSource, RunawayMatchFailsThatFileOnly) {
  FakeAutoTextSource file;
  auto source = Make(u"^(a+)+$", u"x");
  // The final ! keeps $ from matching, and forty a's can be split among the repeats of (a+)+ in
  // 2^39 ways, so a backtracking matcher has to give up at a limit. The name then stays as it was.
  const std::u16string name = std::u16string(40, u'a') + u"!";
  const NewName made = source->NewNameOf(name, file, kAutoText);
  EXPECT_EQ(made.name, name);
  EXPECT_NE(Utf16ToUtf8(made.failure).find("limit"), std::string::npos) << Utf16ToUtf8(made.failure);
  // The source is still usable for the next file.
  EXPECT_EQ(source->NewNameOf(u"aaa", file, kAutoText).name, u"x");
}

TEST(RegexNameSource, AutoTextMissingDataIsReported) {
  FakeAutoTextSource file;
  const NewName made = Make(u"^", u"<p>_")->NewNameOf(u"a.jpg", file, kAutoText);
  EXPECT_TRUE(made.flags.missingPhotoTime);
}

}  // namespace
}  // namespace velorin
