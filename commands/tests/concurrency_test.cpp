#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "commands/recent_commands.h"
#include "commands/settings_keys.h"
#include "commands/stored_commands.h"
#include "commands/tests/test_support.h"
#include "platform/text_format.h"

namespace velorin {
namespace {

using testing_support::Command;
using testing_support::TempFolderTest;

// Saves alternate between 1,000 and 600 commands, so a reader that saw part of a save
// would find a size or a command that does not fit the revision.
size_t SizeFor(std::uint32_t revision) { return revision % 2 == 0 ? 1000 : 600; }

CommandStore StoreFor(std::uint32_t revision) {
  CommandStore store;
  store.setRevision(revision - 1);  // saving raises it to `revision`
  const RenameCommand base = Command("{*} {'a' 'b'} {*}");
  for (size_t i = 0; i < SizeFor(revision); ++i) {
    RenameCommand command = base;
    command.name = FormatPrintf(u"r%u c%u", {std::int64_t{revision}, static_cast<std::int64_t>(i)});
    store.commands().push_back(std::move(command));
  }
  return store;
}

// Empty when the loaded store is whole and consistent, else what is wrong with it.
std::string CheckLoaded(const CommandStore& store) {
  if (store.count() != SizeFor(store.revision())) {
    return "revision " + std::to_string(store.revision()) + " with " + std::to_string(store.count()) + " commands";
  }
  for (size_t i = 0; i < store.count(); ++i) {
    const std::u16string expected =
        FormatPrintf(u"r%u c%u", {std::int64_t{store.revision()}, static_cast<std::int64_t>(i)});
    if (store.commands()[i].name != expected) return "command " + Utf16ToUtf8(store.commands()[i].name);
  }
  return {};
}

class StoreConcurrency : public TempFolderTest {};

TEST_F(StoreConcurrency, EveryLoadSeesAWholeSaveWhileAnotherProcessSaves) {
  constexpr std::uint32_t kSaves = 30;
  {
    // The key exists before either process starts, so every load reads the store.
    CommandStore first = StoreFor(1);
    ASSERT_TRUE(SaveStoredCommands(SettingsStore::Open(StorePath()), first));
  }
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    // The child opens its own store; nothing of the parent's SQLite state is shared.
    const SettingsStore settings = SettingsStore::Open(StorePath());
    for (std::uint32_t revision = 2; revision <= kSaves; ++revision) {
      CommandStore store = StoreFor(revision);
      if (!SaveStoredCommands(settings, store)) _exit(1);
    }
    _exit(0);
  }

  const SettingsStore settings = SettingsStore::Open(StorePath());
  int loads = 0;
  std::uint32_t lastRevision = 0;
  int status = 0;
  bool writerDone = false;
  for (;;) {
    // One more load after the writer ended sees its last save.
    writerDone = waitpid(writer, &status, WNOHANG) == writer;
    CommandStore store;
    ASSERT_FALSE(LoadStoredCommands(settings, store, PathOf("none.cmds")));
    const std::string problem = CheckLoaded(store);
    ASSERT_EQ(problem, "") << "load " << loads;
    ASSERT_GE(store.revision(), lastRevision);
    lastRevision = store.revision();
    ++loads;
    if (writerDone) break;
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "every save committed";
  EXPECT_EQ(lastRevision, kSaves);
  EXPECT_GT(loads, 1);
}

TEST_F(StoreConcurrency, WritersInTwoProcessesWaitForEachOtherAndLoseNothing) {
  constexpr int kRunsEach = 25;
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      const SettingsStore settings = SettingsStore::Open(StorePath());
      for (int i = 0; i < kRunsEach; ++i) {
        RenameCommand command = Command("{*} {'a' 'b'} {*}");
        command.parts[2].newText = FormatPrintf(u"w%d-%d", {std::int64_t{w}, std::int64_t{i}});
        if (!AddToRecentCommands(settings, command, u"")) _exit(1);
      }
      _exit(0);
    }
  }
  for (pid_t writer : writers) {
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a busy store is waited for, not failed";
  }
  // Every run loaded, added and saved in one step: no save was lost.
  RecentCommandList list;
  list.LoadFromRegistry(*SettingsStore::Open(StorePath()).OpenKey(settings_keys::kRecentCommands, KeyAccess::Read));
  EXPECT_EQ(list.commands().revision(), 2u * kRunsEach);
  EXPECT_EQ(list.commands().count(), 10u);
}

}  // namespace
}  // namespace velorin
