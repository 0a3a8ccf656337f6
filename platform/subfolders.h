#pragma once
// The folders inside a folder, for the folder tree: names only, hidden ones included,
// symbolic links to folders included. Only entries whose type the listing does not tell
// are examined, so a folder of many files costs little more than reading its names.
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

struct SubfolderListing {
  bool ok = false;
  int error = 0;                      // errno when the folder could not be opened or read
  std::vector<std::u16string> names;  // in the order the file system returns them
};

// `folderPath` is engine text (converted to the file's own bytes).
SubfolderListing ReadSubfolders(std::u16string_view folderPath);

}  // namespace velorin
