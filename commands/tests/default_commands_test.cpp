/*
 * Checks the shipped default commands file against the sample table: its bytes, the names and
 * order of its commands, and how their patterns and parts take the sample names. Each test loads
 * the file anew through LoadDefaults, so no state passes between them. A sample's new name serves
 * only as a sign of match or no match; the renamed text is not compared.
 */
#include <gtest/gtest.h>

#include "commands/command_store.h"
#include "commands/tests/default_commands_samples.h"
#include "commands/tests/test_support.h"
#include "engine/pattern_matcher.h"

namespace velorin {
namespace {

CommandStore LoadDefaults() {
  CommandStore store(CaseRules::ForLocale("C.UTF-8"));
  EXPECT_FALSE(store.ImportFile(CommandStore::DefaultCommandsPath()));
  return store;
}

// Compares names exactly, case included. The pointer leads into the store, which must outlive it
// and stay unchanged.
const RenameCommand* Find(const CommandStore& store, std::u16string_view name) {
  for (const RenameCommand& command : store.commands()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

TEST(DefaultCommands, ShipBesideTheProgramsAsAMarkedCommandsFile) {
  const std::string bytes = testing_support::ReadFileBytes(CommandStore::DefaultCommandsPath());
  ASSERT_GE(bytes.size(), 6u) << CommandStore::DefaultCommandsPath();
  // FF FE is the UTF-16 little-endian byte order mark, then "# ". The length 6 is needed because
  // the text holds zero bytes, which would otherwise end it early.
  EXPECT_EQ(bytes.substr(0, 6), std::string("\xFF\xFE\x23\x00\x20\x00", 6));
  // Written exactly as an export of its own commands would be.
  EXPECT_TRUE(LoadDefaults().CommandsFileBytes() == bytes);
}

TEST(DefaultCommands, HoldEveryNameWithAGermanFormInOrder) {
  const CommandStore store = LoadDefaults();
  std::vector<std::u16string> names;
  for (const RenameCommand& command : store.commands()) {
    names.push_back(command.name);
    EXPECT_NE(CommandStore::DisplayName(command.name, u"de"), command.name) << Utf16ToUtf8(command.name);
  }
  std::vector<std::u16string> expected;
  expected.reserve(kDefaultCommandSamples.size());
  for (const auto& sample : kDefaultCommandSamples) expected.emplace_back(sample.command);
  EXPECT_EQ(names, expected);
}

// Every command picks the sample names it is meant for, and splits them.
TEST(DefaultCommands, MatchAndSplitTheirSampleNames) {
  const CommandStore store = LoadDefaults();
  for (const DefaultCommandSample& sample : kDefaultCommandSamples) {
    SCOPED_TRACE(Utf16ToUtf8(sample.command));
    const RenameCommand* command = Find(store, sample.command);
    ASSERT_NE(command, nullptr);
    PatternMatcher matcher(store.rules());
    matcher.SetPattern(command->pattern);
    matcher.allowExtensionChanges = command->allowExtensionChanges;
    for (const SampleName& name : sample.names) {
      SCOPED_TRACE(Utf16ToUtf8(name.oldName));
      EXPECT_EQ(matcher.PatternMatches(name.oldName), !name.newName.empty());
      if (name.newName.empty()) continue;
      // Only the base is split: "photo.jpg" gives "photo" unless the command may change
      // extensions.
      const SplitResult split = SplitName(BaseOf(*command, name.oldName), command->parts, store.rules());
      EXPECT_TRUE(split.matched);
      EXPECT_EQ(split.captures.size(), command->parts.size());
    }
  }
}

}  // namespace
}  // namespace velorin
