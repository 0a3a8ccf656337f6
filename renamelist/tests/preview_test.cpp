/*
 * Checks how a command turns into new names, statuses and a rename order, without moving a file.
 * The usual path is to make files in a temporary folder, list them with AddFolder, set the command
 * with Use, recompute with Refresh, and then read single entries and the list's overall status.
 * Statuses read before Refresh would not yet reflect the new command. One test validates command
 * texts without files, and another runs matching and numbering by hand.
 */
#include <gtest/gtest.h>

#include "list_fixture.h"

namespace velorin {
namespace {

using testing::ListFixture;

TEST_F(ListFixture, CaseOnlyRenameIsReady) {
  dir.File("a.txt");
  AddFolder();
  Use(u"{*} {'a' 'A'} {*}");  // Change Text «a» -> «A»
  Refresh();
  EXPECT_EQ(Entry("a.txt").newName, u"A.txt");
  EXPECT_EQ(Entry("a.txt").status, RenameStatus::Ready);
  EXPECT_EQ(list.overallStatus(), RenameStatus::Ready);
  EXPECT_TRUE(list.hasRenames());
  EXPECT_EQ(list.ProblemText(), u"");
}

TEST_F(ListFixture, ExchangedNamesAreACycle) {
  dir.File("a_b");
  dir.File("b_a");
  AddFolder();
  Use(u"{* X} {'_' '<n:3>_<n:1>'} {* X}");  // swaps the two pieces around «_»
  Refresh();
  EXPECT_EQ(Entry("a_b").newName, u"b_a");
  // Each entry wants the name the other still holds, so no order of direct moves has a free end to
  // start from, and both are held back.
  EXPECT_EQ(Entry("a_b").status, RenameStatus::NameExists);
  EXPECT_EQ(Entry("b_a").status, RenameStatus::NameExists);
  EXPECT_FALSE(list.hasRenames());
}

TEST_F(ListFixture, ChainIsOrderedFromItsFreeEnd) {
  dir.File("1.txt");
  dir.File("2.txt");
  AddFolder();
  Use(u"E '' {*} {# +1} {*}");
  Refresh();
  const RenameFolder& folder = list.FindOrAddFolder(dir.Path());
  // 1.txt wants 2.txt and 2.txt wants 3.txt, which is free. So 2.txt has to go first; the other
  // order would meet a taken name.
  ASSERT_EQ(folder.renameOrder.size(), 2u);
  EXPECT_EQ(folder.renameOrder[0]->name, u"2.txt");
  EXPECT_EQ(folder.renameOrder[1]->name, u"1.txt");
  EXPECT_EQ(list.overallStatus(), RenameStatus::Ready);
}

TEST_F(ListFixture, UnchangedEntryBlocksAnotherFromItsName) {
  dir.File("a");
  dir.File("ab");
  AddFolder();
  Use(u"{* 'b' ''}");  // removes every «b»
  Refresh();
  EXPECT_EQ(Entry("a").status, RenameStatus::Unchanged);
  // "ab" becomes "a", and the file holding that name stays where it is, so waiting for it would
  // not help.
  EXPECT_EQ(Entry("ab").status, RenameStatus::NameExists);
  EXPECT_FALSE(list.hasRenames());
}

TEST_F(ListFixture, MixedProblemsGiveTheGeneralText) {
  dir.File("a");
  dir.File("ab");
  dir.File("b");
  AddFolder();
  Use(u"{* 'b' ''}");
  Refresh();
  EXPECT_EQ(Entry("b").status, RenameStatus::EmptyName);
  EXPECT_EQ(Entry("ab").status, RenameStatus::NameExists);
  // "b" loses its whole name while "ab" runs into "a". Two different problems cannot share one
  // specific status, so the overall one is Mixed.
  EXPECT_EQ(list.overallStatus(), RenameStatus::Mixed);
  EXPECT_NE(list.ProblemText().find(u"or due to missing data"), std::u16string::npos);
  EXPECT_EQ(list.DescribeStatus(Entry("b")), u"Can't rename 'b'\nNew name has 0 length");
}

TEST_F(ListFixture, InvalidCommandMarksEveryMatchedEntry) {
  dir.File("a.txt");
  dir.File("b.txt");
  AddFolder();
  Use(u"{'' 'x/'} {*}");
  Refresh();
  EXPECT_FALSE(list.commandValid());
  for (const char* name : {"a.txt", "b.txt"}) {
    EXPECT_EQ(Entry(name).status, RenameStatus::InvalidCommand);
    const std::u16string tip = list.DescribeStatus(Entry(name));
    EXPECT_TRUE(tip.ends_with(list.commandError())) << name;
  }
  EXPECT_EQ(list.overallStatus(), RenameStatus::InvalidCommand);
  EXPECT_TRUE(list.ProblemText().starts_with(u"Cannot rename files since the command is not valid."));
}

TEST_F(ListFixture, CommandChecks) {
  using namespace std::string_literals;
  struct Case {
    const char* label;
    std::u16string command;
    bool valid;
  };
  // The last row needs the s suffix: without it the string would end at the NUL and the character
  // under test would be lost.
  const Case cases[] = {
      {"plain text", u"{'' 'new_'} {*}", true},
      {"slash in new text", u"{'' 'a/b'} {*}", false},
      {"greater-than alone", u"{'' 'a>b'} {*}", false},
      {"auto number", u"{'' '<1>_'} {*}", true},
      {"unclosed auto text", u"{'' '<1'} {*}", false},
      {"slash in a wild replacement", u"{* ' ' '/'}", false},
      {"angle bracket in a wild replacement", u"{* ' ' '<1>'}", false},
      {"harmless wild replacement", u"{* ' ' '_'}", true},
      {"NUL in new text", u"{'' 'a\0b'} {*}"s, false},
  };
  for (const Case& c : cases) {
    RenameCommand command;
    // Reading and validating are separate steps: the invalid commands parse too, and are turned
    // down only by ValidateCommand. Valid rows after invalid ones show that an earlier verdict
    // does not stick.
    ASSERT_TRUE(ReadCommandText(c.command, command)) << c.label;
    list.ValidateCommand(command.parts);
    EXPECT_EQ(list.commandValid(), c.valid) << c.label;
  }
}

TEST_F(ListFixture, DotNamesAlwaysExist) {
  dir.File("a");
  dir.File("b");
  AddFolder();
  for (const char16_t* name : {u".", u".."}) {
    Use(u"{'' '" + std::u16string(name) + u"'} {* X}");  // every name becomes «.» or «..»
    Refresh();
    EXPECT_EQ(Entry("a").newName, name);
    // Every folder already has these two names, so the clash is reported even though both entries
    // also want the same name.
    EXPECT_EQ(Entry("a").status, RenameStatus::NameExists);
    EXPECT_EQ(Entry("b").status, RenameStatus::NameExists);
  }
}

TEST_F(ListFixture, DotFileHasAnEmptyBase) {
  dir.File(".profile");
  AddFolder();
  Use(u"E '' {'' 'x_'} {*}");
  Refresh();
  // The whole of ".profile" counts as extension, so the inserted text lands in front of the dot.
  EXPECT_EQ(Entry(".profile").newName, u"x_.profile");
}

TEST_F(ListFixture, UnmatchedEntryTip) {
  dir.File("a.png");
  AddFolder();
  Use(u"E '.jpg' {*}");
  Refresh();
  EXPECT_FALSE(Entry("a.png").matched);
  EXPECT_EQ(list.DescribeStatus(Entry("a.png")), u"Won't rename 'a.png'\nNot matched by selector");
}

TEST_F(ListFixture, NumberingFollowsTheDisplayOrder) {
  dir.File("a.txt");
  dir.File("b.txt");
  dir.File("c.txt");
  AddFolder();
  Use(u"E '' {'' '<1>_'} {*}");
  list.RematchAll();
  std::vector<RenameFile*> rows = list.ListedEntries();
  // Turning the rows round between matching and numbering gives c.txt, b.txt, a.txt the numbers 1,
  // 2, 3, which shows that numbers follow the rows passed in and not the names.
  std::reverse(rows.begin(), rows.end());
  list.Renumber(rows);
  EXPECT_EQ(Entry("c.txt").newName, u"1_c.txt");
  EXPECT_EQ(Entry("a.txt").newName, u"3_a.txt");
}

}  // namespace
}  // namespace velorin
