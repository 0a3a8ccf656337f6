/*
 * Exercises a store of nested keys and typed values kept in a SQLite file, and the lookup of the
 * paths where such stores live. The store tests work in a temporary folder, write through keys,
 * then read back through another key, another store object or the raw file. Writing keys mostly
 * live in inner blocks or temporaries, because their changes are committed when the last key of
 * the writing session closes. Later tests put foreign, truncated or blocking files at the store
 * path and check what opening reports and what stays on disk. The path tests set environment
 * variables of the process and compare the resulting paths.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <thread>

#include "platform/settings_paths.h"
#include "platform/settings_store.h"
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

using testing::ReadFileBytes;
using testing::WriteFileBytes;

// GoogleTest builds a new fixture object for each test, so folder_ is constructed anew and the
// tests share no fixture state.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // Tests open this same file several times, and append suffixes such as -wal or .damaged to it to
  // name the files beside it.
  std::string StorePath() const { return folder_.PathOf("settings.db"); }

  testing::TempFolder folder_;
};

TEST_F(SettingsStoreTest, KeysAreFoundWithoutRegardToCaseAndKeepTheirWrittenNames) {
  const SettingsStore store = SettingsStore::Open(StorePath());
  EXPECT_FALSE(store.damage());
  {
    // Missing parents are created along the way, which is why Velorin is later found to have the
    // single subkey Commands.
    auto key = store.CreateKey(u"Software\\Morvane Software\\Velorin\\Commands");
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->writable());
    ASSERT_TRUE(key->CreateSubKey(u"Zeta"));
    ASSERT_TRUE(key->CreateSubKey(u"alpha\\Deep"));
  }
  // Opening does not create: a missing key gives an empty result here, where CreateKey would have
  // made it.
  EXPECT_FALSE(store.OpenKey(u"Software\\Missing", KeyAccess::Read));
  auto velorin = store.OpenKey(u"SOFTWARE\\morvane software\\VELORIN", KeyAccess::Read);
  ASSERT_TRUE(velorin);
  EXPECT_FALSE(velorin->writable());
  EXPECT_EQ(velorin->SubKeyNames(), std::vector<std::u16string>{u"Commands"});
  auto commands = velorin->OpenSubKey(u"commands");
  ASSERT_TRUE(commands);
  // Zeta ahead of alpha rules out a case-blind alphabetical order. alpha is listed although just
  // alpha\Deep was asked for, since the parent was made with it.
  EXPECT_EQ(commands->SubKeyNames(), (std::vector<std::u16string>{u"Zeta", u"alpha"}));
  EXPECT_TRUE(commands->OpenSubKey(u"ALPHA\\deep"));
  // A key opened for reading never writes, nor creates below itself.
  EXPECT_FALSE(commands->SetDword(u"x", 1));
  EXPECT_FALSE(commands->CreateSubKey(u"New"));
}

TEST_F(SettingsStoreTest, ValuesKeepTypeNameAndInsertionOrder) {
  const SettingsStore store = SettingsStore::Open(StorePath());
  {
    auto key = store.CreateKey(u"Options");
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->SetString(u"CT Find", u"caf\u00E9"));
    // This number is above 2^31, so it also covers values that do not fit a signed 32-bit integer.
    EXPECT_TRUE(key->SetDword(u"N Recent Commands", 0xA1B2C3D4));
    const std::uint8_t raw[] = {1, 2, 3};
    EXPECT_TRUE(key->SetValue(u"Blob", ValueType::Binary, raw));
    // The type is cast from a plain number and the data is empty. Both have to come back
    // unchanged, so the store may not map or reject the type.
    EXPECT_TRUE(key->SetValue(u"Odd type", static_cast<ValueType>(42), {}));
    // Setting again under another case updates in place: same position, first name kept.
    EXPECT_TRUE(key->SetString(u"ct find", u"new"));
  }
  auto key = store.OpenKey(u"options", KeyAccess::Read);
  ASSERT_TRUE(key);
  const std::vector<StoredValue> values = key->Values();
  // Five writes leave four values, because "ct find" replaced the data of "CT Find" instead of
  // adding an entry.
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[0].name, u"CT Find");
  EXPECT_EQ(values[0].Text(), u"new");
  // "new" is 3 UTF-16 units, and the terminating zero makes 4, so 4 * 2 = 8 bytes.
  EXPECT_EQ(values[0].data.size(), 8u) << "text is stored with its terminating zero";
  EXPECT_EQ(values[1].Dword(), 0xA1B2C3D4u);
  // Asking a number for its text gives an empty result, not a conversion to digits.
  EXPECT_FALSE(values[1].Text());
  EXPECT_EQ(values[2].type, ValueType::Binary);
  EXPECT_EQ(values[2].data, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(values[3].type, static_cast<ValueType>(42));
  EXPECT_TRUE(values[3].data.empty());

  // EnumValue has to follow the order of Values(). An index equal to the count gives an empty
  // result, so a caller can loop until nothing comes back.
  for (size_t i = 0; i < values.size(); ++i) {
    auto value = key->EnumValue(i);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->name, values[i].name);
  }
  EXPECT_FALSE(key->EnumValue(values.size()));
  EXPECT_EQ(key->QueryValue(u"n RECENT commands")->Dword(), 0xA1B2C3D4u);
  // The beginning of a name is no match; apart from case, the whole name has to agree.
  EXPECT_FALSE(key->QueryValue(u"N Recent"));
}

TEST_F(SettingsStoreTest, TextStopsAtTheFirstZeroAndLongValuesComeBackWhole) {
  const SettingsStore store = SettingsStore::Open(StorePath());
  const std::u16string longText(20000, u'x');
  {
    auto key = store.CreateKey(u"K");
    ASSERT_TRUE(key);
    // Three UTF-16 units, low byte first: 'a', zero, 'b'. Text() ends at the zero unit, so it
    // gives just "a".
    const std::uint8_t embedded[] = {'a', 0, 0, 0, 'b', 0};
    key->SetValue(u"Embedded zero", ValueType::Sz, embedded);
    key->SetString(u"Long", longText);
  }
  auto key = store.OpenKey(u"K", KeyAccess::Read);
  EXPECT_EQ(key->QueryValue(u"Embedded zero")->Text(), u"a");
  EXPECT_EQ(key->QueryValue(u"Long")->Text(), longText);
  // Long was set second, hence index 1. Its 20000 units take 40000 bytes, and the terminating zero
  // brings them to 40002.
  EXPECT_EQ(key->Values()[1].data.size(), longText.size() * 2 + 2);
}

TEST_F(SettingsStoreTest, DeletesValuesAndWholeTrees) {
  const SettingsStore store = SettingsStore::Open(StorePath());
  {
    auto root = store.CreateKey(u"Root");
    ASSERT_TRUE(root);
    root->SetDword(u"a", 1);
    root->SetDword(u"b", 2);
    root->SetDword(u"c", 3);
    // One call makes three levels, so deleting Tree further down has to take Inner, Leaf and the
    // value v with it.
    auto deep = root->CreateSubKey(u"Tree\\Inner\\Leaf");
    deep->SetString(u"v", u"deep");
    root->CreateSubKey(u"Kept")->SetDword(u"k", 1);
    EXPECT_TRUE(root->DeleteValue(u"B"));
    EXPECT_FALSE(root->DeleteValue(u"b")) << "already gone";
    root->SetDword(u"b", 4);  // a value set again goes to the end
    // Names are matched without regard to case here too. The second call finds nothing left to
    // delete and reports false.
    EXPECT_TRUE(root->DeleteSubKeyTree(u"tree"));
    EXPECT_FALSE(root->DeleteSubKeyTree(u"Tree"));
    EXPECT_FALSE(root->DeleteSubKeyTree(u"")) << "a key does not delete itself this way";
  }
  auto root = store.OpenKey(u"Root", KeyAccess::Read);
  std::vector<std::u16string> names;
  for (const StoredValue& value : root->Values()) names.push_back(value.name);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"a", u"c", u"b"}));
  EXPECT_EQ(root->SubKeyNames(), std::vector<std::u16string>{u"Kept"});
  EXPECT_FALSE(store.OpenKey(u"Root\\Tree\\Inner\\Leaf", KeyAccess::Read));
  // Nothing of the deleted tree is left behind in the file.
  sqlite3* db = nullptr;
  // A separate read-only connection reads the tables directly, so orphaned rows that can no longer
  // be reached through a key would still be counted.
  ASSERT_EQ(sqlite3_open_v2(StorePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(db, "SELECT (SELECT count(*) FROM keys) + (SELECT count(*) FROM vals)", -1, &count, nullptr);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  // Two keys and four values add up to 6. A row left from Tree, Inner, Leaf or v would raise the
  // sum, and so would a row for the unnamed root key.
  EXPECT_EQ(sqlite3_column_int(count, 0), 2 + 4);  // Root, Kept; a, c, b, k
  sqlite3_finalize(count);
  sqlite3_close(db);
}

TEST_F(SettingsStoreTest, ChangesReachOtherConnectionsOnlyWhenTheWritingKeyCloses) {
  // Two separate openings of one file play the parts of a writing and a reading process.
  const SettingsStore writerStore = SettingsStore::Open(StorePath());
  const SettingsStore readerStore = SettingsStore::Open(StorePath());
  {
    // The block ends the key's life and so commits revision 1, the state that the reader is
    // expected to see until the next commit.
    auto key = writerStore.CreateKey(u"Commands");
    key->SetDword(u"Revision", 1);
  }
  auto writing = writerStore.CreateKey(u"Commands");
  ASSERT_TRUE(writing);
  writing->SetString(u"cmd0000", u"{*}");
  writing->SetDword(u"Revision", 2);
  // A subkey made through a writing key joins the same session, so the changes stay pending until
  // both writing and child are closed.
  auto child = writing->CreateSubKey(u"Child");

  // In the writing process, its own pending changes are visible.
  EXPECT_EQ(writerStore.OpenKey(u"Commands", KeyAccess::Read)->QueryValue(u"Revision")->Dword(), 2u);
  // Elsewhere the old state is seen, whole.
  auto before = readerStore.OpenKey(u"Commands", KeyAccess::Read);
  // before is now tied to revision 1 and is kept open across the commit below.
  EXPECT_EQ(before->QueryValue(u"Revision")->Dword(), 1u);
  EXPECT_FALSE(before->QueryValue(u"cmd0000"));

  // Closing succeeds and ends this key's own right to write, but child still holds the session
  // open, so the reader goes on getting revision 1.
  EXPECT_TRUE(writing->Close());
  EXPECT_FALSE(writing->writable());
  // The session commits when its last key closes.
  EXPECT_EQ(readerStore.OpenKey(u"Commands", KeyAccess::Read)->QueryValue(u"Revision")->Dword(), 1u);
  // With the last key of the session gone, revision 2 and cmd0000 become visible to the other
  // store together.
  EXPECT_TRUE(child->Close());
  // An open reading key keeps its snapshot; a new one sees the committed state.
  EXPECT_FALSE(before->QueryValue(u"cmd0000"));
  // The old snapshot is released before the next read through readerStore. The test that follows
  // covers a read made while an older key is still open.
  before->Close();
  auto after = readerStore.OpenKey(u"Commands", KeyAccess::Read);
  EXPECT_EQ(after->QueryValue(u"Revision")->Dword(), 2u);
  EXPECT_EQ(after->QueryValue(u"cmd0000")->Text(), u"{*}");
}

TEST_F(SettingsStoreTest, AProcessSeesItsOwnCommittedChangesWhileAnOlderKeyIsOpen) {
  const SettingsStore store = SettingsStore::Open(StorePath());
  // The temporary key dies at the end of the statement, so this line writes and commits by itself.
  // The same holds for the line that sets 2.
  store.CreateKey(u"Options")->SetDword(u"v", 1);
  auto old = store.OpenKey(u"Options", KeyAccess::Read);
  store.CreateKey(u"Options")->SetDword(u"v", 2);
  // old is still open with its snapshot at 1, so the new key may not share that view; it has to
  // read the state committed since.
  EXPECT_EQ(store.OpenKey(u"Options", KeyAccess::Read)->QueryValue(u"v")->Dword(), 2u);
  EXPECT_EQ(old->QueryValue(u"v")->Dword(), 1u) << "the older key keeps its snapshot";
}

TEST_F(SettingsStoreTest, ChangesLastAcrossOpenings) {
  {
    // This store is gone before the next one opens, so the value can come from nowhere but the
    // file.
    const SettingsStore store = SettingsStore::Open(StorePath());
    store.CreateKey(u"A\\B")->SetString(u"v", u"kept");
  }
  const SettingsStore store = SettingsStore::Open(StorePath());
  EXPECT_FALSE(store.damage());
  EXPECT_EQ(store.OpenKey(u"a\\b", KeyAccess::Read)->QueryValue(u"V")->Text(), u"kept");
  EXPECT_TRUE(store.OpenKey(u"", KeyAccess::Read)) << "the root always exists";
}

TEST_F(SettingsStoreTest, OpeningWaitsForAnotherProcessThatIsStillMakingANewStore) {
  { const SettingsStore made = SettingsStore::Open(StorePath()); }
  // The other process has made the schema and holds the file for writing, before its
  // switch to write-ahead logging.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
  // Switching to DELETE takes the finished store out of write-ahead logging. BEGIN IMMEDIATE then
  // takes the write lock at once, without waiting for a first write.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode = DELETE; BEGIN IMMEDIATE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The lock is held for about 300 ms while the main thread is inside Open, which has to wait it
  // out instead of reporting damage.
  std::thread finish([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  const SettingsStore store = SettingsStore::Open(StorePath());
  // The thread uses the connection until its COMMIT returns, so it has to be joined before the
  // connection is closed.
  finish.join();
  sqlite3_close(other);
  // GoogleTest evaluates the streamed text just when the check fails, so reason is not read from
  // an absent damage report.
  EXPECT_FALSE(store.damage()) << store.damage()->reason;
  ASSERT_TRUE(store.usable());
  EXPECT_TRUE(store.CreateKey(u"Options")->SetDword(u"v", 1));
  // This has to be checked while store is still open, since SQLite normally deletes the -wal file
  // when the last connection closes.
  EXPECT_TRUE(std::filesystem::exists(StorePath() + "-wal")) << "the store now logs ahead";
}

// The bytes of a sound SQLite file of another program.
std::string ForeignDatabase(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr);
  // Closing first means that the bytes are read with no connection open on the file.
  sqlite3_close(db);
  return ReadFileBytes(path);
}

TEST_F(SettingsStoreTest, OnlyADamagedVelorinStoreIsSetAsideAnythingElseIsLeftAsItWas) {
  std::string truncated;
  {
    const std::string path = folder_.PathOf("big.db");
    {
      // 2000 values of 100 characters fill many pages, so half of the file still begins like a
      // sound store but lacks pages that it refers to.
      const SettingsStore store = SettingsStore::Open(path);
      auto key = store.CreateKey(u"Many");
      for (int i = 0; i < 2000; ++i) {
        // The last unit is i itself, which keeps the names distinct when the letter repeats: 0
        // gives 'v', 'a', U+0000 and 26 gives 'v', 'a', U+001A.
        const std::u16string name{u'v', char16_t(u'a' + i % 26), char16_t(i)};
        key->SetString(name, std::u16string(100, u'x'));
      }
    }
    // The block above has closed the store. SQLite moves the log into the main file on the last
    // close, so these bytes hold all of the values.
    truncated = ReadFileBytes(path);
    truncated.resize(truncated.size() / 2);
  }
  struct Case {
    const char* label;
    std::string bytes;  // written over the store file
    StoreDamage::Kind kind;
    // The reported reason has to contain this text, not equal it.
    std::string reason;
  };
  // The row in another encoding passes its length of 6, because its bytes include zeros, at which
  // a plain literal would end.
  const Case cases[] = {
      {"text file", std::string(5000, 'z'), StoreDamage::Kind::NotAStore, "file is not a database"},
      {"another program's database", ForeignDatabase(folder_.PathOf("foreign.db")), StoreDamage::Kind::NotAStore,
       "another program's database"},
      {"a file in another encoding", std::string("\xFF\xFE#\0 \0", 6), StoreDamage::Kind::NotAStore, ""},
      {"truncated Velorin store", truncated, StoreDamage::Kind::SetAside, ""},
  };
  // Counts the files moved away so far, from which the expected name of the next one is derived.
  int setAside = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A log or shared-memory file left by the previous case could be applied to the new bytes, so
    // all three files go. Removing a file that does not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(StorePath() + suffix);
    WriteFileBytes(StorePath(), c.bytes);
    const SettingsStore store = SettingsStore::Open(StorePath());
    ASSERT_TRUE(store.damage());
    EXPECT_EQ(store.damage()->kind, c.kind);
    EXPECT_NE(store.damage()->reason.find(c.reason), std::string::npos) << store.damage()->reason;
    EXPECT_EQ(store.path(), StorePath());
    if (c.kind == StoreDamage::Kind::NotAStore) {
      // Refused and left exactly as it was: not renamed, not written, nothing beside it.
      EXPECT_FALSE(store.usable());
      EXPECT_EQ(store.damage()->keptAs, StorePath());
      StoreError error;
      // An empty result alone could mean a missing key; error.failed tells that the store itself
      // refused.
      EXPECT_FALSE(store.OpenKey(u"", KeyAccess::Read, &error));
      EXPECT_TRUE(error.failed);
      EXPECT_FALSE(store.CreateKey(u"Options", &error));
      EXPECT_TRUE(error.failed);
      // Comparing inside EXPECT_TRUE keeps whole files out of the failure message, where EXPECT_EQ
      // would print both sides.
      EXPECT_TRUE(ReadFileBytes(StorePath()) == c.bytes);
      EXPECT_NE(DescribeDamage(*store.damage()).find("left as it is"), std::string::npos);
      // The checks below apply to a file that was moved away and replaced by a fresh store.
      continue;
    }
    ++setAside;
    const std::string keptAs = store.damage()->keptAs;
    // The first file gets ".damaged". A second would get ".damaged.1", since 2 - 1 = 1.
    EXPECT_EQ(keptAs, StorePath() + (setAside == 1 ? ".damaged" : ".damaged." + std::to_string(setAside - 1)));
    EXPECT_TRUE(ReadFileBytes(keptAs) == c.bytes) << "the damaged file is kept as it was";
    EXPECT_NE(DescribeDamage(*store.damage()).find(keptAs), std::string::npos);
    // The fresh store works and is reported no more.
    ASSERT_TRUE(store.CreateKey(u"Options"));
    EXPECT_FALSE(SettingsStore::Open(StorePath()).damage());
  }
  // Just the truncated store is moved away, so the count ends at 1 and no numbered name appears.
  EXPECT_EQ(setAside, 1);
  EXPECT_FALSE(fs::exists(StorePath() + ".damaged.1"));
}

TEST_F(SettingsStoreTest, AFolderAtTheStorePathIsRefusedAndLeftAlone) {
  // Creating a folder below the store path makes the store path itself a folder, and the note
  // inside shows whether its contents survive.
  fs::create_directories(StorePath() + "/inside");
  WriteFileBytes(StorePath() + "/inside/note.txt", "mine");
  const SettingsStore store = SettingsStore::Open(StorePath());
  ASSERT_TRUE(store.damage());
  EXPECT_EQ(store.damage()->kind, StoreDamage::Kind::NotAStore);
  EXPECT_FALSE(store.usable());
  EXPECT_TRUE(fs::is_directory(StorePath()));
  EXPECT_EQ(ReadFileBytes(StorePath() + "/inside/note.txt"), "mine");
  EXPECT_FALSE(fs::exists(StorePath() + ".damaged"));
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeMadeIsUnusableAndSaysSo) {
  // The store's folder would have to be made inside a plain file.
  const std::string blocker = folder_.PathOf("file");
  WriteFileBytes(blocker, "x");
  // The path leads through blocker, which is a plain file, so neither the folder nor the store can
  // be created.
  const std::string path = blocker + "/velorin/settings.db";
  const SettingsStore store = SettingsStore::Open(path);
  ASSERT_TRUE(store.damage());
  // No file of someone else sits at the path, so the kind is Unusable and not NotAStore.
  EXPECT_EQ(store.damage()->kind, StoreDamage::Kind::Unusable);
  EXPECT_EQ(store.path(), path);
  EXPECT_FALSE(store.usable());
  StoreError error;
  EXPECT_FALSE(store.CreateKey(u"Options", &error)) << "nothing is saved where it would be lost";
  EXPECT_TRUE(error.failed);
  EXPECT_FALSE(error.text.empty());
  EXPECT_EQ(ReadFileBytes(blocker), "x");
}

TEST_F(SettingsStoreTest, AStoreOpenedForReadingOnlyIsNeverChanged) {
  {
    const SettingsStore store = SettingsStore::Open(StorePath());
    store.CreateKey(u"CLSID\\{1}")->SetString(u"", u"handler");
  }
  // Read after the writing store has closed and its log is folded in, so that a difference found
  // later comes from the read-only opening.
  const std::string before = ReadFileBytes(StorePath());
  {
    const SettingsStore store = SettingsStore::OpenReadOnly(StorePath());
    EXPECT_FALSE(store.damage());
    EXPECT_EQ(store.OpenKey(u"clsid\\{1}", KeyAccess::Read)->QueryValue(u"")->Text(), u"handler");
    // The key exists, as the read above went through it, so this refusal is due to the write
    // access asked for.
    EXPECT_FALSE(store.OpenKey(u"CLSID", KeyAccess::Write));
    EXPECT_FALSE(store.CreateKey(u"Other"));
  }
  EXPECT_TRUE(ReadFileBytes(StorePath()) == before);

  // A missing file is an empty store and stays missing.
  const std::string missing = folder_.PathOf("none/classes.db");
  const SettingsStore empty = SettingsStore::OpenReadOnly(missing);
  EXPECT_FALSE(empty.damage());
  StoreError error;
  // Both calls on the absent store give an empty result, and error.failed tells them apart:
  // reading finds nothing, while creating a key is a failure.
  EXPECT_FALSE(empty.OpenKey(u"", KeyAccess::Read, &error));
  EXPECT_FALSE(error.failed) << "nothing to read is no failure";
  EXPECT_FALSE(empty.CreateKey(u"Other", &error));
  EXPECT_TRUE(error.failed);
  EXPECT_FALSE(fs::exists(fs::path(missing).parent_path()));

  // A damaged file is reported and left where it is.
  WriteFileBytes(StorePath(), std::string(4096, 'z'));
  const SettingsStore damaged = SettingsStore::OpenReadOnly(StorePath());
  ASSERT_TRUE(damaged.damage());
  // keptAs naming the store path itself means that the file was not moved.
  EXPECT_EQ(damaged.damage()->keptAs, StorePath());
  EXPECT_FALSE(damaged.OpenKey(u"CLSID", KeyAccess::Read));
  EXPECT_EQ(ReadFileBytes(StorePath()), std::string(4096, 'z'));
  EXPECT_FALSE(fs::exists(StorePath() + ".damaged"));
}

TEST(SettingsPaths, FollowTheEnvironment) {
  // In the three variable fields nullptr removes the variable, while "" sets it to an empty value.
  // Both have to lead to the same fallback.
  struct Case {
    const char* label;
    const char* userStore;
    const char* xdgConfig;
    const char* home;
    std::string expected;
  };
  // The rows go down the order of precedence: the explicit store path, then the XDG folder, then
  // .config below HOME.
  const Case cases[] = {
      {"explicit store", "/tmp/s.db", "/xdg", "/home/u", "/tmp/s.db"},
      {"XDG config folder", nullptr, "/xdg", "/home/u", "/xdg/velorin/settings.db"},
      {"empty variables count as unset", "", "", "/home/u", "/home/u/.config/velorin/settings.db"},
      {"home folder", nullptr, nullptr, "/home/u", "/home/u/.config/velorin/settings.db"},
  };
  // Each row sets or removes all three variables, so nothing carries over from the row before.
  auto set = [](const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    set("VELORIN_USER_STORE", c.userStore);
    set("XDG_CONFIG_HOME", c.xdgConfig);
    set("HOME", c.home);
    EXPECT_EQ(UserStorePath(), c.expected);
  }
  set("VELORIN_CLASSES_STORE", nullptr);
  EXPECT_EQ(ClassesStorePath(), "/etc/velorin/classes.db");
  set("VELORIN_CLASSES_STORE", "/tmp/c.db");
  EXPECT_EQ(ClassesStorePath(), "/tmp/c.db");
}

TEST(SettingsPaths, ProgramFolderHoldsTheRunningProgram) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  // The check relies on the test program being named platform_tests.
  EXPECT_TRUE(fs::exists(fs::path(folder) / "platform_tests"));
}

}  // namespace
}  // namespace velorin
