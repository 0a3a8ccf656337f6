/*
 * Reads commands from their text form and checks the short description DescribeCommand makes of
 * them. Changed parts stand in square brackets, unchanged parts stand bare, and an extension that
 * is kept comes last.
 */
#include <gtest/gtest.h>

#include "engine/command_description.h"
#include "engine/command_text.h"

namespace velorin {
namespace {

struct Case {
  const char* label;
  const char16_t* commandText;
  const char16_t* description;
};

TEST(DescribeCommand, Table) {
  // The order of the changes is not the typed one: X20 T '_' ' ' is shown as replacement, case,
  // then truncation.
  const Case cases[] = {
      {"change text", u"{*} {'abc' 'xyz'} {*}", u"*[Change \"abc\"->\"xyz\"]*"},
      {"change number", u"E '' {*} {# +0(4) +1} {*}", u"*[# +1, Add leading 0s (4)]*"},
      {"auto text at start", u"E '' {'' 'New_'} {*}", u"[Insert \"New_\"]*"},
      {"strip zeros with extension", u"E '.jpg' {'IMG_'} {# -0}", u"IMG_[# remove leading 0s].jpg"},
      {"wild with everything", u"{* X20 T '_' ' '}", u"[* /_/ /, Title case, Truncate to 20]"},
      {"cleared parts leave no trace", u"{'a'} {# X} {'b'} {* X}", u"ab"},
      {"negative offset", u"{# -3}", u"[# -3]"},
      {"plain number", u"{#}", u"#"},
      {"clear literal", u"{'abc' ''}", u"[Clear \"abc\"]"},
      {"unchanged hash literal shows unescaped", u"{'#'} {*}", u"#*"},
      {"fixed wild shape", u"{?? L}", u"[?? Lower case]"},
  };
  for (const Case& c : cases) {
    RenameCommand command;
    // A text that fails to read ends the table, since a half-read command has no meaningful
    // description.
    ASSERT_TRUE(ReadCommandText(c.commandText, command)) << c.label;
    EXPECT_EQ(DescribeCommand(command), c.description) << c.label;
  }
}

// The literal is marked as changed but has nothing to insert or clear, so the brackets stay empty.
TEST(DescribeCommand, EmptyChangedLiteralShowsEmptyBrackets) {
  RenameCommand command;
  command.allowExtensionChanges = true;
  NamePart literal = NamePart::Literal(u"");
  literal.unchanged = false;
  command.parts = {literal};
  EXPECT_EQ(DescribeCommand(command), u"[]");
}

}  // namespace
}  // namespace velorin
