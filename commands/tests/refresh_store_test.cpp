/*
 * Tests how RefreshStore keeps a program's copy of the commands up to date. A first call fills the
 * copy from the settings store or, when nothing is stored, from the default commands file; later
 * calls reload only when the stored revision differs from the copy's. The fixture writes a
 * one-command default file for each test, which some tests then replace or remove.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/refresh_store.h"
#include "commands/settings_keys.h"
#include "commands/stored_commands.h"
#include "commands/tests/test_support.h"

namespace velorin {
namespace {

using testing_support::Command;
using testing_support::TempFolderTest;

class RefreshStoreTest : public TempFolderTest {
 protected:
  // The base SetUp runs first. ExportFile returns an error or nothing, so false means the file was
  // written; a failed assertion here keeps the test body from running.
  void SetUp() override {
    TempFolderTest::SetUp();
    defaults_ = PathOf("default.cmds");
    CommandStore file;
    file.commands() = {Command("'From file' {*}")};
    ASSERT_FALSE(file.ExportFile(defaults_));
  }
  std::string defaults_;
};

TEST_F(RefreshStoreTest, DefaultCommandsAreReadOnceThenTheStoreIsFollowed) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  ExtensionCommands copy;
  RefreshStore(copy, settings, defaults_);
  ASSERT_TRUE(copy.store);
  EXPECT_TRUE(copy.initialised);
  EXPECT_EQ(copy.store->commands()[0].name, u"From file");
  EXPECT_EQ(copy.store->revision(), 0u);

  // Later menus do not read the file again.
  std::filesystem::remove(defaults_);
  // The address shows whether the copy was replaced. The file is gone by now, so the count of 1
  // also shows that it was not read again.
  const CommandStore* first = copy.store.get();
  RefreshStore(copy, settings, defaults_);
  EXPECT_EQ(copy.store.get(), first);
  EXPECT_EQ(copy.store->count(), 1u);

  // The main program saves once: revision 1 differs from the file's 0, so it reloads.
  CommandStore saved;
  saved.commands() = {Command("'Saved' {*}"), Command("'Saved too' {*}")};
  ASSERT_TRUE(SaveStoredCommands(settings, saved));
  RefreshStore(copy, settings, defaults_);
  ASSERT_EQ(copy.store->count(), 2u);
  EXPECT_EQ(copy.store->revision(), 1u);
  EXPECT_EQ(copy.store->commands()[1].name, u"Saved too");

  // Same revision: the copy is kept as it is.
  const CommandStore* loaded = copy.store.get();
  RefreshStore(copy, settings, defaults_);
  EXPECT_EQ(copy.store.get(), loaded);
}

TEST_F(RefreshStoreTest, ARevisionOfAnotherTypeCountsAsZero) {
  const SettingsStore settings = SettingsStore::Open(StorePath());
  {
    auto key = settings.CreateKey(settings_keys::kCommands);
    // The values are written by hand, because the revision has to be a string here and a normal
    // save stores a number.
    key->SetString(u"cmd0000", u"'In store' {*}");
    key->SetString(u"Revision", u"5");
  }
  ExtensionCommands copy;
  // An empty copy already at revision 0. The string "5" counts as 0, so the two agree and the
  // stored command is not loaded.
  copy.store = std::make_unique<CommandStore>(CaseRules::Classic());
  copy.store->setRevision(0);
  copy.initialised = true;
  RefreshStore(copy, settings, defaults_);
  EXPECT_EQ(copy.store->count(), 0u) << "revision 0 matches the copy's, so it is kept";

  ExtensionCommands fresh;
  RefreshStore(fresh, settings, defaults_);
  ASSERT_EQ(fresh.store->count(), 1u) << "no copy yet: loaded from the store, not the file";
  EXPECT_EQ(fresh.store->commands()[0].name, u"In store");
}

TEST_F(RefreshStoreTest, TheExtensionReadsPlainFilesByteByByteAndFoldsAsciiOnly) {
  // A file without a byte order mark. The single byte E9 is not valid UTF-8 here, yet it must
  // become the character U+00E9.
  WriteBytes(defaults_, "# Velorin commands file\r\n'Caf\xE9' {*}\r\n");
  ExtensionCommands copy;
  RefreshStore(copy, SettingsStore::Open(StorePath()), defaults_);
  ASSERT_EQ(copy.store->count(), 1u);
  EXPECT_EQ(copy.store->commands()[0].name, u"Caf\u00E9");
  EXPECT_TRUE(copy.store->ContainsName(u"CAF\u00E9"));
  // "CAF" matches "Caf" because ASCII letters fold, but U+00C9 and U+00E9 stay different names.
  EXPECT_FALSE(copy.store->ContainsName(u"CAF\u00C9"));
}

TEST_F(RefreshStoreTest, AMissingFileLeavesTheCopyEmptyWithoutComplaint) {
  std::filesystem::remove(defaults_);
  ExtensionCommands copy;
  RefreshStore(copy, SettingsStore::Open(StorePath()), defaults_);
  ASSERT_TRUE(copy.store);
  EXPECT_EQ(copy.store->count(), 0u);
  // The copy counts as initialised even though there was nothing to read.
  EXPECT_TRUE(copy.initialised);
}

}  // namespace
}  // namespace velorin
