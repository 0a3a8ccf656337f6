/*
 * Tests edits to stored commands when several programs write to the same settings store. Two
 * SettingsStore objects on one path play the window and another program, and each test checks that
 * a save starts from what the store holds now, not from the copy on show. The merge is first
 * tested alone on plain lists, then through the store; Listed turns commands into "name=text" so
 * that order, names and content are compared together.
 */
#include "commands/stored_commands_edits.h"

#include <gtest/gtest.h>

#include "commands/recent_commands.h"
#include "commands/settings_keys.h"
#include "commands/tests/test_support.h"

namespace velorin {
namespace {

using testing_support::Command;
using testing_support::TempFolderTest;

// The text is given without a name, which is then set here, so the cases can vary name and content
// separately.
RenameCommand Named(const char* name, const char* text) {
  RenameCommand command = Command(text);
  command.name = Utf8ToUtf16(name);
  return command;
}

// "name=text" for each command, in order.
std::vector<std::string> Listed(const std::vector<RenameCommand>& commands) {
  std::vector<std::string> listed;
  // Taken by value because the name is cleared below; without that, the written text would repeat
  // it.
  for (RenameCommand command : commands) {
    const std::string name = Utf16ToUtf8(command.name);
    command.name.clear();
    listed.push_back(name + "=" + Utf16ToUtf8(WriteCommandText(command)));
  }
  return listed;
}

// Base is the list as the window loaded it, edited is what the window made of it, and current is
// what the store holds now. A name missing from edited but present in base was deleted by the
// window; a name in current but not in base was added by someone else.
TEST(MergeEditedCommands, TheWindowsEditsWinAndOtherProgramsChangesAreKept) {
  const std::vector<RenameCommand> base = {Named("A", "{* U}"), Named("B", "{* L}"), Named("C", "{* T}")};
  struct Case {
    const char* label;
    std::vector<RenameCommand> edited;
    std::vector<RenameCommand> current;
    std::vector<std::string> expected;
  };
  // In the third case the window turns A, B, C into C, A while D is added elsewhere. B was in
  // base, so its absence is a deletion; D was not, so it is kept. The window's order comes first
  // and D follows: C, A, D. Names match regardless of case, as "b" and "d" show.
  const Case cases[] = {
      {"nothing changed anywhere", base, base, {"A={* U}", "B={* L}", "C={* T}"}},
      {"another program added one",
       base,
       {base[0], base[1], base[2], Named("D", "{* C}")},
       {"A={* U}", "B={* L}", "C={* T}", "D={* C}"}},
      {"the window deleted and moved, another program added",
       {base[2], base[0]},
       {base[0], base[1], base[2], Named("D", "{* C}")},
       {"C={* T}", "A={* U}", "D={* C}"}},
      {"another program changed one the window left alone",
       base,
       {base[0], Named("b", "{* C}"), base[2]},
       {"A={* U}", "b={* C}", "C={* T}"}},
      {"another program deleted one the window left alone", base, {base[0], base[2]}, {"A={* U}", "C={* T}"}},
      {"the window renamed one; another program deleted it",
       {base[0], Named("B2", "{* L}"), base[2]},
       {base[0], base[2]},
       {"A={* U}", "B2={* L}", "C={* T}"}},
      {"both added the same name: the window's wins",
       {base[0], base[1], base[2], Named("d", "{* U}")},
       {base[0], base[1], base[2], Named("D", "{* C}")},
       {"A={* U}", "B={* L}", "C={* T}", "d={* U}"}},
      {"the window imported a file over everything",
       {Named("X", "{* U}")},
       {base[0], base[1], base[2], Named("D", "{* C}")},
       {"X={* U}", "D={* C}"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    EXPECT_EQ(Listed(MergeEditedCommands(base, test.edited, test.current, CaseRules::User())), test.expected);
  }
}

class StoredCommandsEdits : public TempFolderTest {
 protected:
  // No test creates this file, so the stores start empty and hold only what the tests put in.
  std::string NoDefaults() const { return PathOf("missing.cmds"); }

  CommandStore Load(const SettingsStore& settings) const {
    CommandStore store;
    EXPECT_FALSE(LoadStoredCommands(settings, store, NoDefaults()));
    return store;
  }
};

TEST_F(StoredCommandsEdits, StoringACommandKeepsWhatAnotherWriterAddedAndRaisesItsRevision) {
  const SettingsStore window = SettingsStore::Open(StorePath());
  CommandStore shown;
  ASSERT_FALSE(StoreCommandUnderName(window, NoDefaults(), Named("A", "{* U}"), shown));
  EXPECT_EQ(shown.revision(), 1u);

  // Another program adds two commands; the window still shows its old copy.
  const SettingsStore other = SettingsStore::Open(StorePath());
  // Each call is a save of its own, so the revision goes from 1 to 3 while the window's copy stays
  // at 1.
  for (const char* name : {"B", "C"}) {
    CommandStore now;
    ASSERT_FALSE(StoreCommandUnderName(other, NoDefaults(), Named(name, "{* L}"), now));
  }
  ASSERT_EQ(Load(other).revision(), 3u);

  // "a" replaces the stored "A", since case is ignored, and goes to the end with its new spelling.
  // B and C, which the window has never seen, must survive.
  ASSERT_FALSE(StoreCommandUnderName(window, NoDefaults(), Named("a", "{* T}"), shown));
  EXPECT_EQ(Listed(shown.commands()), (std::vector<std::string>{"B={* L}", "C={* L}", "a={* T}"}));
  // The stored 3 becomes 4; counting from the window's copy would have given 2.
  EXPECT_EQ(shown.revision(), 4u) << "raised from the stored revision, not the window's copy";
  const CommandStore stored = Load(other);
  EXPECT_EQ(Listed(stored.commands()), Listed(shown.commands()));
  EXPECT_EQ(stored.revision(), 4u);
}

TEST_F(StoredCommandsEdits, SavingTheDialogsEditMergesWithTheStoreAsItIsNow) {
  const SettingsStore window = SettingsStore::Open(StorePath());
  CommandStore shown;
  for (const char* name : {"A", "B"})
    ASSERT_FALSE(StoreCommandUnderName(window, NoDefaults(), Named(name, "{* U}"), shown));
  // A copy, because the save below writes its result into shown, while the merge needs the list as
  // it was when the dialog opened.
  const std::vector<RenameCommand> loaded = shown.commands();
  {
    const SettingsStore other = SettingsStore::Open(StorePath());
    CommandStore now;
    ASSERT_FALSE(StoreCommandUnderName(other, NoDefaults(), Named("Added", "{* C}"), now));
  }
  // The dialog deleted A.
  ASSERT_FALSE(SaveEditedCommands(window, NoDefaults(), loaded, {loaded[1]}, shown));
  EXPECT_EQ(Listed(shown.commands()), (std::vector<std::string>{"B={* U}", "Added={* C}"}));
  // A, B and Added took one save each, so the dialog's save is the fourth.
  EXPECT_EQ(shown.revision(), 4u);
  EXPECT_EQ(Listed(Load(window).commands()), Listed(shown.commands()));
}

TEST_F(StoredCommandsEdits, AStoreThatCannotBeReadIsNeverSavedOverAndTheShownCopyStays) {
  // Written before the store is opened, so that Open meets a file that is no database.
  WriteBytes(StorePath(), "this is not a settings database, and it is long enough to be taken for one......");
  const SettingsStore settings = SettingsStore::Open(StorePath());
  CommandStore shown;
  shown.commands() = {Named("Kept", "{* U}")};
  // Both calls return an error, so true is the expected outcome.
  EXPECT_TRUE(StoreCommandUnderName(settings, NoDefaults(), Named("New", "{* L}"), shown));
  // The edited list is empty, so going through with this edit would remove "Kept" from the shown
  // copy.
  EXPECT_TRUE(SaveEditedCommands(settings, NoDefaults(), shown.commands(), {}, shown));
  EXPECT_EQ(Listed(shown.commands()), (std::vector<std::string>{"Kept={* U}"}));
}

TEST_F(StoredCommandsEdits, RecentCommandsAreChangedOnWhatTheStoreHoldsNow) {
  const SettingsStore window = SettingsStore::Open(StorePath());
  const SettingsStore other = SettingsStore::Open(StorePath());
  RecentCommandList shown;
  ASSERT_TRUE(AddToRecentCommands(window, Command("{* U}"), u"", &shown));
  // The other program's run does not touch shown; the window learns of "{* L}" only through its
  // own next call.
  ASSERT_TRUE(AddToRecentCommands(other, Command("{* L}"), u""));
  ASSERT_TRUE(AddToRecentCommands(window, Command("{* T}"), u"", &shown));
  // The commands have no names, so each entry begins with "=".
  EXPECT_EQ(Listed(shown.commands().commands()), (std::vector<std::string>{"={* T}", "={* L}", "={* U}"}));
  EXPECT_EQ(shown.commands().revision(), 3u);

  window.CreateKey(settings_keys::kOptions)->SetDword(settings_keys::kRecentCommandCount, 2);
  // The change itself does nothing, yet the three stored commands are cut to the new capacity of
  // 2.
  ASSERT_TRUE(ChangeRecentCommands(
      window, [](RecentCommandList&) {}, &shown));
  EXPECT_EQ(shown.commands().count(), 2u) << "the capacity is applied to the stored list";
  ASSERT_TRUE(ChangeRecentCommands(
      window, [](RecentCommandList& recent) { recent.Clear(); }, &shown));
  RecentCommandList stored;
  // Read back through the other store object, which shows that the clearing was saved and not just
  // applied to shown.
  stored.LoadFromRegistry(*other.OpenKey(settings_keys::kRecentCommands, KeyAccess::Read));
  EXPECT_EQ(stored.commands().count(), 0u);
}

}  // namespace
}  // namespace velorin
