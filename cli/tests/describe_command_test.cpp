/*
 * Checks RunDescribe in process through string streams: a readable command comes back as three
 * lines, its description, its text without the <<< >>> wrapper and its pattern, while unreadable
 * text gives kExitUsage, one fixed error line and nothing on standard output.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/describe_command.h"
#include "cli/exit_codes.h"

namespace velorin::cli {
namespace {

TEST(DescribeCli, PrintsDescriptionTextAndPattern) {
  std::ostringstream out, err;
  EXPECT_EQ(RunDescribe("<<< 'Renumber' E '' {*} {# +0(3) +10} {*} >>>", out, err), kExitOk);
  EXPECT_EQ(out.str(),
            "*[# +10, Add leading 0s (3)]*\n"
            "'Renumber' E '' {*} {# +0(3) +10} {*}\n"
            "*#*\n");
  EXPECT_EQ(err.str(), "");
}

TEST(DescribeCli, WrapperIsOptionalAndUtf8Passes) {
  std::ostringstream out, err;
  EXPECT_EQ(RunDescribe("{'caf\xC3\xA9' 'x'} {*}", out, err), kExitOk);
  EXPECT_EQ(out.str(), "[Change \"caf\xC3\xA9\"->\"x\"]*\n{'caf\xC3\xA9' 'x'} {*}\ncaf\xC3\xA9*\n");
}

TEST(DescribeCli, UnreadableTextIsAUsageError) {
  // The last entry is a wrapper with nothing inside it, refused just like the empty text.
  for (const char* text : {"{*", "hello", "", "<<< >>>"}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunDescribe(text, out, err), kExitUsage) << text;
    EXPECT_EQ(err.str(), "Failed to paste command: invalid format.\n");
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace velorin::cli
