// velorin-cli commands on stores and files that are not what they should be: another
// program's file at the store's path, a full, failing or read-only disk, a store that
// cannot be read, files to import that are no commands files. Nothing is lost, nothing
// is set aside that is not a damaged Velorin store, and every failure exits with 1.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands_command.h"
#include "cli/exit_codes.h"
#include "cli/tests/cli_output.h"
#include "commands/command_store.h"
#include "engine/command_text.h"
#include "platform/utf.h"
#include "testsupport/store_file_faults.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_mounts.h"

namespace velorin::cli {
namespace {

namespace fs = std::filesystem;

using testing::Capture;
using testing::Output;
using velorin::testing::ReadFileBytes;
using velorin::testing::WriteFileBytes;

// Every file below `folder`, with its bytes, to see that nothing was moved or changed.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  // The map sorts by path, so two snapshots compare equal whatever order the folder is walked in.
  // Folders get an entry as well, which makes a new empty one show up as a difference.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files[entry.path().string()] = entry.is_directory() ? "<folder>" : ReadFileBytes(entry.path().string());
  }
  return files;
}

// Writes a defaults file with one command, "Default", but no store; the first successful Add
// creates it. Lists therefore begin with "Default", and a test that sees only that name knows the
// user's own commands were not read.
class CommandsFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    CommandStore defaults;
    RenameCommand command;
    ASSERT_TRUE(ReadCommandText(u"'Default' {* U}", command));
    defaults.commands().push_back(command);
    ASSERT_FALSE(defaults.ExportFile(paths_.defaults));
  }
  // The command text is always the same, so tests vary only the name and the store.
  Output Add(const std::string& name, const CommandsPaths& paths) {
    return Capture(
        [&](std::ostream& out, std::ostream& err) { return RunCommandsAdd(paths, name, "{* L}", out, err); });
  }
  Output Add(const std::string& name) { return Add(name, paths_); }
  Output List(const CommandsPaths& paths) {
    return Capture([&](std::ostream& out, std::ostream& err) { return RunCommandsList(paths, out, err); });
  }
  Output Import(const std::string& file) {
    return Capture([&](std::ostream& out, std::ostream& err) { return RunCommandsImport(paths_, file, out, err); });
  }

  velorin::testing::TempFolder temp_;
  // Must stay below `temp_`: members are initialized in the order of declaration, and both paths
  // are made from that folder.
  CommandsPaths paths_{temp_.PathOf("settings.db"), temp_.PathOf("default.cmds")};
};

TEST_F(CommandsFaults, APathThatIsNoVelorinStoreIsRefusedAndLeftExactlyAsItWas) {
  const fs::path area = temp_.root() / "area";
  fs::create_directories(area / "Documents");
  WriteFileBytes((area / "Documents/letter.txt").string(), "Dear ...");
  WriteFileBytes((area / "notes.txt").string(), "my notes\n");
  {
    // A sound SQLite database that lacks Velorin's own content: opening it succeeds, so it has to
    // be refused for what it holds. It is closed before the first snapshot so that its bytes are
    // complete on disk.
    sqlite3* db = nullptr;
    sqlite3_open((area / "other.db").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(42);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  for (const char* name : {"Documents", "notes.txt", "other.db"}) {
    SCOPED_TRACE(name);
    const CommandsPaths paths{(area / name).string(), paths_.defaults};
    const auto before = Snapshot(area);
    const Output added = Add("Lower", paths);
    EXPECT_EQ(added.status, kExitProblem);
    EXPECT_NE(added.err.find("is not a Velorin settings store"), std::string::npos) << added.err;
    const Output listed = List(paths);
    EXPECT_EQ(listed.status, kExitProblem);
    // One comparison after both calls covers the failed write and the failed read, side files
    // included.
    EXPECT_EQ(Snapshot(area), before) << "nothing renamed, written or made beside it";
  }
}

TEST_F(CommandsFaults, ImportingAFileThatIsNoCommandsFileKeepsTheStoredCommands) {
  ASSERT_EQ(Add("Mine").status, kExitOk);
  std::string random(2048, '\0');
  std::uint32_t seed = 7;
  // A fixed seed gives the same bytes in each run, so a failure can be repeated. The shift skips
  // the low bits, which repeat quickly in a generator of this kind: from seed 7 the first step
  // gives 3429651764, and its bits 16 to 23 make the byte 108.
  for (char& c : random) c = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);
  std::u16string utf16 = u"# Velorin commands file\r\n'a' {*}\r\n";
  std::string utf16Bytes;
  // Low byte first, so 'a' becomes 61 00. The text is that of a commands file, but the byte order
  // mark is left out, and this alone must be enough for a refusal.
  for (char16_t c : utf16) utf16Bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  const std::pair<const char*, std::string> files[] = {
      {"passwd", "root:x:0:0:root:/root:/bin/bash\n"},
      {"random", random},
      {"program", ReadFileBytes("/bin/ls")},
      {"utf16-without-mark", utf16Bytes},
  };
  const std::string storeBefore = List(paths_).out;
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    const std::string path = temp_.PathOf(name);
    WriteFileBytes(path, bytes);
    const Output imported = Import(path);
    EXPECT_EQ(imported.status, kExitProblem);
    EXPECT_NE(imported.err.find("is not a Velorin commands file"), std::string::npos) << imported.err;
    // Compared after each file, so a store changed by one bad import is reported under that file's
    // name.
    EXPECT_EQ(List(paths_).out, storeBefore);
  }
  EXPECT_EQ(storeBefore, "Default\nMine\n");
}

// One way for a write to fail: `error` is the SQLite result code to inject, `label` becomes part
// of the test's name.
struct DiskFault {
  const char* label;
  int error;
};

class CommandsDiskFault : public CommandsFaults, public ::testing::WithParamInterface<DiskFault> {};

TEST_P(CommandsDiskFault, AFailedSaveExitsWithOneKeepsTheCommandsAndWorksOnceTheDiskRecovers) {
  ASSERT_EQ(Add("Mine").status, kExitOk);
  velorin::testing::StoreFileFaults faults;
  // Set only after "Mine" has been saved, so there is something to lose. Writes fail with this
  // code until Clear.
  faults.FailWrites(GetParam().error);
  const Output failed = Add("Second");
  EXPECT_EQ(failed.status, kExitProblem);
  EXPECT_NE(failed.err.find("could not be saved"), std::string::npos) << failed.err;
  // The defaults file itself is readable and valid, so this import can only fail when it saves.
  // Had it gone through, "Mine" would be missing from the list below.
  const Output importFailed = Import(paths_.defaults);
  EXPECT_EQ(importFailed.status, kExitProblem);
  faults.Clear();
  EXPECT_EQ(List(paths_).out, "Default\nMine\n");
  // A failed write says nothing about the store's content, so it must not be treated as damage and
  // moved aside.
  for (const auto& entry : fs::directory_iterator(temp_.root())) {
    EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
  }
  // The fault was passing: the same change goes through now.
  EXPECT_EQ(Add("Second").status, kExitOk);
  EXPECT_EQ(List(paths_).out, "Default\nMine\nSecond\n");
}

// The labels are plain letters because GoogleTest accepts only letters, digits and underscores in
// these names.
INSTANTIATE_TEST_SUITE_P(Cli, CommandsDiskFault,
                         ::testing::Values(DiskFault{"DiskFull", SQLITE_FULL}, DiskFault{"IoError", SQLITE_IOERR_WRITE},
                                           DiskFault{"ReadOnly", SQLITE_READONLY}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(CommandsFaults, AStoreThatCannotBeReadIsNeverOverwrittenWithTheDefaults) {
  ASSERT_EQ(Add("Mine").status, kExitOk);
  {
    // Lookups in the store fail from now on; the commands are still in it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(paths_.store.c_str(), &db), SQLITE_OK);
    // The new `keys` table has just an `id`, so the file is still a valid database while queries
    // for other columns fail. This is neither a missing store nor a damaged file, the two cases in
    // which the defaults would be used.
    sqlite3_exec(db, "ALTER TABLE keys RENAME TO keys_gone; CREATE TABLE keys(id INTEGER PRIMARY KEY);", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
  }
  const std::string before = ReadFileBytes(paths_.store);
  const Output listed = List(paths_);
  EXPECT_EQ(listed.status, kExitProblem);
  EXPECT_EQ(listed.out, "") << "the defaults are not shown as if they were the stored commands";
  const Output added = Add("Second");
  EXPECT_EQ(added.status, kExitProblem);
  // Compared with == inside EXPECT_TRUE, so a failure does not print two whole databases.
  EXPECT_TRUE(ReadFileBytes(paths_.store) == before) << "nothing was saved over the user's commands";
}

TEST_F(CommandsFaults, FullAndReadOnlyRealDisks) {
  // A real file system of 256 KiB, to meet errors from the system itself and not injected ones.
  // Where it cannot be mounted, the test is skipped.
  velorin::testing::TinyTmpfs disk(256 * 1024);
  if (!disk.ok()) GTEST_SKIP() << "no tiny tmpfs: " << disk.why();
  const CommandsPaths paths{disk.PathOf("velorin/settings.db"), paths_.defaults};
  ASSERT_EQ(Add("Mine", paths).status, kExitOk);

  disk.Fill();
  for (int i = 0; i < 3; ++i) {
    // A name of more than 3000 characters makes each save need far more room than a short one, and
    // the number at the end keeps the names distinct.
    const Output added = Add("Big" + std::string(3000, 'x') + std::to_string(i), paths);
    EXPECT_EQ(added.status, kExitProblem);
  }
  disk.FreeFiller();
  EXPECT_EQ(List(paths).out, "Default\nMine\n");
  // Taken after the failed saves and once space is free again, as the state that the read-only
  // phase must leave unchanged.
  const auto before = Snapshot(disk.path());

  ASSERT_TRUE(disk.SetReadOnly(true));
  const Output readOnly = Add("Second", paths);
  EXPECT_EQ(readOnly.status, kExitProblem);
  EXPECT_NE(readOnly.err.find("could not be saved"), std::string::npos) << readOnly.err;
  // Listing must work without writing anything, even on a read-only disk.
  EXPECT_EQ(List(paths).out, "Default\nMine\n");
  ASSERT_TRUE(disk.SetReadOnly(false));
  EXPECT_EQ(Snapshot(disk.path()), before);
  // Neither phase may leave the store locked or half written: with the disk writable again, an
  // ordinary add succeeds.
  EXPECT_EQ(Add("Second", paths).status, kExitOk);
}

}  // namespace
}  // namespace velorin::cli
