/*
 * Maps each status to fixed text; the views refer to string literals and stay valid for the whole
 * program.
 */
#include "renamelist/rename_status.h"

namespace velorin {

std::string_view StatusName(RenameStatus status) {
  switch (status) {
    case RenameStatus::Pending: return "Pending";
    case RenameStatus::Ready: return "Ready";
    case RenameStatus::Unchanged: return "Unchanged";
    case RenameStatus::DuplicateName: return "DuplicateName";
    case RenameStatus::NameExists: return "NameExists";
    case RenameStatus::EmptyName: return "EmptyName";
    case RenameStatus::MissingTag: return "MissingTag";
    case RenameStatus::MissingPhotoTime: return "MissingPhotoTime";
    case RenameStatus::InvalidCommand: return "InvalidCommand";
    case RenameStatus::NameTooLong: return "NameTooLong";
    case RenameStatus::Mixed: return "Mixed";
  }
  // Reached only by a value outside the enumerators, such as 11 cast to the type; having no
  // default lets compilers warn about an unhandled status.
  return "Unknown";
}

}  // namespace velorin
