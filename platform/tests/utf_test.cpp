/*
 * Checks conversion between UTF-8 and UTF-16, above all that arbitrary bytes survive the way there
 * and back. A byte that is not part of valid UTF-8 becomes the lone surrogate 0xDC00 plus the
 * byte, and turns into that byte again on the way back. Fixed cases pin down the escapes, and
 * random strings test the round trip.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/utf.h"

namespace velorin {
namespace {

TEST(Utf, ValidTextConvertsBothWays) {
  const std::string utf8 = "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\xB7.jpg";  // Café € 📷
  const std::u16string utf16 = u"Caf\u00E9 \u20AC \U0001F4F7.jpg";
  EXPECT_EQ(Utf8ToUtf16(utf8), utf16);
  EXPECT_EQ(Utf16ToUtf8(utf16), utf8);
}

TEST(Utf, InvalidBytesBecomeEscapesAndComeBack) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u16string expected;
  };
  // Byte E9 becomes DC00 + E9 = DCE9. The bytes ED B2 80 would decode to DC80, which is itself the
  // escape of byte 80, so each of the three is escaped; otherwise they would come back as one
  // byte.
  const Case cases[] = {
      {"latin1 byte", "caf\xE9", u"caf\xDCE9"},
      {"lone continuation", "\x80", u"\xDC80"},
      {"truncated sequence", "a\xE2\x82", u"a\xDCE2\xDC82"},
      {"overlong slash", "\xC0\xAF", u"\xDCC0\xDCAF"},
      {"encoded surrogate", "\xED\xB2\x80", u"\xDCED\xDCB2\xDC80"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToUtf16(c.bytes), c.expected);
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(c.bytes)), c.bytes);
  }
}

TEST(Utf, RandomByteStringsRoundTrip) {
  // The fixed seed gives the same strings on each run, so a reported round can be repeated.
  std::mt19937 random(20261213);
  // Bytes biased towards UTF-8 lead and continuation bytes, so that valid, broken and
  // escape-looking sequences all occur often.
  const unsigned char alphabet[] = {'a',  '.',  0x00, 0x7F, 0x80, 0xBF, 0xC2, 0xDF, 0xE0,
                                    0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0xB2, 0x9F, 0xA0};
  for (int round = 0; round < 20000; ++round) {
    std::string bytes(random() % 24, '\0');
    for (char& b : bytes) {
      // About a third of the bytes are arbitrary and the rest come from the alphabet.
      b = static_cast<char>(random() % 3 == 0 ? random() % 256 : alphabet[random() % sizeof alphabet]);
    }
    ASSERT_EQ(Utf16ToUtf8(Utf8ToUtf16(bytes)), bytes) << "round " << round;
  }
}

TEST(Utf, LoneSurrogateFromTypedTextIsNotDropped) {
  // D800 is no escape, so it is written in the three-byte form ED A0 80. The literals are split
  // because a hex escape would take the following b as one more digit.
  const std::string bytes = Utf16ToUtf8(
      u"a\xD800"
      u"b");
  EXPECT_EQ(bytes,
            "a\xED\xA0\x80"
            "b");
}

TEST(Utf, AppendKeepsWhatTheBufferHeld) {
  std::string out = "G ";
  AppendUtf8(out, u"ab\u00E9c\xDCE9");  // an ASCII run, then the rest
  EXPECT_EQ(out,
            "G ab\xC3\xA9"
            "c\xE9");
  AppendUtf8(out, u"");
  AppendUtf8(out, u"/x");
  EXPECT_EQ(out,
            "G ab\xC3\xA9"
            "c\xE9/x");
}

}  // namespace
}  // namespace velorin
