/*
 * Tests the list of recently run commands, first in memory and then through a settings store. The
 * in-memory tests run commands with RunCommand and compare the list as text with Texts, newest
 * first. The store tests give each test its own temporary database and check the capacity option,
 * the saved order and the revision number, which goes up by one with each save.
 */
#include <gtest/gtest.h>

#include "commands/recent_commands.h"
#include "commands/settings_keys.h"
#include "commands/tests/test_support.h"
#include "engine/command_text.h"

namespace velorin {
namespace {

using testing_support::Command;
using testing_support::TempFolderTest;

// Writes each command back as text, so one comparison covers order, name, flag and parts together.
std::vector<std::u16string> Texts(const RecentCommandList& list) {
  std::vector<std::u16string> texts;
  for (const RenameCommand& command : list.commands().commands()) texts.push_back(WriteCommandText(command));
  return texts;
}

// Passes on only the pattern, extension flag, parts and name, so a storage key cannot reach the
// list this way.
void RunCommand(RecentCommandList& list, std::string_view text) {
  const RenameCommand command = Command(text);
  list.AddRecent(command.pattern, command.allowExtensionChanges, command.parts, command.name);
}

TEST(SameCommand, ComparesSelectorsButNotNames) {
  struct Case {
    const char* label;
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"equal", "{*} {'a' 'b'} {*}", "{*} {'a' 'b'} {*}", true},
      {"names are not compared", "'One' {*} {'a' 'b'} {*}", "'Two' {*} {'a' 'b'} {*}", true},
      {"other replacement", "{*} {'a' 'b'} {*}", "{*} {'a' 'c'} {*}", false},
      {"other literal text", "{*} {'a' 'b'} {*}", "{*} {'x' 'b'} {*}", false},
      {"unchanged literals ignore their new text", "{'a'} {*}", "{'a'} {*}", true},
      {"extension flag", "E '' {*}", "{*}", false},
      {"extension pattern", "E '.jpg' {*}", "E '.png' {*}", false},
      {"number offset", "{*} {# +1} {*}", "{*} {# +2} {*}", false},
      {"number zeros", "{*} {# +0(4)} {*}", "{*} {# -0} {*}", false},
      {"number cleared", "{*} {# X} {*}", "{*} {#} {*}", false},
      {"wild case", "{* U}", "{* L}", false},
      {"wild truncation", "{* X3}", "{* X4}", false},
      {"wild find", "{* '_' ' '}", "{* '_' '-'}", false},
      {"wild length", "{?*}", "{??*}", false},
      {"part count", "{*}", "{*} {'a'} {*}", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameCommand(Command(c.a), Command(c.b)), c.same) << c.label;
    // The same pair the other way round, since the comparison must not depend on which command
    // comes first.
    EXPECT_EQ(SameCommand(Command(c.b), Command(c.a)), c.same) << c.label;
  }
  // An unchanged Literal's new text does not count; a changed one's does.
  RenameCommand a = Command("{'a'} {*}"), b = Command("{'a'} {*}");
  // Parts[0] is the literal 'a', read without a replacement and so marked unchanged. Its new text
  // must be ignored until the flag is cleared on one side below.
  b.parts[0].newText = u"stale";
  EXPECT_TRUE(SameCommand(a, b));
  a.parts[0].unchanged = false;
  EXPECT_FALSE(SameCommand(a, b));
}

TEST(RecentCommandList, NewestFirstWithoutDuplicates) {
  RecentCommandList list;
  list.SetLimit(10);
  RunCommand(list, "{*} {'a' 'b'} {*}");
  // The second run of the same command must leave one entry, not two.
  RunCommand(list, "{*} {'a' 'b'} {*}");
  EXPECT_EQ(Texts(list), std::vector<std::u16string>{u"{*} {'a' 'b'} {*}"});

  RunCommand(list, "{*} {'a' 'c'} {*}");
  EXPECT_EQ(Texts(list), (std::vector<std::u16string>{u"{*} {'a' 'c'} {*}", u"{*} {'a' 'b'} {*}"}));

  // A stored command run, then run again from the list, stays once with its name.
  RunCommand(list, "'Stored' E '' {* U}");
  RunCommand(list, "'Stored' E '' {* U}");
  // This command is already the oldest of three entries, so running it moves it to the front and
  // the count stays 3.
  RunCommand(list, "{*} {'a' 'b'} {*}");
  EXPECT_EQ(Texts(list),
            (std::vector<std::u16string>{u"{*} {'a' 'b'} {*}", u"'Stored' E '' {* U}", u"{*} {'a' 'c'} {*}"}));
  // Index 1 is 'Stored', which keeps its name but carries no storage key.
  EXPECT_EQ(list.commands().commands()[1].storageKey, u"");
}

TEST(RecentCommandList, TheLimitDropsTheOldest) {
  RecentCommandList list;
  for (const char* text : {"{* U}", "{* L}", "{* T}", "{* C}"}) RunCommand(list, text);
  EXPECT_EQ(list.commands().count(), 4u) << "no limit until one is set";
  list.SetLimit(3);
  // Setting the limit alone does not shorten the list: the first trim drops "{* U}" and reports a
  // change, the second finds 3 entries and reports none.
  EXPECT_TRUE(list.TrimToLimit());
  EXPECT_FALSE(list.TrimToLimit());
  EXPECT_EQ(Texts(list), (std::vector<std::u16string>{u"{* C}", u"{* T}", u"{* L}"}));
  // Adding to a full list trims at once: "{* L}", now the oldest, falls out without a call to
  // TrimToLimit.
  RunCommand(list, "{* E}");
  EXPECT_EQ(Texts(list), (std::vector<std::u16string>{u"{* E}", u"{* C}", u"{* T}"}));
  // With a limit of 0 even the command just run is not kept, and the older entries go too.
  list.SetLimit(0);
  RunCommand(list, "{* U}");
  EXPECT_EQ(list.commands().count(), 0u);
}

class RecentCommandsStore : public TempFolderTest {};

TEST_F(RecentCommandsStore, CapacityComesFromTheOptions) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  // Nothing is stored yet, so this is the default capacity.
  EXPECT_EQ(RecentCommandCapacity(settings), 10);
  settings.CreateKey(settings_keys::kOptions)->SetString(settings_keys::kRecentCommandCount, u"3");
  EXPECT_EQ(RecentCommandCapacity(settings), 10) << "a value of the wrong type counts as missing";
  settings.CreateKey(settings_keys::kOptions)->SetDword(settings_keys::kRecentCommandCount, 3);
  EXPECT_EQ(RecentCommandCapacity(settings), 3);
}

TEST_F(RecentCommandsStore, RunningAddsToTheSavedListAsARenameDoes) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  settings.CreateKey(settings_keys::kOptions)->SetDword(settings_keys::kRecentCommandCount, 3);
  // With room for 3, "{* C}" pushes out "{* U}"; the second "{* L}" then moves to the front
  // instead of pushing out "{* T}".
  for (const char* text : {"{* U}", "{* L}", "{* T}", "{* C}", "{* L}"}) {
    const RenameCommand command = Command(text);
    ASSERT_TRUE(AddToRecentCommands(settings, command, u""));
  }
  RecentCommandList list;
  auto key = settings.OpenKey(settings_keys::kRecentCommands, KeyAccess::Read);
  ASSERT_TRUE(key);
  list.LoadFromRegistry(*key);
  EXPECT_EQ(Texts(list), (std::vector<std::u16string>{u"{* L}", u"{* C}", u"{* T}"}));
  // Five runs were saved one by one, so the revision is 5 although only 3 commands remain.
  EXPECT_EQ(list.commands().revision(), 5u);
}

TEST_F(RecentCommandsStore, ClearingAndSavingDeletesEveryCommandValue) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  RecentCommandList list;
  for (const char* text : {"{* U}", "{* L}"}) RunCommand(list, text);
  {
    auto key = settings.CreateKey(settings_keys::kRecentCommands);
    list.SaveToRegistry(*key);
  }
  struct Step {
    const char* label;
    std::int32_t limit;
    bool clear;
  };
  // Both steps work on the same store, so the second starts from what the first saved. The first
  // empties the list through its limit, the second through Clear.
  for (const Step& step : {Step{"capacity 0", 0, false}, Step{"cleared", 10, true}}) {
    SCOPED_TRACE(step.label);
    RecentCommandList loaded;
    loaded.SetLimit(step.limit);
    loaded.LoadFromRegistry(*settings.OpenKey(settings_keys::kRecentCommands, KeyAccess::Read));
    // Taken before any change, because the save is expected to write exactly one more than the
    // revision that was loaded.
    const std::uint32_t revision = loaded.commands().revision();
    if (step.clear) loaded.Clear();
    RunCommand(loaded, "{* T}");
    if (step.clear) loaded.Clear();
    auto key = settings.CreateKey(settings_keys::kRecentCommands);
    loaded.SaveToRegistry(*key);
    std::vector<std::u16string> names;
    for (const StoredValue& value : key->Values()) names.push_back(value.name);
    // Saving an empty list must also remove the values of earlier commands; otherwise they would
    // come back at the next load. Only the revision stays.
    EXPECT_EQ(names, std::vector<std::u16string>{u"Revision"});
    EXPECT_EQ(key->QueryValue(u"Revision")->Dword(), revision + 1);
  }
}

}  // namespace
}  // namespace velorin
