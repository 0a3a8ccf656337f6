#pragma once
// What the Options sheet shows and changes.
#include <cstdint>

namespace velorin {

struct OptionsValues {
  std::int32_t recentFolderCount = 4;    // "N Folders"
  std::int32_t recentCommandCount = 10;  // "N Recent Commands"
  bool showFileSize = false;             // the rename list's optional columns
  bool showModified = false;
  bool showReadOnly = false;
  bool showDateTaken = false;
  std::int32_t shellMenuMode = 2;  // "Shell Context Menu": 0 none, 1 one item, 2 submenu
  bool shellMenuIcon = true;       // "Shell Context Menu Icon"

  friend bool operator==(const OptionsValues&, const OptionsValues&) = default;
};

}  // namespace velorin
