// The names file of velorin-cli edit: every name reads back to its exact bytes, and
// lines that do not read are found with their line numbers.
#include <gtest/gtest.h>

#include "cli/names_file.h"

namespace velorin::cli {
namespace {

struct EscapeCase {
  const char* label;
  std::string name;
  std::string written;
};

// Each name is checked three ways: escaped alone, unescaped alone, and through a complete names
// file with its header.
TEST(NamesFile, EveryNameIsWrittenOnOneLineAndReadsBackToItsBytes) {
  // A leading # is escaped because it would make the line a comment, while an inner one may stay.
  // In \x231 the escape takes exactly two digits, so it reads as # followed by 1. Of several
  // trailing spaces only the last is escaped, which is enough to keep the others from ending the
  // line.
  const EscapeCase cases[] = {
      {"Plain", "holiday 2024.jpg", "holiday 2024.jpg"},
      {"Utf8", "Café – ünïcode ✓.txt", "Café – ünïcode ✓.txt"},
      {"Tab", "a\tb", "a\\tb"},
      {"LineBreak", "a\nb", "a\\nb"},
      {"CarriageReturn", "a\rb", "a\\x0db"},
      {"Delete", std::string("a\x7f"), "a\\x7f"},
      {"NotUtf8", "caf\xe9.txt", "caf\\xe9.txt"},
      {"CutSequence", "\xe2\x82", "\\xe2\\x82"},
      {"Backslash", "a\\nb", "a\\\\nb"},
      {"LeadingHash", "#1 hit.mp3", "\\x231 hit.mp3"},
      {"InnerHash", "track #1", "track #1"},
      {"TrailingSpace", "name  ", "name \\x20"},
      {"LeadingSpace", " name", " name"},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(EscapeName(c.name), c.written);
    std::string why;
    EXPECT_EQ(UnescapeName(c.written, why), c.name) << why;
    const NamesText text = WriteNamesText({{"/f/", c.name}});
    // The second argument is the number of names the reader must find.
    const ReadNamesResult read = ReadNamesText(text.text, 1);
    ASSERT_FALSE(read.problem) << read.problem->text;
    EXPECT_EQ(read.names, std::vector<std::string>{c.name});
  }
}

TEST(NamesFile, TheHeaderIsCommentsAndFoldersAreNamedWhenThereAreSeveral) {
  const NamesText one = WriteNamesText({{"/a/", "x"}, {"/a/", "y"}});
  std::size_t line = 1;
  // Steps from line start to line start while counting from 1, as firstNameLine does. The closing
  // line break makes the last step land on size().
  for (std::size_t at = 0; at < one.text.size(); at = one.text.find('\n', at) + 1, ++line) {
    if (line < one.firstNameLine) {
      EXPECT_EQ(one.text[at], '#') << line;
    }
  }
  EXPECT_TRUE(one.text.ends_with("\nx\ny\n"));
  EXPECT_EQ(one.text.find("# in "), std::string::npos);

  // The line break in the folder name must be escaped as well: written raw, it would end the
  // comment and leave "/" behind as a name line.
  const NamesText two = WriteNamesText({{"/a/", "x"}, {"/b\n/", "y"}});
  EXPECT_NE(two.text.find("# in /a/\nx\n# in /b\\n/\ny\n"), std::string::npos) << two.text;
  const ReadNamesResult read = ReadNamesText(two.text, 2);
  EXPECT_EQ(read.names, (std::vector<std::string>{"x", "y"}));
}

struct ProblemCase {
  const char* label;
  std::string text;
  std::size_t line;
  std::string says;
};

TEST(NamesFile, LinesThatDoNotReadAreFoundWithTheirNumbers) {
  const ProblemCase cases[] = {
      {"OneLineMore", "# c\na\nb\nc\n", 4, "more name lines than the 2"},
      {"OneLineLess", "# c\na\n", 3, "ends after 1 names, but 2"},
      {"EmptyLine", "# c\na\n\nb\n", 3, "the line is empty"},
      {"Slash", "a\nx/y\n", 2, "cannot hold \"/\""},
      {"EscapedSlash", "a\nx\\x2fy\n", 2, "cannot hold \"/\""},
      {"Nul", "a\nx\\x00\n", 2, "NUL"},
      {"OnlyAnEscapedNul", "a\n\\x00\n", 2, "NUL"},
      {"UnknownEscape", "a\nx\\qy\n", 2, "\"\\q\" is no escape"},
      {"ShortHex", "a\nx\\x4\n", 2, "two hexadecimal digits"},
      {"LoneBackslash", "a\nx\\\n", 2, "lone backslash"},
      {"CarriageReturnsOfAnotherSystem", "a\r\nb\r\n", 1, "control character"},
      {"Latin1Saved", "a\ncaf\xe9\n", 2, "not valid UTF-8"},
  };
  for (const ProblemCase& c : cases) {
    SCOPED_TRACE(c.label);
    const ReadNamesResult read = ReadNamesText(c.text, 2);
    // Must stop the test here on failure, since the next lines dereference the problem.
    ASSERT_TRUE(read.problem);
    EXPECT_EQ(read.problem->line, c.line);
    EXPECT_NE(read.problem->text.find(c.says), std::string::npos) << read.problem->text;
  }
}

TEST(NamesFile, ALastLineWithoutItsLineBreakAndCommentsAnywhereRead) {
  const ReadNamesResult read = ReadNamesText("# top\na\n# between\nb", 2);
  ASSERT_FALSE(read.problem);
  EXPECT_EQ(read.names, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace velorin::cli
