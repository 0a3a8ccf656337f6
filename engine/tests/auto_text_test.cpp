/*
 * Checks how ExpandText replaces commands in angle brackets with dates, sizes, folder names,
 * running numbers, name parts and MP3 tags. Expand runs it with classic rules over a
 * FakeAutoTextSource whose fields the test has filled, and copies the report flags out on request.
 * The date tests run under a pinned time zone because their expected texts are local times.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/auto_text.h"
#include "engine/tests/fake_auto_text_source.h"
#include "platform/utf.h"
#include "testsupport/zone_scope.h"

namespace velorin {
namespace {

AutoTextRules ClassicRules() { return {CaseRules::Classic(), TimeLocale::Classic()}; }

// The flags start fresh on each call and overwrite flagsOut as a whole, so nothing carries over
// between two expansions in one test.
std::u16string Expand(std::u16string_view text, FakeAutoTextSource& source, ExpansionFlags* flagsOut = nullptr,
                      std::span<const Capture> captures = {}) {
  ExpansionFlags flags;
  std::u16string out = ExpandText(text, source, captures, ClassicRules(), flags);
  if (flagsOut) *flagsOut = flags;
  return out;
}

// Sets a fixed time zone (Central Europe, with summer time) for the test and restores
// the one before.
class FixedTimeZone : public ::testing::Test {
 private:
  // The zone is one hour ahead of UTC, and two hours from the last Sunday of March to the last
  // Sunday of October. As a member it holds from before the test body until the fixture is
  // destroyed.
  testing::ZoneScope zone_{"CET-1CEST,M3.5.0,M10.5.0/3"};
};

// 2024-03-17 08:05:00 UTC, a Sunday: 09:05 in winter time.
const FileTicks kMarch17 = FileTicksFromUnix(1710662700, 0);
// 2024-07-01 22:30:15 UTC: already 2 July, 00:30:15 in summer time.
const FileTicks kJuly1 = FileTicksFromUnix(1719873015, 0);

using DateExpansion = FixedTimeZone;

// The command letter may be in either case, but format words may not: <D> works while YYYY comes
// out as typed. Slashes and the percent sign vanish from the result, so yyyy/mm/dd gives 20240317.
// kJuly1 falls on the next local day, so a result in UTC would show 1 July at 2230 instead of 2
// July at 0030.
TEST_F(DateExpansion, Table) {
  FakeAutoTextSource source;
  source.modified = kMarch17;
  source.created = kJuly1;
  source.photo = kJuly1;
  struct Case {
    const char16_t* text;
    const char16_t* expected;
  } cases[] = {
      {u"<d>", u"20240317"},
      {u"<D>", u"20240317"},
      {u"<d:yyyy-mm-dd hour.min>", u"2024-03-17 09.05"},
      {u"<d:d.m.yy>", u"17.3.24"},
      {u"<d:yyyy_mm_dd>", u"2024_03_17"},
      {u"<d:yyyy/mm/dd>", u"20240317"},
      {u"<D:YYYY>", u"YYYY"},
      {u"<d:month mmm day ddd>", u"March Mar Sunday Sun"},
      {u"<d:timehms>", u"090500"},
      {u"<d:100%>", u"100"},
      {u"<d:///>", u""},
      {u"<c:yyyy-mm-dd time>", u"2024-07-02 0030"},
      {u"<p:timehms>", u"003015"},
      {u"IMG_<d>_<c>", u"IMG_20240317_20240702"},
  };
  // Both sides are compared as UTF-8 so that a failure prints as readable text.
  for (const auto& c : cases)
    EXPECT_EQ(Utf16ToUtf8(Expand(c.text, source)), Utf16ToUtf8(c.expected)) << Utf16ToUtf8(c.text);
}

// The photo time stays unset here. The gap sets its own flag and does not stop the expansion: the
// later <d> still gives its date.
TEST_F(DateExpansion, MissingPhotoTimeAddsNothingAndIsReported) {
  FakeAutoTextSource source;
  source.modified = kMarch17;
  ExpansionFlags flags;
  EXPECT_EQ(Expand(u"a<p>b<d>", source, &flags), u"ab20240317");
  EXPECT_TRUE(flags.missingPhotoTime);
  EXPECT_FALSE(flags.missingTag);
}

// Unlike a missing photo time, a year out of range adds nothing and raises no flag.
TEST_F(DateExpansion, YearsBefore1900GiveNothing) {
  FakeAutoTextSource source;
  source.modified = FileTicksFromUnix(-3786782400, 0);  // 1850-01-01
  ExpansionFlags flags;
  EXPECT_EQ(Expand(u"x<d>y", source, &flags), u"xy");
  EXPECT_EQ(flags, ExpansionFlags{});
}

// A started unit counts as a whole one: 1500 bytes are about 1.5 k and give 2, and a tiny part of
// one M gives 1. In 6a the width pads the digits alone, so the K follows six digits.
TEST(AutoTextExpansion, Sizes) {
  FakeAutoTextSource source;
  source.size = 1500;
  EXPECT_EQ(Expand(u"<s>|<s:k>|<s:a>|<s:6a>|<s:b>|<S:M>", source), u"1500|2|2K|000002K|2|1");
}

// The name is the last component of a path that ends in a slash. The root has no such component,
// so it adds nothing.
TEST(AutoTextExpansion, FolderName) {
  FakeAutoTextSource source;
  EXPECT_EQ(Expand(u"<f>-", source), u"Photos-");
  source.folder = std::u16string(1, u'/');  // a literal here trips a GCC 12 -Wrestrict false alarm
  EXPECT_EQ(Expand(u"<f>-", source), u"-");
}

// The value is start + index * step, padded to the width after the colon. For <1,2:3> at index 3
// that is 1 + 3 * 2 = 7, written 007. Without a step, as in <1>, the count goes up by one.
TEST(AutoTextExpansion, NumbersFollowTheIndexes) {
  struct Case {
    const char16_t* text;
    std::vector<std::u16string> expected;  // for list indexes 0, 1, 2, 3
  } cases[] = {
      {u"<1,2:3>", {u"001", u"003", u"005", u"007"}},
      {u"<0,5:2>", {u"00", u"05", u"10", u"15"}},
      {u"<1>", {u"1", u"2", u"3", u"4"}},
  };
  for (const auto& c : cases) {
    for (size_t i = 0; i < c.expected.size(); ++i) {
      FakeAutoTextSource source;
      source.listIndex = static_cast<std::int64_t>(i);
      EXPECT_EQ(Expand(c.text, source), c.expected[i]) << Utf16ToUtf8(c.text) << " #" << i;
    }
  }
  // With "f" the count is the entry's place within its folder.
  FakeAutoTextSource source;
  // The two indexes differ so that a mix-up shows: 1 + 1 * 2 = 3 within the folder, 1 + 5 * 2 = 11
  // in the list.
  source.listIndex = 5;
  source.folderIndex = 1;
  EXPECT_EQ(Expand(u"<1,2:3f>|<1,2:3>", source), u"003|011");
}

TEST(AutoTextExpansion, NameParts) {
  const NamePart empty = NamePart::Literal(u"");
  const NamePart wild = NamePart::Wild();
  const NamePart number = NamePart::Number();
  // A capture holds a pointer to its part, so the parts are named locals that outlive the
  // expansion. Positions 0 and 9 both give nothing, one for an empty result and one for lying past
  // the end.
  const Capture captures[] = {{&empty, u""}, {&wild, u"IMG_"}, {&number, u"0042"}, {&wild, u"x"}};
  FakeAutoTextSource source;
  ExpansionFlags flags;
  EXPECT_EQ(Expand(u"<n:2>-<n:1>[<n:0>][<n:9>]", source, &flags, captures), u"0042-IMG_[][]");
}

// Names and slots share one index, so the place of the name in kMp3TagNames is the slot to fill.
// An unknown name leaves the tags as they were.
void SetTag(Mp3Tags& tags, std::u16string_view name, std::u16string value) {
  for (size_t slot = 0; slot < kMp3TagNames.size(); ++slot) {
    if (kMp3TagNames[slot] == name) {
      tags.slots[slot] = std::move(value);
      return;
    }
  }
}

// A slash in a tag becomes an underscore and a zero character is dropped. Tag names match in
// either case, and a repaired tag is not reported as missing.
TEST(AutoTextExpansion, Mp3TagsAreMadeSafeForNames) {
  FakeAutoTextSource source;
  SetTag(source.tags, u"artist", u"AC/DC");
  SetTag(source.tags, u"trackno", u"03/12");
  // The length is given because a plain pointer would end the string at the embedded zero, after
  // three characters.
  SetTag(source.tags, u"title", std::u16string(u"Hig\0hway", 8));
  ExpansionFlags flags;
  EXPECT_EQ(Expand(u"<mp3:trackno> <MP3:Artist> - <mp3:Title>", source, &flags), u"03_12 AC_DC - Highway");
  EXPECT_EQ(flags, ExpansionFlags{});
}

// Missing names are listed in the order of the commands and with their typed case, hence Title but
// trackno. The composer tag holds a lone zero character and counts as missing once that is
// dropped.
TEST(AutoTextExpansion, MissingTagsAreNamedAsTyped) {
  FakeAutoTextSource source;
  SetTag(source.tags, u"album", u"Back in Black");
  SetTag(source.tags, u"composer", std::u16string(u"\0", 1));  // nothing left once made safe
  ExpansionFlags flags;
  EXPECT_EQ(Expand(u"<mp3:album>-<mp3:Title>-<mp3:trackno>-<mp3:composer>", source, &flags), u"Back in Black---");
  EXPECT_TRUE(flags.missingTag);
  EXPECT_FALSE(flags.missingPhotoTime);
  EXPECT_EQ(flags.missingTagNames, u"Title, trackno, composer");
}

// A second opening bracket starts over: in a<b<1>c the stretch <b is dropped and <1> still runs.
// An opening bracket that is never closed vanishes as well.
TEST(AutoTextExpansion, FaultyCommandsAddNothing) {
  FakeAutoTextSource source;
  EXPECT_EQ(Expand(u"a<x>b", source), u"ab");
  EXPECT_EQ(Expand(u"a<b<1>c", source), u"a1c");
  EXPECT_EQ(Expand(u"tail<", source), u"tail");
  EXPECT_EQ(Expand(u"<mp3:genre>z", source), u"z");
}

// The limit covers plain text and command output together. After 258 characters <1:5> makes 00001,
// of which the first two zeros fit, and the zz behind it finds no room.
TEST(AutoTextExpansion, OutputStopsAt260Characters) {
  FakeAutoTextSource source;
  EXPECT_EQ(Expand(std::u16string(300, u'a'), source), std::u16string(260, u'a'));
  // A command adds only what still fits.
  EXPECT_EQ(Expand(std::u16string(258, u'a') + u"<1:5>zz", source), std::u16string(258, u'a') + u"00");
  source.size = 123;
  EXPECT_EQ(Expand(std::u16string(260, u'a') + u"<s>", source), std::u16string(260, u'a'));
}

}  // namespace
}  // namespace velorin
