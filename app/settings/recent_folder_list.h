#pragma once
// The recent folders list: the folders last browsed, most recent first, at most
// "N Folders" of them, kept under "Recent Folder List" as Folder1, Folder2, ...
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_store.h"

namespace velorin {

class RecentFolderList {
 public:
  explicit RecentFolderList(std::size_t capacity) : capacity_(capacity) {}

  // Puts the folder first, removing an older entry of the same path.
  void Add(std::u16string_view path);
  void Clear() { folders_.clear(); }

  // Reads Folder1 .. Folder<capacity>; empty or missing values are skipped.
  void Load(const SettingsStore& store);
  // Writes the entries and removes the values of entries no longer held; false when the
  // change did not commit.
  bool Save(const SettingsStore& store) const;

  std::size_t capacity() const { return capacity_; }
  const std::vector<std::u16string>& folders() const { return folders_; }
  bool empty() const { return folders_.empty(); }

 private:
  std::size_t capacity_;
  std::vector<std::u16string> folders_;
};

}  // namespace velorin
