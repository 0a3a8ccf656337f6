/*
 * Maintains the recent commands as a bounded list without repeats, newest first, on top of a
 * CommandStore. A recorded command goes through AddToRecentCommands to ChangeRecentCommands, which
 * loads the list, lets AddRecent alter it and saves it while one key stays open. The limit is read
 * from the options each time, so a changed setting takes effect at the next recording.
 */
#include "commands/recent_commands.h"

#include <algorithm>

#include "commands/settings_keys.h"

namespace velorin {
namespace {

bool SamePart(const NamePart& a, const NamePart& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case NamePartKind::Literal:
      if (a.text != b.text) return false;
      // newText is ignored only when both parts are unchanged; if just one is, the two values
      // still decide.
      if (a.unchanged && b.unchanged) return true;
      return a.newText == b.newText;
    case NamePartKind::Number:
      return a.width == b.width && a.clear == b.clear && a.zeros == b.zeros && a.offset == b.offset;
    case NamePartKind::Wild:
      return a.width == b.width && a.minChars == b.minChars && a.fixedLength == b.fixedLength &&
             a.truncate == b.truncate && a.find == b.find && a.replace == b.replace && a.caseChange == b.caseChange;
  }
  return false;
}

}  // namespace

// The four-iterator std::equal also compares lengths, so a command whose parts merely begin like
// the other's is different.
bool SameCommand(const RenameCommand& a, const RenameCommand& b) {
  return a.pattern == b.pattern && a.allowExtensionChanges == b.allowExtensionChanges &&
         std::equal(a.parts.begin(), a.parts.end(), b.parts.begin(), b.parts.end(), SamePart);
}

void RecentCommandList::AddRecent(std::u16string pattern, bool allowExtensionChanges, NameParts parts,
                                  std::u16string name) {
  RenameCommand command;
  command.pattern = std::move(pattern);
  command.allowExtensionChanges = allowExtensionChanges;
  command.parts = std::move(parts);
  command.name = std::move(name);
  auto& list = commands_.commands();
  // Erasing before inserting keeps the new entry out of its own comparison. As names do not count,
  // running the same command under another name leaves only the newer name.
  std::erase_if(list, [&](const RenameCommand& old) { return SameCommand(old, command); });
  list.insert(list.begin(), std::move(command));
  TrimToLimit();
}

bool RecentCommandList::TrimToLimit() {
  auto& list = commands_.commands();
  // The sign is tested first because a negative limit cast to size_t would become huge. A limit of
  // 0 empties the list; with 10, an eleventh entry drops off the end.
  if (limit_ < 0 || list.size() <= static_cast<std::size_t>(limit_)) return false;
  list.resize(static_cast<std::size_t>(limit_));
  return true;
}

std::int32_t RecentCommandCapacity(const SettingsStore& settings) {
  if (auto options = settings.OpenKey(settings_keys::kOptions, KeyAccess::Read)) {
    if (auto value = options->QueryValue(settings_keys::kRecentCommandCount)) {
      // The cast makes a stored 0xFFFFFFFF into -1, which means no limit.
      if (auto count = value->Dword()) return static_cast<std::int32_t>(*count);
    }
  }
  return settings_keys::kDefaultRecentCommandCount;
}

bool ChangeRecentCommands(const SettingsStore& settings, const std::function<void(RecentCommandList&)>& change,
                          RecentCommandList* now) {
  // Opening the key for writing first keeps another process from saving in between.
  auto key = settings.CreateKey(settings_keys::kRecentCommands);
  if (!key) return false;
  RecentCommandList recent;
  recent.SetLimit(RecentCommandCapacity(settings));
  // Returning here, before any save, keeps a partial list from replacing the stored one.
  if (!recent.LoadFromRegistry(*key)) return false;
  recent.TrimToLimit();
  change(recent);
  recent.SaveToRegistry(*key);
  // Success is decided by Close, and `now` stays untouched unless it succeeds. The list is moved
  // out only after saving has finished with it.
  if (!key->Close()) return false;
  if (now) {
    now->commands() = std::move(recent.commands());
    now->SetLimit(recent.limit());
  }
  return true;
}

bool AddToRecentCommands(const SettingsStore& settings, const Selector& selector, std::u16string_view name,
                         RecentCommandList* now) {
  return ChangeRecentCommands(
      settings,
      [&](RecentCommandList& recent) {
        recent.AddRecent(selector.pattern, selector.allowExtensionChanges, selector.parts, std::u16string(name));
      },
      now);
}

}  // namespace velorin
