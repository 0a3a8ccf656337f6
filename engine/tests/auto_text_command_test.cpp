/*
 * Pins down the auto text language: which new texts are refused and with what message, how a
 * single command is parsed, what numbers, sizes and dates expand to, and how a text is split into
 * items for editing. Most tests are tables run in a loop, and a failing row prints its label or
 * text. Commands are parsed at the position just after their "<", and the tests that need case
 * rules share one fixed set.
 */
#include <gtest/gtest.h>

#include "engine/auto_text_command.h"
#include "engine/auto_text_items.h"
#include "engine/engine_strings.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// A named locale instead of the user's, so that the results do not change with the settings of the
// machine.
const CaseRules kRules = CaseRules::ForLocale("C.UTF-8");

struct CheckCase {
  const char* label;
  const char16_t* newText;
  int message;  // 0: fine
};

// A command with wrong content gets its own kind's message, such as 5037 for dates or 5039 for
// numbers, while one that is good up to a missing ">" mostly gets 5038. Sizes and name parts
// differ: "<s:k" stays 5036 and "<n:1" stays 5158.
TEST(CheckNewText, Table) {
  // Some rows mark limits: part 260 is accepted and 261 refused, and a number takes its step
  // before its width, so "<0,5:2>" passes and "<1:3,2>" does not.
  const CheckCase cases[] = {
      {"plain text", u"Holiday 2024", 0},
      {"empty", u"", 0},
      {"every valid command",
       u"<1><0,5:2><3f><1,2:3F><d><D:yyyy-mm-dd><c:hour><p><s><s:k><s:6a><S:B><s:12>"
       u"<f><F><mp3:Title><MP3:trackno><n:1><N:260>",
       0},
      {"slash", u"a/b", 5032},
      {"colon", u"a:b", 5032},
      {"quote", u"a\"b", 5032},
      {"backslash", u"a\\b", 5032},
      {"stray close", u"a>b", 5033},
      {"lone open at end", u"a<", 5034},
      {"unknown letter", u"<x>", 5034},
      {"a<b<x> reports the first", u"a<b<x>", 5034},
      {"date wrong char", u"<dx>", 5037},
      {"date empty format", u"<d:>", 5037},
      {"date letter at end", u"<d", 5037},
      {"date format without close", u"<d:yyyy", 5038},
      {"date format cut by <", u"<d:yyyy<1>", 5038},
      {"size bad unit", u"<s:x>", 5036},
      {"size letter without close", u"<s:k", 5036},
      {"size junk after unit", u"<s:kb>", 5036},
      {"size wrong char", u"<sz>", 5036},
      {"folder junk", u"<fx>", 5035},
      {"folder at end", u"<f", 5038},
      {"mp3 no colon", u"<mp3>", 5046},
      {"mp3 wrong prefix", u"<mpx:title>", 5046},
      {"mp3 empty name", u"<mp3:>", 5046},
      {"mp3 unknown", u"<mp3:genre>", 5047},
      {"mp3 no close", u"<mp3:title", 5038},
      {"name part no digits", u"<n:>", 5158},
      {"name part too far", u"<n:261>", 5158},
      {"name part no colon", u"<n1>", 5158},
      {"name part no close", u"<n:1", 5158},
      {"number no step digits", u"<1,>", 5039},
      {"number no width digits", u"<1:>", 5039},
      {"number junk", u"<1x>", 5039},
      {"number order is fixed", u"<1:3,2>", 5039},
      {"number no close", u"<12", 5038},
      {"number cut by <", u"<12<1>", 5038},
      {"slash after command", u"<1>/", 5032},
      {"close after command", u"<1>>", 5033},
  };
  for (const CheckCase& c : cases) {
    const std::optional<AutoTextError> error = CheckNewText(c.newText, kRules);
    EXPECT_EQ(error ? error->message : 0, c.message) << c.label;
    if (error) {
      EXPECT_FALSE(error->text.empty()) << c.label;
    }
  }
}

// The tag is quoted as typed, with its capital, though tags are looked up without regard to case.
// Messages without such a detail are the plain engine string.
TEST(CheckNewText, MessagesCarryTheirTexts) {
  const auto unknown = CheckNewText(u"x<mp3:Genre>", kRules);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->text, u"Unknown MP3 tag 'Genre'.");
  const auto stray = CheckNewText(u"<q>", kRules);
  ASSERT_TRUE(stray);
  EXPECT_EQ(stray->text, EngineString(5034));
  EXPECT_EQ(EngineString(5032), u"Filenames can not contain any of the following characters:\n\\ / : * ? \" < > |");
}

TEST(CheckNewText, NulIsRefusedBecauseFileCallsWouldCutTheNameThere) {
  // The length is given because the literal alone would end at its zero and leave just "a", which
  // is a valid name.
  const std::u16string text(u"a\0b", 3);
  const auto error = CheckNewText(text, kRules);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, 5032);
}

// A replace text is not auto text, so even the well-formed "<1>" is refused. A stray ">" gives the
// general 5032 here, where CheckNewText answers 5033.
TEST(CheckReplaceText, RefusesAngleBracketsAndNameCharacters) {
  EXPECT_FALSE(CheckReplaceText(u"plain-text_ok"));
  for (std::u16string text : {u"<1>", u"a>b", u"a/b", u"a|b", u"a?b", u"a*b", u"a:b", u"a\"b", u"a\\b"}) {
    const auto error = CheckReplaceText(text);
    ASSERT_TRUE(error) << Utf16ToUtf8(text);
    EXPECT_EQ(error->message, 5032);
  }
}

// `end` is where a caller goes on reading. In "<1>abc" it is 3, just after the ">"; in "<1<2>" it
// is 2, the next "<", so a faulty command does not swallow the good one behind it. Without either
// it is the length of the text.
TEST(ParseAutoTextCommand, EndsAfterCloseOrBeforeNextOpen) {
  struct Case {
    const char16_t* text;
    size_t position;
    size_t end;
  } cases[] = {{u"<1>abc", 1, 3}, {u"<1<2>", 1, 2}, {u"<12", 1, 3}, {u"<", 1, 1}, {u"<<1>", 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ParseAutoTextCommand(c.text, c.position, kRules).end, c.end) << Utf16ToUtf8(c.text);
  }
}

// Start and step are kept as digits, not converted, which lets AutoNumberText count beyond 64
// bits.
TEST(ParseAutoTextCommand, ReadsFields) {
  auto number = ParseAutoTextCommand(u"<10,2:3f>", 1, kRules).command;
  ASSERT_TRUE(number);
  EXPECT_EQ(number->kind, AutoTextCommandKind::Number);
  EXPECT_EQ(number->start, u"10");
  EXPECT_EQ(number->step, u"2");
  EXPECT_EQ(number->width, 3);
  EXPECT_TRUE(number->perFolder);

  // A width too large for any integer type is still a valid command: it is held at the maximum
  // instead of overflowing or being refused.
  auto wide = ParseAutoTextCommand(u"<1:99999999999999999999>", 1, kRules).command;
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->width, kMaxNumberWidth);

  auto tag = ParseAutoTextCommand(u"<MP3:ArTiSt>", 1, kRules).command;
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->tagSlot, 4);
  EXPECT_EQ(tag->tagName, u"ArTiSt");

  // Without a format of its own a time command gets the one that "yyyymmdd" converts to.
  auto time = ParseAutoTextCommand(u"<P>", 1, kRules).command;
  ASSERT_TRUE(time);
  EXPECT_EQ(time->kind, AutoTextCommandKind::PhotoTime);
  EXPECT_EQ(time->timeFormat, u"%Y%m%d");
}

// The longest word wins at each place: "timehms" is not read as "time" with a rest, and "mmmm"
// becomes "mmm" followed by a single "m". Words count in lower case only, so "YYYY" stays text.
// Characters a name cannot hold are dropped, and so is "%", which would otherwise start a
// conversion in the result.
TEST(ConvertDateFormat, Table) {
  struct Case {
    const char16_t* format;
    const char16_t* expected;
  } cases[] = {
      {u"yyyymmdd", u"%Y%m%d"},
      {u"yyyy-mm-dd hour.min", u"%Y-%m-%d %H.%M"},
      {u"d.m.yy", u"%#d.%#m.%y"},
      {u"yyyy_mm_dd", u"%Y_%m_%d"},
      {u"yyyy/mm/dd", u"%Y%m%d"},
      {u"YYYY", u"YYYY"},
      {u"timehms time sec", u"%H%M%S %H%M %S"},
      {u"month mmm day ddd", u"%B %b %A %a"},
      {u"100%", u"100"},
      {u"a\"*:<>?\\|b", u"ab"},
      {u"mmmm", u"%b%#m"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertDateFormat(c.format), c.expected) << Utf16ToUtf8(c.format);
}

// Sizes round up to whole units: 1500 / 1024 is about 1.46 and gives 2, while an exact 1024 gives
// 1 and 0 stays 0. Only the automatic unit adds a letter, and the width counts digits without it,
// so width 6 gives the seven characters "000002K". The largest size shows that rounding must not
// add to the size first, as that sum would pass 64 bits.
TEST(SizeText, Table) {
  struct Case {
    const char* label;
    std::uint64_t size;
    SizeUnit unit;
    std::int32_t width;
    const char16_t* expected;
  } cases[] = {
      {"bytes", 1500, SizeUnit::Bytes, 0, u"1500"},
      {"kilobytes round up", 1500, SizeUnit::Kilobytes, 0, u"2"},
      {"auto kilobytes", 1500, SizeUnit::Automatic, 0, u"2K"},
      {"auto padded", 1500, SizeUnit::Automatic, 6, u"000002K"},
      {"auto bytes", 1023, SizeUnit::Automatic, 0, u"1023B"},
      {"auto megabytes", 1048576, SizeUnit::Automatic, 0, u"1M"},
      {"auto gigabytes", 1073741824, SizeUnit::Automatic, 0, u"1G"},
      {"exact kilobyte", 1024, SizeUnit::Kilobytes, 0, u"1"},
      {"zero", 0, SizeUnit::Gigabytes, 0, u"0"},
      {"megabytes round up", 1048577, SizeUnit::Megabytes, 0, u"2"},
      {"largest size does not wrap", UINT64_MAX, SizeUnit::Gigabytes, 0, u"17179869184"},
  };
  for (const auto& c : cases) EXPECT_EQ(SizeText(c.size, c.unit, c.width), c.expected) << c.label;
}

// The folder comes with its closing slash, which must not count as an empty last component. The
// root has no name to give.
TEST(FolderNameOf, LastComponent) {
  EXPECT_EQ(FolderNameOf(u"/home/ann/Photos/"), u"Photos");
  EXPECT_EQ(FolderNameOf(u"/srv/"), u"srv");
  EXPECT_EQ(FolderNameOf(u"/"), u"");
  EXPECT_EQ(FolderNameOf(u""), u"");
}

// Parts count from 1, and the empty Literals at both ends take no number, so "IMG" is part 1
// although it is the second capture. Number 0 and numbers past the last part give an empty text.
TEST(NamePartText, CountsPartsButNotEmptyLiterals) {
  const NamePart empty = NamePart::Literal(u"");
  const NamePart wild = NamePart::Wild();
  const NamePart literal = NamePart::Literal(u"_");
  const NamePart number = NamePart::Number();
  const Capture captures[] = {{&empty, u""}, {&wild, u"IMG"}, {&literal, u"_"}, {&number, u"0042"}, {&empty, u""}};
  EXPECT_EQ(NamePartText(captures, 1), u"IMG");
  EXPECT_EQ(NamePartText(captures, 2), u"_");
  EXPECT_EQ(NamePartText(captures, 3), u"0042");
  EXPECT_EQ(NamePartText(captures, 0), u"");
  EXPECT_EQ(NamePartText(captures, 9), u"");
}

// The value is the start plus the index times the step, padded to the width: 1 + 3 * 2 = 7 gives
// "007". A missing step counts as 1, so "<1>" at index 99 gives 100. The last rows go past the
// 64-bit range, where the sum must carry on in decimal digits without wrapping.
TEST(AutoNumberText, Table) {
  // The parsed command is dereferenced unchecked, so this helper is for valid commands only.
  const auto command = [](const char16_t* text) { return *ParseAutoTextCommand(text, 1, kRules).command; };
  EXPECT_EQ(AutoNumberText(command(u"<1,2:3>"), 0), u"001");
  EXPECT_EQ(AutoNumberText(command(u"<1,2:3>"), 3), u"007");
  EXPECT_EQ(AutoNumberText(command(u"<0,5:2>"), 2), u"10");
  EXPECT_EQ(AutoNumberText(command(u"<1>"), 99), u"100");
  EXPECT_EQ(AutoNumberText(command(u"<9223372036854775807>"), 1), u"9223372036854775808");
  EXPECT_EQ(AutoNumberText(command(u"<1234567890123456789012345>"), 0), u"1234567890123456789012345");
  EXPECT_EQ(AutoNumberText(command(u"<1234567890123456789012345,10>"), 3), u"1234567890123456789012375");
}

// A "<" that no digit follows does not end the search, as "a<b<2>" shows; a digit outside brackets
// does not count, and a "<" at the very end has no next character to look at.
TEST(UsesAutoNumber, LooksForADigitAfterAnOpenBracket) {
  EXPECT_TRUE(UsesAutoNumber(u"IMG_<1:3>"));
  EXPECT_TRUE(UsesAutoNumber(u"a<b<2>"));
  EXPECT_FALSE(UsesAutoNumber(u"<d:yyyy> 1"));
  EXPECT_FALSE(UsesAutoNumber(u"x<"));
}

// What a new text reads from inside the files decides whether a preview reads them all
// ahead: a tag or photo date missed here would still be read, one file at a time; one
// seen where expansion reads nothing would open files for nothing.
TEST(ContentReadBy, ReadsCommandsAsExpansionDoes) {
  struct Case {
    std::u16string_view text;
    FileContentUse use;
  };
  // The uses of several commands add up, and a faulty command adds nothing. In "<<mp3:title>" the
  // first "<" is faulty but ends before the second, so the tag still counts. File times and sizes
  // need the file's attributes only, not its content.
  const Case cases[] = {
      {u"plain text", {}},
      {u"<f>_<n:1>_<1:3>", {}},
      {u"<d:yyyy>", {.attributes = true}},
      {u"x<C>", {.attributes = true}},
      {u"<s:k>_<f>", {.attributes = true}},
      {u"<s", {}},  // faulty: no size is read
      {u"<p:yyyy>_<S>", {.photoTime = true, .attributes = true}},
      {u"<mp3:title>", {.tags = true}},
      {u"x<MP3:Artist>y", {.tags = true}},
      {u"<p>", {.photoTime = true}},
      {u"<P:yyyy-mm-dd>", {.photoTime = true}},
      {u"<p:yyyy> <mp3:album>", {.tags = true, .photoTime = true}},
      {u"<mp3:nosuchtag>", {}},
      {u"<mp3:title", {}},  // without its ">", faulty
      {u"<<mp3:title>", {.tags = true}},
      {u"mp3:title> p>", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContentReadBy(c.text, kRules), c.use) << Utf16ToUtf8(c.text);
  }
}

// A slash in a tag would turn one name into a path, so it becomes an underscore; a zero would cut
// the name short, so it is dropped.
TEST(NameSafeTagValue, SlashesAndNulsNeverReachAName) {
  EXPECT_EQ(NameSafeTagValue(u"AC/DC"), u"AC_DC");
  EXPECT_EQ(NameSafeTagValue(u"03/12"), u"03_12");
  EXPECT_EQ(NameSafeTagValue(std::u16string(u"a\0b\0", 4)), u"ab");
  EXPECT_EQ(NameSafeTagValue(u"../../etc"), u"..\u005F..\u005Fetc");
}

// A command item runs from the last "<" before a ">" up to that ">", so in "a<b<x>" the first
// bracket stays with the plain text. Here only the brackets decide: "<x>" is split off although no
// such command exists.
TEST(SplitAutoText, Table) {
  struct Case {
    const char* label;
    const char16_t* text;
    std::vector<std::u16string> items;
  } cases[] = {
      {"plain only", u"Holiday", {u"Holiday"}},
      {"commands and text", u"IMG_<1:3>_<d>.x", {u"IMG_", u"<1:3>", u"_", u"<d>", u".x"}},
      {"later < replaces earlier", u"a<b<x>", {u"a<b", u"<x>"}},
      {"stray > is plain", u"a>b<1>", {u"a>b", u"<1>"}},
      {"unclosed tail", u"<1>x<d", {u"<1>", u"x<d"}},
      {"empty", u"", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::u16string> texts;
    for (const AutoTextItem& item : SplitAutoText(c.text)) texts.push_back(item.text);
    EXPECT_EQ(texts, c.items) << c.label;
    // Joining must give back the text exactly, faulty parts included, or opening a text in an item
    // editor would already change it.
    EXPECT_EQ(JoinAutoText(SplitAutoText(c.text)), c.text) << c.label;
  }
}

// The kind comes from parsing the item's text: the three time commands share one kind, and
// whatever is no complete, known command, such as "<x>" or "<d", counts as plain text.
TEST(AutoTextItem, KindsAndNames) {
  struct Case {
    const char16_t* text;
    AutoTextItemKind kind;
    const char16_t* name;
  } cases[] = {
      {u"<1,2:3f>", AutoTextItemKind::AutoNumber, u"Auto Number"},
      {u"<D:yyyy>", AutoTextItemKind::FileTime, u"File Time"},
      {u"<c>", AutoTextItemKind::FileTime, u"File Time"},
      {u"<p>", AutoTextItemKind::FileTime, u"File Time"},
      {u"<s:a>", AutoTextItemKind::FileSize, u"File Size"},
      {u"<f>", AutoTextItemKind::FolderName, u"Folder Name"},
      {u"<Mp3:title>", AutoTextItemKind::Mp3Tag, u"MP3 Tag"},
      {u"<n:2>", AutoTextItemKind::NamePart, u"Name Part"},
      {u"<x>", AutoTextItemKind::PlainText, u"Plain Text"},
      {u"a<b", AutoTextItemKind::PlainText, u"Plain Text"},
      {u"<d", AutoTextItemKind::PlainText, u"Plain Text"},
  };
  for (const auto& c : cases) {
    const AutoTextItem item{c.text};
    EXPECT_EQ(item.kind(), c.kind) << Utf16ToUtf8(c.text);
    EXPECT_EQ(AutoTextItemKindName(item.kind()), c.name) << Utf16ToUtf8(c.text);
  }
}

}  // namespace
}  // namespace velorin
