/*
 * Tests CommandStore and the functions that load and save it on a real store file in a temporary
 * folder. A typical test saves commands, loads them into a fresh CommandStore and compares names,
 * keys and revision, so both directions are checked together. Names and ValueNames reduce a store
 * or a key to a list, which puts content and order into one comparison. Failures are brought about
 * by Sql, which alters the store file without going through SettingsStore. The last tests need no
 * store file and check name matching, German display names and the path of the default commands.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "commands/command_store.h"
#include "commands/settings_keys.h"
#include "commands/stored_commands.h"
#include "commands/tests/test_support.h"
#include "engine/command_text.h"
#include "platform/settings_paths.h"
#include "platform/text_format.h"

namespace velorin {
namespace {

using testing_support::Command;
using testing_support::TempFolderTest;
using testing_support::Utf16LeBytes;

std::vector<std::u16string> Names(const CommandStore& store) {
  std::vector<std::u16string> names;
  for (const RenameCommand& command : store.commands()) names.push_back(command.name);
  return names;
}

std::vector<std::u16string> ValueNames(const SettingsKey& key) {
  std::vector<std::u16string> names;
  for (const StoredValue& value : key.Values()) names.push_back(value.name);
  return names;
}

CommandStore StoreOf(std::initializer_list<std::string_view> texts) {
  CommandStore store;
  for (std::string_view text : texts) store.commands().push_back(Command(text));
  return store;
}

class CommandStoreRegistry : public TempFolderTest {};

TEST_F(CommandStoreRegistry, SavingFewerCommandsDeletesTheRestAndRaisesRevisionByOne) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  CommandStore five = StoreOf({"'a' {*}", "'b' {*}", "'c' {*}", "'d' {*}", "'e' {*}"});
  // Each save adds one to the revision the CommandStore carries: 41 becomes 42 here, and the store
  // loaded with 42 saves 43 further down.
  five.setRevision(41);
  ASSERT_TRUE(SaveStoredCommands(settings, five));
  EXPECT_EQ(five.revision(), 42u);

  CommandStore three;
  // No none.cmds is created, so a load that missed the key could not pass by reading a file; it
  // would leave the store without revision 42.
  LoadStoredCommands(settings, three, PathOf("none.cmds"));
  EXPECT_EQ(three.revision(), 42u);
  three.commands().resize(3);
  ASSERT_TRUE(SaveStoredCommands(settings, three));

  auto key = settings.OpenKey(settings_keys::kCommands, KeyAccess::Read);
  ASSERT_TRUE(key);
  // The five commands took cmd0000 to cmd0004. After the save of three, cmd0003 and cmd0004 must
  // be gone, or the next load would bring back 'd' and 'e'.
  EXPECT_EQ(ValueNames(*key), (std::vector<std::u16string>{u"cmd0000", u"cmd0001", u"cmd0002", u"Revision"}));
  EXPECT_EQ(key->QueryValue(u"Revision")->Dword(), 43u);
  // This text has 7 characters, so with two bytes for each and two for the zero the value takes 7
  // * 2 + 2 = 16 bytes.
  EXPECT_EQ(key->QueryValue(u"cmd0001")->Text(), u"'b' {*}");
  // Text is stored with its terminating zero.
  EXPECT_EQ(key->QueryValue(u"cmd0001")->data.size(), std::u16string(u"'b' {*}").size() * 2 + 2);
}

TEST_F(CommandStoreRegistry, LoadingSortsByValueNameAndKeepsOnlyTextCommandsAndTheRevision) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  {
    // The block ends the key's life before the load below, which has to see these values.
    auto key = settings.CreateKey(settings_keys::kCommands);
    key->SetString(u"b", u"'from b' {*}");
    key->SetString(u"a", u"'from a' {*}");
    key->SetString(u"cmd0000", u"'from cmd0000' {*}");
    key->SetString(u"broken", u"{*");  // does not read: skipped
    // The same bytes as the text {*} with its zero, so only the value type keeps this from being a
    // command.
    const std::uint8_t raw[] = {'{', 0, '*', 0, '}', 0, 0, 0};
    key->SetValue(u"binary", ValueType::Binary, raw);  // not text: ignored
    key->SetDword(u"REVISION", 9);                     // the name must be exactly "Revision"
  }
  CommandStore store;
  // A marker: the load finds no usable revision and must leave the 5 as it is. Were "REVISION"
  // accepted, the store would have 9.
  store.setRevision(5);
  store.LoadFromRegistry(*settings.OpenKey(settings_keys::kCommands, KeyAccess::Read));
  // "b" was written first but comes second: the order is that of the value names, not of writing.
  EXPECT_EQ(Names(store), (std::vector<std::u16string>{u"from a", u"from b", u"from cmd0000"}));
  EXPECT_EQ(store.commands()[0].storageKey, u"a");
  EXPECT_EQ(store.revision(), 5u);

  {
    auto key = settings.CreateKey(settings_keys::kCommands);
    key->DeleteValue(u"REVISION");
    key->SetString(u"Revision", u"12");  // text, not a DWORD: no revision, but not a command either
  }
  store.LoadFromRegistry(*settings.OpenKey(settings_keys::kCommands, KeyAccess::Read));
  EXPECT_EQ(store.revision(), 5u);
  // The same store is loaded a second time, so 3 and not 6 also shows that a load replaces the
  // commands instead of adding to them.
  EXPECT_EQ(store.count(), 3u);
}

TEST_F(CommandStoreRegistry, MoreThanTenThousandCommandsComeBackInTheStringOrderOfTheirKeys) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  CommandStore saved;
  // Enough to outgrow four digits: the keys run from cmd0000 to cmd9999 and on to cmd10000 through
  // cmd10004. As strings those five sort between cmd1000 and cmd1001, so they land at indexes 1001
  // to 1005 and cmd1001 moves to 1006.
  const int total = 10005;
  for (int i = 0; i < total; ++i) {
    RenameCommand command = Command("{*}");
    command.name = FormatPrintf(u"command %d", {std::int64_t{i}});
    saved.commands().push_back(std::move(command));
  }
  ASSERT_TRUE(SaveStoredCommands(settings, saved));
  CommandStore loaded;
  LoadStoredCommands(settings, loaded, PathOf("none.cmds"));
  ASSERT_EQ(loaded.count(), static_cast<size_t>(total));
  for (size_t i = 1; i < loaded.count(); ++i) {
    // Strictly less, so two commands under one key would fail here too.
    ASSERT_LT(loaded.commands()[i - 1].storageKey, loaded.commands()[i].storageKey);
  }
  // cmd10000 sorts right after cmd1000, so the 10,001st command moves up there.
  const auto& commands = loaded.commands();
  EXPECT_EQ(commands[1000].storageKey, u"cmd1000");
  EXPECT_EQ(commands[1001].storageKey, u"cmd10000");
  EXPECT_EQ(commands[1001].name, u"command 10000");
  EXPECT_EQ(commands[0].name, u"command 0");
}

TEST_F(CommandStoreRegistry, ValuesLongerThan4096BytesAreReadAndSurviveTheNextSave) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  RenameCommand longCommand = Command("{*}");
  longCommand.name = std::u16string(3000, u'n');  // 6,000 bytes of text and more
  CommandStore store;
  store.commands() = {Command("'short' {*}"), longCommand};
  ASSERT_TRUE(SaveStoredCommands(settings, store));

  CommandStore loaded;
  LoadStoredCommands(settings, loaded, PathOf("none.cmds"));
  ASSERT_EQ(loaded.count(), 2u);
  EXPECT_EQ(loaded.commands()[1].name, longCommand.name);
  // Saves what was loaded, not the original. A load that cut the long text short would make the
  // loss permanent here, and the comparison with the first store would show it.
  ASSERT_TRUE(SaveStoredCommands(settings, loaded));
  CommandStore again;
  LoadStoredCommands(settings, again, PathOf("none.cmds"));
  EXPECT_EQ(Names(again), Names(store));
}

TEST_F(CommandStoreRegistry, AStartReadsDefaultCommandsOnlyUntilTheCommandsKeyExists) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  const std::string defaults = PathOf("default.cmds");
  // False is success here: the export returns an error or nothing, as LoadStoredCommands does
  // below.
  ASSERT_FALSE(StoreOf({"'One' {*}", "'Two' {*}"}).ExportFile(defaults));

  CommandStore fromFile;
  EXPECT_FALSE(LoadStoredCommands(settings, fromFile, defaults));
  EXPECT_EQ(Names(fromFile), (std::vector<std::u16string>{u"One", u"Two"}));
  EXPECT_FALSE(settings.OpenKey(settings_keys::kCommands, KeyAccess::Read)) << "nothing is written at start";

  // A "Commands" key without commands is an empty store; the file is not read then.
  ASSERT_TRUE(settings.CreateKey(settings_keys::kCommands));
  CommandStore fromKey;
  EXPECT_FALSE(LoadStoredCommands(settings, fromKey, defaults));
  EXPECT_EQ(fromKey.count(), 0u);
}

TEST_F(CommandStoreRegistry, AMissingDefaultFileIsReportedAndLeavesTheStoreEmpty) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  CommandStore store;
  // Neither the key nor the file exists. The problem must then carry the file error, which lets
  // the caller go on with an empty store, unlike a failed store.
  const auto error = LoadStoredCommands(settings, store, PathOf("default.cmds"));
  ASSERT_TRUE(error);
  ASSERT_TRUE(error->file);
  EXPECT_EQ(error->file->messageId, 5044);
  EXPECT_EQ(error->Message(), u"Failed to read the commands from the file \"" + Utf8ToUtf16(PathOf("default.cmds")) +
                                  u"\"\n(No such file or directory)");
  EXPECT_EQ(store.count(), 0u);
}

// Runs SQL on the store file directly, as another program or a damaged disk would.
void Sql(const std::string& path, const char* statement) {
  // An ASSERT in a helper leaves only the helper, so a test goes on even if the file could not be
  // opened. The message stays null when the statement succeeds, and sqlite3_free accepts that.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

TEST_F(CommandStoreRegistry, AStoreThatCannotBeReadIsAProblemNeverTheDefaults) {
  {
    const SettingsStore settings = SettingsStore::Open(StorePath());
    CommandStore mine = StoreOf({"'Mine' {* U}"});
    ASSERT_TRUE(SaveStoredCommands(settings, mine));
  }
  const std::string defaults = PathOf("default.cmds");
  ASSERT_FALSE(StoreOf({"'Default' {*}"}).ExportFile(defaults));
  // The key table is swapped for one with nothing but an id, so reading ends in an error and not
  // in a key that is merely missing. The defaults file is there and readable, which makes a wrong
  // fallback visible as one command in the store.
  Sql(StorePath(), "ALTER TABLE keys RENAME TO keys_gone; CREATE TABLE keys(id INTEGER PRIMARY KEY);");

  const SettingsStore settings = SettingsStore::Open(StorePath());
  CommandStore store;
  const auto problem = LoadStoredCommands(settings, store, defaults);
  ASSERT_TRUE(problem);
  EXPECT_TRUE(problem->store.failed);
  EXPECT_FALSE(problem->file);
  EXPECT_EQ(store.count(), 0u) << "default.cmds is not read in place of commands that could not be read";
  EXPECT_NE(problem->Message().find(u"cannot be read or saved"), std::u16string::npos);
}

TEST_F(CommandStoreRegistry, ASaveWithAFailedWriteKeepsNothingOfItAndSaysSo) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  // This save has to come before the trigger: it creates cmd0001, and the trigger fires when an
  // existing row is updated, not when one is inserted. It also takes the revision from 0 to 1, the
  // value expected at the end.
  CommandStore old = StoreOf({"'a' {*}", "'b' {*}", "'c' {*}"});
  ASSERT_TRUE(SaveStoredCommands(settings, old));
  // The store refuses the second value, as a full disk might refuse one page.
  Sql(StorePath(),
      "CREATE TRIGGER refuse BEFORE UPDATE ON vals WHEN NEW.name = 'cmd0001' BEGIN SELECT RAISE(ABORT, 'refused'); "
      "END;");
  // 'y' falls on cmd0001 and is refused. 'x' goes to cmd0000, which the trigger lets through, so
  // finding 'a' there afterwards proves that the whole save was undone.
  CommandStore changed = StoreOf({"'x' {*}", "'y' {*}"});
  {
    auto key = settings.CreateKey(settings_keys::kCommands);
    ASSERT_TRUE(key);
    EXPECT_FALSE(changed.SaveToRegistry(*key));
    // SaveStoredCommands returns what Close returns, so Close has to report a write that was
    // refused earlier.
    EXPECT_FALSE(key->Close());
  }
  EXPECT_FALSE(SaveStoredCommands(settings, changed));
  CommandStore loaded;
  auto key = settings.OpenKey(settings_keys::kCommands, KeyAccess::Read);
  ASSERT_TRUE(key);
  EXPECT_TRUE(loaded.LoadFromRegistry(*key));
  EXPECT_EQ(Names(loaded), (std::vector<std::u16string>{u"a", u"b", u"c"}));
  EXPECT_EQ(loaded.revision(), 1u) << "not even the revision moved";
}

TEST_F(CommandStoreRegistry, StoringUnderAnExistingNameReplacesItAtTheEnd) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  // The first and the third name equal the new one apart from case. Both must go and the new
  // command comes last, so three commands become two.
  CommandStore store = StoreOf({"'Strip spaces' {*}", "'Other' {*}", "'STRIP SPACES' {*}"});
  store.setRevision(3);
  RenameCommand command;
  command.name = u"strip spaces";
  command.pattern = u"* *";
  command.parts = {NamePart::Wild(), NamePart::Literal(u" "), NamePart::Wild()};
  {
    auto key = settings.CreateKey(settings_keys::kCommands);
    store.StoreUnderName(command, *key);
  }
  EXPECT_EQ(Names(store), (std::vector<std::u16string>{u"Other", u"strip spaces"}));
  // The parts were normalised: empty Literals at both ends.
  EXPECT_EQ(store.commands()[1].parts.size(), 5u);
  EXPECT_EQ(store.revision(), 4u);
  CommandStore loaded;
  LoadStoredCommands(settings, loaded, PathOf("none.cmds"));
  EXPECT_EQ(Names(loaded), Names(store));
  EXPECT_EQ(loaded.commands()[1].pattern, u"* *");
  EXPECT_EQ(loaded.revision(), 4u);
}

TEST(CommandStoreNames, ContainsNameFoldsCaseByTheStoresRules) {
  CommandStore user(CaseRules::ForLocale("C.UTF-8"));
  CommandStore classic(CaseRules::Classic());
  for (CommandStore* store : {&user, &classic}) store->commands() = {Command("'\xC3\x89t\xC3\xA9 Photos' {*}")};
  EXPECT_TRUE(user.ContainsName(u"\u00E9T\u00C9 photos"));
  // The classic rules do not match the accented letters across case, while the user's rules do.
  // The next name differs from the stored one only in plain letters, so there the classic rules
  // find it.
  EXPECT_FALSE(classic.ContainsName(u"\u00E9T\u00C9 photos"));
  EXPECT_TRUE(classic.ContainsName(u"\u00C9t\u00E9 PHOTOS"));
  // The whole name has to match; its beginning is not enough.
  EXPECT_FALSE(user.ContainsName(u"\u00C9t\u00E9"));
  const MCommandStoreInterface& checker = user;
  EXPECT_TRUE(checker.ContainsName(u"\u00C9T\u00C9 PHOTOS"));
}

TEST(CommandStoreNames, GermanDisplayNames) {
  struct Case {
    std::u16string_view name;
    std::u16string_view language;
    std::u16string_view shown;
  };
  // Names and language are matched exactly, and a name without a match comes back unchanged: a
  // small first letter, "DE" for "de", or one space where the known name has two is enough to
  // miss.
  const Case cases[] = {
      {u"Capitalize", u"de", u"Erster Buchstabe gro\u00DF"},
      {u"capitalize", u"de", u"capitalize"},
      {u"Capitalize", u"en", u"Capitalize"},
      {u"Capitalize", u"DE", u"Capitalize"},
      {u"Auto number", u"de", u"Auto-Nummerierung"},
      {u"MP3 track -  title", u"de", u"MP3-Track - Titel"},
      {u"MP3 track - title", u"de", u"MP3 track - title"},
      {u"Prefix file size (in bytes)", u"de", u"Dateigr\u00F6\u00DFe (in Bytes) voranstellen"},
      {u"Digital photo date/time", u"de", u"Datum/Zeit bei Digitalfotos"},
      {u"", u"de", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommandStore::DisplayName(c.name, c.language), c.shown) << Utf16ToUtf8(c.name);
  }
}

TEST(CommandStoreNames, DefaultCommandsLieBesideTheProgram) {
  setenv("VELORIN_BIN_DIR", "/opt/velorin/bin", 1);
  EXPECT_EQ(CommandStore::DefaultCommandsPath(), "/opt/velorin/bin/default.cmds");
  // The environment belongs to the whole process, so the variable must not stay set for later
  // tests. Without it the path falls back to the program's folder, which the last check covers.
  unsetenv("VELORIN_BIN_DIR");
  EXPECT_EQ(CommandStore::DefaultCommandsPath(), ProgramFolder() + "/default.cmds");
}

}  // namespace
}  // namespace velorin
