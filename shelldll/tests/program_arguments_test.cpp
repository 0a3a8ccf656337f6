// The argument vector the program is started with from the file manager.
#include "shelldll/core/program_arguments.h"

#include <gtest/gtest.h>

#include "renamelist/adding.h"
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

using testing::TempFolder;

class ProgramStart : public ::testing::Test {
 protected:
  void Select(const std::vector<std::string>& relative) {
    std::vector<std::u16string> paths;
    for (const std::string& path : relative) paths.push_back(Utf8ToUtf16(dir.PathOf(path)));
    AddPaths(selection, paths);
  }
  std::string Full(const std::string& relative) const { return dir.PathOf(relative); }

  TempFolder dir;
  RenameList selection{RenameListRules::Classic()};
};

// Without files or options the vector still holds the program's path as its first word.
TEST_F(ProgramStart, anEmptySelectionStartsTheProgramAlone) {
  EXPECT_EQ(ProgramArguments("/opt/v/velorin", {}, selection), std::vector<std::string>{"/opt/v/velorin"});
}

TEST_F(ProgramStart, eachFolderStartsWithAFullPathAndGoesOnWithBareNames) {
  dir.File("A/y.txt");
  dir.File("A/x.txt");
  dir.File("A/other.txt");
  dir.File("B/z.txt");
  Select({"B/z.txt", "A/y.txt", "A/x.txt"});
  const std::vector<std::u16string> options{u"-s", u"Tidy"};
  // The order comes from the list and not from the selection: folder A before B, and x.txt before
  // y.txt. Only the first file of each folder carries the path, so the reader has to apply it to
  // the bare names that follow.
  EXPECT_EQ(ProgramArguments("/opt/v/velorin", options, selection),
            (std::vector<std::string>{"/opt/v/velorin", "-s", "Tidy", Full("A/x.txt"), "y.txt", Full("B/z.txt")}));
}

TEST_F(ProgramStart, namesThatCouldReadAsOptionsOrAreNotUtf8ArriveIntact) {
  dir.File("a.txt");
  dir.File("-s");
  // A lone byte 0xE9 is not valid UTF-8. The name passes through UTF-16 on its way, and the same
  // byte has to come out again.
  const std::string notUtf8 = "caf\xe9.txt";
  dir.File(notUtf8);
  Select({"a.txt", "-s", notUtf8});
  const std::vector<std::u16string> options{u"-e", u"{'a' 'b\"\n'}"};
  const std::vector<std::string> arguments = ProgramArguments("/v/velorin", options, selection);
  // "-s" sorts first in its folder and so gets the full path, which begins with a slash and cannot
  // be taken for an option. The quote and the line break stay inside one argument.
  EXPECT_EQ(arguments, (std::vector<std::string>{"/v/velorin", "-e", "{'a' 'b\"\n'}", Full("-s"), "a.txt", notUtf8}));
}

TEST(ArgumentText, wordsAreSplitAtSpacesOutsideQuotes) {
  struct Case {
    std::u16string text;
    std::vector<std::u16string> words;
  };
  // Quotes only switch the splitting off and on and are dropped, so x"y z"w is one word. An empty
  // pair still makes an empty word, while extra spaces make none.
  const Case cases[] = {
      {u"", {}},
      {u"  ", {}},
      {u"-s \"My command\"", {u"-s", u"My command"}},
      {u"-e \"\"", {u"-e", u""}},
      {u"a  b", {u"a", u"b"}},
      {u"x\"y z\"w", {u"xy zw"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitArgumentText(c.text), c.words) << Utf16ToUtf8(c.text);
}

}  // namespace
}  // namespace velorin
