#pragma once
// The commands the user last ran, most recent first, kept under "RecentCommands" in
// the same layout as the stored commands.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "commands/command_store.h"
#include "engine/rename_command.h"
#include "platform/settings_store.h"

namespace velorin {

// Whether a newly run command replaces an older recent one: same pattern, extension
// flag and parts (names are not compared; an unchanged Literal's new text is not either).
bool SameCommand(const RenameCommand& a, const RenameCommand& b);

class RecentCommandList {
 public:
  explicit RecentCommandList(CaseRules rules = CaseRules::User()) : commands_(std::move(rules)) {}

  // Puts the command at the front, removing every older one that is the same, then trims.
  void AddRecent(std::u16string pattern, bool allowExtensionChanges, NameParts parts, std::u16string name);
  // Removes the commands beyond the limit; true when any was removed.
  bool TrimToLimit();
  void Clear() { commands_.Clear(); }

  // Negative: no limit.
  void SetLimit(std::int32_t limit) { limit_ = limit; }
  std::int32_t limit() const { return limit_; }

  bool LoadFromRegistry(const SettingsKey& key) { return commands_.LoadFromRegistry(key); }
  bool SaveToRegistry(SettingsKey& key) { return commands_.SaveToRegistry(key); }

  const CommandStore& commands() const { return commands_; }
  CommandStore& commands() { return commands_; }

 private:
  CommandStore commands_;
  std::int32_t limit_ = -1;
};

// The capacity of the list: "N Recent Commands" under "Options", 10 when missing.
std::int32_t RecentCommandCapacity(const SettingsStore& settings);

// Loads the user's recent commands with their capacity as the store holds them now, lets
// `change` change them and saves them again, all in one change of the store, so what
// another program recorded meanwhile is kept. `now`, when given, gets the list as saved.
// False when the change did not commit (a list that could not be read whole is never
// saved over).
bool ChangeRecentCommands(const SettingsStore& settings, const std::function<void(RecentCommandList&)>& change,
                          RecentCommandList* now = nullptr);

// Adds the command to the user's recent commands, as running a rename does
// (ChangeRecentCommands).
bool AddToRecentCommands(const SettingsStore& settings, const Selector& selector, std::u16string_view name,
                         RecentCommandList* now = nullptr);

}  // namespace velorin
