#pragma once
#include <cstdint>
#include <string_view>

namespace velorin {

// Status of one entry of the rename list; the numbers are stable and the names are what
// velorin-cli prints.
enum class RenameStatus : std::int8_t {
  Pending = 0,           // to be renamed, order not yet decided (only during validation)
  Ready = 1,             // not matched, or matched and scheduled
  Unchanged = 2,         // the new name equals the old name exactly
  DuplicateName = 3,     // another entry of the folder gets the same new name
  NameExists = 4,        // a name that stays holds the new name, or a cycle of renames
  EmptyName = 5,         // the new name is empty
  MissingTag = 6,        // an MP3 auto-text item found no tag
  MissingPhotoTime = 7,  // a photo-date auto-text item found no date
  InvalidCommand = 8,    // the command is not valid
  NameTooLong = 9,       // the new name is longer than the folder's file system allows
  Mixed = 10,            // only as the list's overall status: its entries have different problems
};

std::string_view StatusName(RenameStatus status);

}  // namespace velorin
