/*
 * Pins the exact bytes that JsonLine writes for texts and file names. For valid UTF-8 the
 * yardstick is nlohmann-json's own dump, applied to fixed cases and to seeded random texts; a name
 * that is not UTF-8 must instead become an object whose base64 "bytes" decode to the original
 * name. Smaller tests cover the base64 writer and the quoting used in plain text rows. The closing
 * fixture tests run the rename and preview commands on a temporary folder, so that the same rules
 * are seen in complete command output.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "cli/exit_codes.h"
#include "cli/json_line.h"
#include "cli/name_text.h"
#include "cli/preview_command.h"
#include "cli/rename_command.h"
#include "cli/tests/cli_output.h"
#include "cli_environment.h"
#include "platform/utf.h"

namespace velorin::cli {
namespace {

std::string NameLine(std::string_view bytes) { return JsonLine().Begin().Key("k").Name(bytes).End().text(); }

// What the earlier writer made of a valid text: nlohmann-json's compact dump.
std::string EarlierLine(const std::string& text) {
  // The nested braces make an object with the one key "k", not an array. The replace handler turns
  // bad bytes into U+FFFD instead of throwing, so this is a usable reference for valid UTF-8 only.
  nlohmann::ordered_json line = {{"k", text}};
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Kept apart from AppendBase64, so a mistake in the writer cannot cancel itself out here. It
// expects only alphabet characters before the padding.
std::string DecodeBase64(std::string_view text) {
  static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    if (c == '=') break;
    bits = bits << 6 | static_cast<std::uint32_t>(kAlphabet.find(c));
    // A byte goes out as soon as 8 bits are waiting. For "Zg==", Z is 25 and g is 32: after both,
    // bits is 25 * 64 + 32 = 1632 and count is 12, so count drops to 4 and 1632 >> 4 = 102, the
    // letter f. The 4 bits left over are padding and are dropped.
    if ((count += 6) >= 8) bytes.push_back(static_cast<char>((bits >> (count -= 8)) & 0xFF));
  }
  return bytes;
}

TEST(JsonLine, EscapesAsJsonAsks) {
  struct Case {
    const char* label;
    // A std::string rather than a char pointer, since one case has a NUL inside the text and
    // passes its length of 3 explicitly.
    std::string text;
    std::string written;  // between the quotes
  };
  const Case cases[] = {
      {"plain", "photo.jpg", "photo.jpg"},
      {"quote and backslash", "a\"b\\c", "a\\\"b\\\\c"},
      {"short escapes", "\b\f\n\r\t", "\\b\\f\\n\\r\\t"},
      {"other control characters", std::string("\x01\x1f\0", 3), "\\u0001\\u001f\\u0000"},
      {"DEL and slash stay", "\x7f/", "\x7f/"},
      {"UTF-8 stays", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(NameLine(c.text), "{\"k\":\"" + c.written + "\"}\n");
    // Ties the reference writer to the hand-written strings, which gives the random comparisons
    // below a firm footing.
    EXPECT_EQ(NameLine(c.text), EarlierLine(c.text));
  }
}

TEST(JsonLine, ValidTextsComeOutByteForByteAsBefore) {
  // With a fixed seed mt19937 gives the same numbers on every run, so a failing text can be
  // reproduced.
  std::mt19937 random(20240);
  // Each piece is a whole code point, so joining them in any order stays valid UTF-8. U+FFFD is
  // among them as a genuine character, which must not be mistaken for a sign of bad input.
  const std::vector<std::string> pieces = {"a",
                                           "Z",
                                           " ",
                                           "\"",
                                           "\\",
                                           "/",
                                           "\x7f",
                                           "\t",
                                           "\n",
                                           "\x01",
                                           "\x1b",
                                           "\xc3\xa9",
                                           "\xe2\x82\xac",
                                           "\xef\xbf\xbd",
                                           "\xf0\x9f\x98\x80",
                                           "\xf4\x8f\xbf\xbf"};
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    // Between 0 and 11 pieces, so the empty text is tried too.
    const int length = static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
    ASSERT_EQ(NameLine(text), EarlierLine(text)) << text;
    ASSERT_EQ(JsonLine().Begin().Key("k").Text(text).End().text(), EarlierLine(text)) << text;
  }
}

TEST(JsonLine, EngineTextComesOutAsItsBytesWould) {
  std::mt19937 random(7);
  // U+1F600 brings both of its surrogates, so a 0xDCE9 after it stays unpaired and still stands
  // for the byte E9. No piece supplies the continuation bytes that E9 would need, so a text with
  // either of the last two is not UTF-8.
  const std::vector<std::u16string> pieces = {u"a",      u"Z",          u" ",      u"~",     u"\x7f",
                                              u"\"",     u"\\",         u"\t",     u"\x01",  u"\u00e9",
                                              u"\u20ac", u"\U0001F600", u"\xDCE9", u"\xDCFF"};  // the last two: bytes
  for (int round = 0; round < 2000; ++round) {
    std::u16string text;
    const int length = static_cast<int>(random() % 10);
    for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
    // One side hands over UTF-16, the other converts to bytes first. Both must agree on the
    // escapes and also on when to switch to base64.
    ASSERT_EQ(JsonLine().Begin().Key("k").Name(text).End().text(), NameLine(Utf16ToUtf8(text)));
  }
}

TEST(JsonLine, NamesThatAreNotUtf8KeepTheirBytes) {
  const std::string cases[] = {
      "caf\xe8",          "caf\xe9", "\xff", "\xc3",  // a sequence cut short
      "\xc0\xaf",                                     // an overlong form
      "\xed\xa0\x80",                                 // a surrogate written as UTF-8
      "\xf4\x90\x80\x80",                             // beyond U+10FFFF
      "ok\xe9\n\"",
  };
  std::vector<std::string> lines;
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    const std::string line = NameLine(bytes);
    // The parser refuses invalid UTF-8, so a raw bad byte left in the line would already fail
    // here.
    const nlohmann::json parsed = nlohmann::json::parse(line);
    ASSERT_TRUE(parsed["k"].is_object()) << line;
    EXPECT_EQ(parsed["k"].size(), 1u);
    EXPECT_EQ(DecodeBase64(parsed["k"]["bytes"].get<std::string>()), bytes);
    lines.push_back(line);
  }
  // The first three bytes give "Y2Fm". The last, E8, is 11101000: its top six bits are 58, written
  // 6, and the remaining 00 is filled up to 0, written A, followed by two padding signs.
  EXPECT_EQ(lines[0], "{\"k\":{\"bytes\":\"Y2Fm6A==\"}}\n");
  // Replacing bad bytes with U+FFFD would make these two names look the same.
  EXPECT_NE(lines[0], lines[1]) << "caf\\xe8 and caf\\xe9 are told apart";
}

TEST(JsonLine, Base64) {
  // The lengths run through all three remainders: 3 bytes need no padding, 1 needs two signs and 2
  // needs one. The last vector reaches the slash at value 63 and shows that a NUL byte is data,
  // not an end.
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xff\xfe\x00", 3), "//4A"},
  };
  for (const auto& [bytes, text] : vectors) {
    std::string out;
    AppendBase64(out, bytes);
    EXPECT_EQ(out, text) << bytes;
  }
}

TEST(NameText, ControlCharactersAreQuotedAsLsDoes) {
  struct Case {
    std::string name;
    std::string shown;
  };
  // Neighbouring control characters share one $'...' part, and those without a short escape get
  // three octal digits, so ESC is \033. An inner quote alone leaves a name bare, but a name that
  // starts with a quote or with $' is quoted even without control characters, which keeps a bare
  // name from reading like a quoted one.
  const Case cases[] = {
      {"plain name.txt", "plain name.txt"},
      {"it's", "it's"},
      {"caf\xe9", "caf\xe9"},
      {"a\tb", "'a'$'\\t''b'"},
      {"line\nbreak", "'line'$'\\n''break'"},
      {"\nfirst", "$'\\n''first'"},
      {"bell\a\x1b", "'bell'$'\\a\\033'"},
      {"it's\r", "'it'\\''s'$'\\r'"},
      {"'quoted'", "''\\''quoted'\\'''"},
      {"$'x'", "'$'\\''x'\\'''"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendNameText(out, c.name);
    EXPECT_EQ(out, c.shown) << c.name;
  }
}

class JsonCli : public ::testing::Test {
 protected:
  testing::CliEnvironment env;
  velorin::testing::TempFolder dir;
};

TEST_F(JsonCli, PreviewAndRenameCarryTheExactBytesOfNamesThatAreNotUtf8) {
  dir.File("caf\xe8.txt");
  dir.File("caf\xe9.txt");
  RenameOptions o;
  o.list.paths = {dir.root().string()};
  // Only the extension changes, so the bad byte has to travel from the old name into the new one.
  o.list.command.changeText = {".txt", ".md"};
  o.list.json = true;
  const testing::Output r =
      testing::Capture([&](std::ostream& out, std::ostream& err) { return RunRename(o, out, err); });
  EXPECT_EQ(r.status, kExitOk) << r.err;
  const auto lines = testing::JsonLines(r.out);
  // Two preview rows, the summary at index 2, then one line for each of the two moves.
  ASSERT_EQ(lines.size(), 5u) << r.out;
  EXPECT_EQ(DecodeBase64(lines[0]["old"]["bytes"].get<std::string>()), "caf\xe8.txt");
  EXPECT_EQ(DecodeBase64(lines[0]["new"]["bytes"].get<std::string>()), "caf\xe8.md");
  EXPECT_EQ(DecodeBase64(lines[1]["old"]["bytes"].get<std::string>()), "caf\xe9.txt");
  EXPECT_EQ(lines[0]["folder"], dir.root().string() + "/") << "valid names stay text";
  EXPECT_EQ(lines[0]["status"], "Ready");
  // Moves carry full paths, and one bad byte in the file name puts the whole path into base64.
  EXPECT_EQ(DecodeBase64(lines[3]["renamed"]["from"]["bytes"].get<std::string>()), dir.PathOf("caf\xe8.txt"));
  EXPECT_EQ(DecodeBase64(lines[3]["renamed"]["to"]["bytes"].get<std::string>()), dir.PathOf("caf\xe8.md"));
}

TEST_F(JsonCli, TextRowsStayOneLineWhateverTheNames) {
  dir.File("tab\there");
  dir.File("new\nline");
  ListOptions o;
  o.paths = {dir.root().string()};
  o.command.autoText = "x";
  const testing::Output r =
      testing::Capture([&](std::ostream& out, std::ostream& err) { return RunPreview(o, out, err); });
  // A raw tab separates columns and a raw line break separates rows, so either one inside a name
  // would break the table for a reader that splits on them.
  EXPECT_EQ(r.out,
            "Ready\t'new'$'\\n''line'\t'xnew'$'\\n''line'\n"
            "Ready\t'tab'$'\\t''here'\t'xtab'$'\\t''here'\n"
            "2 listed, 2 matched, 2 to rename: Ready\n");
}

}  // namespace
}  // namespace velorin::cli
