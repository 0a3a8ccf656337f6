#pragma once
// Reading one folder's entries with their sizes, times and flags, as the rename list
// needs them: every entry but "." and "..", dot-files included, symbolic links listed as
// themselves and never followed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_time.h"

namespace velorin {

struct DirectoryEntry {
  std::u16string name;
  std::uint64_t size = 0;
  FileTicks modified = 0;
  // Birth time where the file system reports one, else the modification time.
  FileTicks created = 0;
  bool isDirectory = false;
  // No write permission bit is set (owner, group or others).
  bool readOnly = false;
};

struct DirectoryListing {
  bool ok = false;
  int error = 0;  // errno when the folder could not be opened or read
  std::vector<DirectoryEntry> entries;  // in the order the file system returns them
};

// folderPath is engine text (converted to the file's own bytes); a trailing "/" is fine.
// An entry that vanishes between listing and examining it is left out; one that cannot
// be examined otherwise is listed with the type the listing gave and no size or times.
DirectoryListing ReadDirectory(std::u16string_view folderPath);

}  // namespace velorin
