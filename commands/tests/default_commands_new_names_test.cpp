// Runs every command of default.cmds on its sample names and checks the new names.
#if __has_include("engine/name_change.h")

#include <gtest/gtest.h>

#include "commands/command_store.h"
#include "commands/tests/default_commands_samples.h"
#include "engine/name_change.h"
#include "platform/file_time.h"
#include "platform/time_format.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// The one file behind every sample name (see default_commands_samples.h).
class SampleFile final : public AutoTextSource {
 public:
  // The index is the only thing that differs between two sample files; size, times, tags and
  // folder are fixed, so the expected names can be written down as constants.
  explicit SampleFile(std::int64_t index) : index_(index) {
    tags_[Mp3Slot::TrackNo] = u"03";
    tags_[Mp3Slot::Title] = u"Intro";
  }
  std::uint64_t FileSize() const override { return 1500; }
  FileTicks ModifiedTime() const override { return Taken(); }
  FileTicks CreatedTime() const override { return Taken(); }
  std::optional<FileTicks> PhotoTime() override { return Taken(); }
  const Mp3Tags& Tags(const TagReader&) override { return tags_; }
  std::u16string_view FolderPath() const override { return u"/photos/"; }
  std::int64_t ListIndex() const override { return index_; }
  std::int64_t FolderIndex() const override { return index_; }

 private:
  // Given as a local time, so the ticks follow the time zone of the machine while date and clock
  // time stay the same.
  static FileTicks Taken() { return FromLocalTime(LocalTime{2024, 3, 17, 9, 5, 33}).value(); }
  std::int64_t index_;
  Mp3Tags tags_;
};

TEST(DefaultCommands, GiveTheirSampleNamesTheExpectedNewNames) {
  // Fixed rules in place of the user's own, so the results do not change with the locale the test
  // runs under.
  const AutoTextRules rules{CaseRules::ForLocale("C.UTF-8"), TimeLocale::Classic()};
  CommandStore store(rules.caseRules);
  ASSERT_FALSE(store.ImportFile(CommandStore::DefaultCommandsPath()));
  // Keeps the two lists in step: a command added to default.cmds without a sample fails here.
  ASSERT_EQ(store.count(), kDefaultCommandSamples.size());
  for (const DefaultCommandSample& sample : kDefaultCommandSamples) {
    SCOPED_TRACE(Utf16ToUtf8(sample.command));
    const RenameCommand* command = nullptr;
    for (const RenameCommand& stored : store.commands()) {
      if (stored.name == sample.command) command = &stored;
    }
    ASSERT_NE(command, nullptr);
    PatternMatcher matcher(rules.caseRules);
    matcher.SetPattern(command->pattern);
    matcher.allowExtensionChanges = command->allowExtensionChanges;
    // Counts matching names only and starts again for each command: if the first and third name
    // match, they get the indexes 0 and 1.
    std::int64_t matched = 0;
    for (const SampleName& name : sample.names) {
      SCOPED_TRACE(Utf16ToUtf8(name.oldName));
      if (!matcher.PatternMatches(name.oldName)) {
        // An empty new name in the samples marks an old name that the pattern must not match.
        EXPECT_EQ(name.newName, u"") << "not matched";
        continue;
      }
      SampleFile file(matched++);
      ExpansionFlags flags;
      const std::u16string newName =
          NewNameFor(name.oldName, command->parts, command->allowExtensionChanges, file, rules, flags);
      EXPECT_EQ(Utf16ToUtf8(newName), Utf16ToUtf8(name.newName));
      // The flags go in empty and must come back so; an expansion that raises one fails even if
      // the name is right.
      EXPECT_EQ(flags, ExpansionFlags{});
    }
  }
}

}  // namespace
}  // namespace velorin

#endif
