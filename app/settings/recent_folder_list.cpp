/*
 * Keeps an ordered list of distinct paths in memory and copies it to and from numbered values of
 * one settings key. Add puts a path at the front, Load rebuilds the list from the values and Save
 * writes it back, so a path's position is the sole record of how recent it is. Neither Add nor
 * Load lets the list outgrow the capacity.
 */
#include "app/settings/recent_folder_list.h"

#include <algorithm>

#include "app/settings/settings_names.h"
#include "platform/utf.h"

namespace velorin {
namespace {

std::u16string ValueName(std::size_t number) {
  return std::u16string(names::kRecentFolderValue) + Utf8ToUtf16(std::to_string(number));
}

}  // namespace

void RecentFolderList::Add(std::u16string_view path) {
  if (capacity_ == 0 || path.empty()) return;
  std::erase_if(folders_, [path](const std::u16string& folder) { return folder == path; });
  folders_.insert(folders_.begin(), std::u16string(path));
  // Resizing cuts from the end, so the oldest path goes.
  if (folders_.size() > capacity_) folders_.resize(capacity_);
}

void RecentFolderList::Load(const SettingsStore& store) {
  folders_.clear();
  auto key = store.OpenKey(names::kRecentFolderKey, KeyAccess::Read);
  if (!key) return;
  for (std::size_t number = 1; number <= capacity_; ++number) {
    const auto value = key->QueryValue(ValueName(number));
    if (!value) continue;
    const auto text = value->Text();
    if (!text || text->empty()) continue;
    // The first of two equal paths stays, being the more recent. Gaps close up: Folder1 and
    // Folder3 alone become entries 0 and 1.
    if (std::find(folders_.begin(), folders_.end(), *text) == folders_.end()) folders_.push_back(*text);
  }
}

bool RecentFolderList::Save(const SettingsStore& store) const {
  auto key = store.CreateKey(names::kRecentFolderKey);
  if (!key) return false;
  std::size_t number = 1;
  for (const std::u16string& folder : folders_) key->SetString(ValueName(number++), folder);
  // Entries beyond the list, left by a longer list or a larger capacity, go.
  for (const StoredValue& value : key->Values()) {
    const std::u16string_view name = value.name;
    if (!name.starts_with(names::kRecentFolderValue)) continue;
    const std::string digits = Utf16ToUtf8(name.substr(names::kRecentFolderValue.size()));
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    // After three entries number is 4, so Folder4 and Folder16 go and Folder3 stays. The length
    // test comes first because stoul throws on a number too large for its type.
    if (digits.size() > 3 || std::stoul(digits) >= number) key->DeleteValue(value.name);
  }
  return key->Close();
}

}  // namespace velorin
