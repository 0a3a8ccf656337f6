// The settings store on a disk that fills up, fails or turns read-only: a failed write
// is reported and keeps nothing of its session, a store is never set aside or replaced
// for a reason of the system, and an error never reads as a missing key.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "platform/settings_store.h"
#include "testsupport/store_file_faults.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_mounts.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

std::optional<std::u16string> Text(const SettingsStore& store, std::u16string_view key, std::u16string_view name) {
  auto opened = store.OpenKey(key, KeyAccess::Read);
  if (!opened) return std::nullopt;
  auto value = opened->QueryValue(name);
  return value ? value->Text() : std::nullopt;
}

void Put(const std::string& path, std::u16string_view key, std::u16string_view name, std::u16string_view text) {
  const SettingsStore store = SettingsStore::Open(path);
  auto opened = store.CreateKey(key);
  ASSERT_TRUE(opened);
  ASSERT_TRUE(opened->SetString(name, text));
  ASSERT_TRUE(opened->Close());
}

// No file beside the store was made by setting it aside.
void ExpectNothingSetAside(const std::string& path) {
  for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
    EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
  }
}

struct WriteFault {
  const char* label;
  int error;  // as SQLite's own file layer reports ENOSPC, EIO, EROFS
};

class SettingsStoreWriteFault : public ::testing::TestWithParam<WriteFault> {
 protected:
  std::string StorePath() const { return folder_.PathOf("settings.db"); }
  testing::TempFolder folder_;
};

TEST_P(SettingsStoreWriteFault, AFailedSaveIsReportedKeepsNothingAndPassesWhenTheDiskRecovers) {
  Put(StorePath(), u"Commands", u"cmd0000", u"'kept' {*}");
  testing::StoreFileFaults faults;
  const SettingsStore store = SettingsStore::Open(StorePath());
  ASSERT_TRUE(store.usable());

  faults.FailWrites(GetParam().error);
  {
    auto key = store.CreateKey(u"Commands");
    ASSERT_TRUE(key);
    key->SetString(u"cmd0000", u"'new' {*}");
    key->SetString(u"cmd0001", u"'more' {*}");
    EXPECT_FALSE(key->Close()) << "the commit could not reach the disk";
    EXPECT_TRUE(key->failed());
    EXPECT_FALSE(key->error().text.empty());
  }
  EXPECT_GT(faults.failures(), 0);
  // Opened again while the disk still fails: the store is not set aside, and what it
  // held is all there.
  {
    const SettingsStore again = SettingsStore::Open(StorePath());
    EXPECT_TRUE(!again.damage() || again.damage()->kind == StoreDamage::Kind::Unusable);
    if (again.usable()) {
      EXPECT_EQ(Text(again, u"Commands", u"cmd0000"), u"'kept' {*}");
    }
  }
  ExpectNothingSetAside(StorePath());

  // The fault clears: the same save goes through.
  faults.Clear();
  {
    auto key = store.CreateKey(u"Commands");
    ASSERT_TRUE(key);
    key->SetString(u"cmd0000", u"'new' {*}");
    EXPECT_TRUE(key->Close()) << key->error().text;
  }
  EXPECT_EQ(Text(SettingsStore::Open(StorePath()), u"Commands", u"cmd0000"), u"'new' {*}");
}

TEST_P(SettingsStoreWriteFault, OneFailedWriteAmongManyKeepsNothingOfTheSession) {
  Put(StorePath(), u"K", u"a", u"old a");
  testing::StoreFileFaults faults;
  const SettingsStore store = SettingsStore::Open(StorePath());
  // Enough values that SQLite spills pages before the commit: the first spill succeeds,
  // the next writes fail.
  faults.FailWrites(GetParam().error, 3);
  {
    auto key = store.CreateKey(u"K");
    ASSERT_TRUE(key);
    key->SetString(u"a", u"new a");
    for (int i = 0; i < 3000; ++i)
      key->SetString(u"v" + std::u16string(1, char16_t(0x100 + i)), std::u16string(500, u'x'));
    EXPECT_FALSE(key->Close());
  }
  faults.Clear();
  const SettingsStore again = SettingsStore::Open(StorePath());
  EXPECT_EQ(Text(again, u"K", u"a"), u"old a");
  EXPECT_FALSE(Text(again, u"K", u"v\u0100"));
  ExpectNothingSetAside(StorePath());
}

INSTANTIATE_TEST_SUITE_P(Store, SettingsStoreWriteFault,
                         ::testing::Values(WriteFault{"DiskFull", SQLITE_FULL},
                                           WriteFault{"IoError", SQLITE_IOERR_WRITE},
                                           WriteFault{"ReadOnly", SQLITE_READONLY}),
                         [](const auto& row) { return std::string(row.param.label); });

class SettingsStoreErrors : public ::testing::Test {
 protected:
  std::string StorePath() const { return folder_.PathOf("settings.db"); }
  void Sql(const char* statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
  }
  testing::TempFolder folder_;
};

TEST_F(SettingsStoreErrors, AKeyThatCannotBeLookedUpIsAnErrorNotAMissingKey) {
  Put(StorePath(), u"Software\\Commands", u"cmd0000", u"'kept' {*}");
  // A store whose key table cannot be searched any more: every lookup fails.
  Sql("ALTER TABLE keys RENAME TO keys_gone; CREATE TABLE keys(id INTEGER PRIMARY KEY);");
  const SettingsStore store = SettingsStore::Open(StorePath());
  StoreError error;
  EXPECT_FALSE(store.OpenKey(u"Software\\Commands", KeyAccess::Read, &error));
  EXPECT_TRUE(error.failed) << "a failed lookup is not \"no such key\"";
  EXPECT_FALSE(error.text.empty());
  EXPECT_FALSE(store.CreateKey(u"Software\\Commands", &error));
  EXPECT_TRUE(error.failed);

  // A key that really is missing is no error.
  const SettingsStore sound = SettingsStore::Open(folder_.PathOf("sound.db"));
  EXPECT_FALSE(sound.OpenKey(u"Software\\Missing", KeyAccess::Read, &error));
  EXPECT_FALSE(error.failed);
}

TEST_F(SettingsStoreErrors, AWriteThatFailsRollsTheWholeSessionBack) {
  Put(StorePath(), u"K", u"a", u"old a");
  Put(StorePath(), u"K", u"c", u"old c");
  // The store refuses one value, as a full disk might refuse one page.
  Sql("CREATE TRIGGER refuse BEFORE INSERT ON vals WHEN NEW.name = 'b' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  const SettingsStore store = SettingsStore::Open(StorePath());
  auto key = store.CreateKey(u"K");
  ASSERT_TRUE(key);
  EXPECT_TRUE(key->SetString(u"a", u"new a"));
  EXPECT_FALSE(key->SetString(u"b", u"new b"));
  EXPECT_TRUE(key->failed());
  key->SetString(u"c", u"new c");
  EXPECT_FALSE(key->Close());
  EXPECT_NE(key->error().text.find("refused"), std::string::npos) << key->error().text;
  EXPECT_EQ(Text(store, u"K", u"a"), u"old a");
  EXPECT_EQ(Text(store, u"K", u"c"), u"old c");
}

TEST(SettingsStoreOnARealDisk, FullAndReadOnlyDisksNeverLoseOrReplaceTheStore) {
  testing::TinyTmpfs disk(256 * 1024);
  if (!disk.ok()) GTEST_SKIP() << "no tiny tmpfs: " << disk.why();
  const std::string path = disk.PathOf("velorin/settings.db");
  Put(path, u"Commands", u"cmd0000", u"'kept' {*}");

  disk.Fill();
  {
    const SettingsStore store = SettingsStore::Open(path);
    auto key = store.CreateKey(u"Commands");
    if (key) {
      for (int i = 0; i < 200; ++i)
        key->SetString(u"cmd" + std::u16string(1, char16_t(u'A' + i % 26)) + char16_t(i), std::u16string(2000, u'y'));
      EXPECT_FALSE(key->Close()) << "the disk is full";
    }
  }
  // Opened on the full disk, the store may not even be readable (its shared-memory file
  // cannot be made): that is reported, and the store is left where it is.
  {
    const SettingsStore store = SettingsStore::Open(path);
    if (store.usable()) {
      EXPECT_EQ(Text(store, u"Commands", u"cmd0000"), u"'kept' {*}");
    } else {
      ASSERT_TRUE(store.damage());
      EXPECT_EQ(store.damage()->kind, StoreDamage::Kind::Unusable);
    }
  }
  ExpectNothingSetAside(path);

  disk.FreeFiller();
  EXPECT_EQ(Text(SettingsStore::Open(path), u"Commands", u"cmd0000"), u"'kept' {*}");
  Put(path, u"Commands", u"cmd0001", u"'after' {*}");
  EXPECT_EQ(Text(SettingsStore::Open(path), u"Commands", u"cmd0001"), u"'after' {*}");

  ASSERT_TRUE(disk.SetReadOnly(true));
  {
    const SettingsStore store = SettingsStore::Open(path);
    EXPECT_EQ(Text(store, u"Commands", u"cmd0000"), u"'kept' {*}");
    StoreError error;
    EXPECT_FALSE(store.CreateKey(u"Commands", &error)) << "a read-only disk saves nothing";
    EXPECT_TRUE(error.failed);
  }
  ExpectNothingSetAside(path);
  ASSERT_TRUE(disk.SetReadOnly(false));
}

}  // namespace
}  // namespace velorin
