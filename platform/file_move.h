#pragma once
// Moving files and folders without ever replacing an existing file or folder, one move
// at a time, with the system's reason when a move fails. The loop over many moves, with
// its progress and its question after a failure, belongs to the rename list.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file_system_calls.h"

namespace velorin {

// The reason given when a file cannot be moved safely on its file system.
inline constexpr std::u16string_view kNoSafeFileMoveText =
    u"This file system can neither rename without replacing nor make hard links, so the file cannot be renamed "
    u"without the risk of replacing another file";

struct MoveResult {
  int error = 0;             // errno of the failure; 0 when the move was made
  std::u16string errorText;  // SystemErrorText(error), for messages; empty on success

  bool ok() const { return error == 0; }
  static MoveResult FromError(int error);
};

// Moves (renames) `from` to `to`, both full paths. Never replaces an existing file or
// folder, whatever happens beside it: the target's name is taken atomically or the move
// fails with EEXIST. Where the file system has neither RENAME_NOREPLACE nor hard links,
// a file's move is refused (EOPNOTSUPP, kNoSafeFileMoveText), as no form of it could be
// kept from replacing a file put at the new name meanwhile; a folder's move goes over an
// empty placeholder folder, and can at worst take over an empty folder made in that
// instant. A change of letter case only, on a file system that sees both names as one,
// goes through a unique temporary name in the same folder. Moves never copy: across
// file systems they fail with EXDEV.
MoveResult MoveNoReplace(std::u16string_view from, std::u16string_view to);

// A folder held open for many moves inside it: each move then names two entries of the
// folder, and the system need not look up the whole path again for every move, nor can
// the path be too long. When the folder cannot be opened, the moves go by full paths and
// fail as those would.
class MoveFolder {
 public:
  explicit MoveFolder(std::u16string_view folderPath);  // a trailing "/" is fine
  ~MoveFolder();
  MoveFolder(const MoveFolder&) = delete;
  MoveFolder& operator=(const MoveFolder&) = delete;

  // lstat of one entry of the folder. Returns 0 or the errno value.
  int Status(std::u16string_view name, struct stat& status) const;
  // Removes one name of a file (unlink; never a folder). Returns 0 or the errno value.
  int RemoveName(std::u16string_view name) const;

 private:
  const std::string& EntryPath(std::u16string_view name) const;  // in from_
  friend MoveResult MoveNoReplace(const MoveFolder& folder, std::u16string_view fromName, std::u16string_view toName);
  int fd_;                         // the open folder, or AT_FDCWD when it could not be opened
  std::string path_;               // the folder's path with a trailing "/", for messages and the fallback
  mutable std::string from_, to_;  // the names of the current move; their buffers serve every move
};

// MoveNoReplace for two names inside an open folder, with the same guarantees.
MoveResult MoveNoReplace(const MoveFolder& folder, std::u16string_view fromName, std::u16string_view toName);

}  // namespace velorin
