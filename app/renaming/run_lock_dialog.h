#pragma once
// Renames and undos take the run lock that velorin-cli and the shell library take too,
// so two runs never write one undo journal at once.
#include <optional>

#include "platform/file_lock.h"

class QWidget;

namespace velorin {

// The lock, or nothing after saying why it could not be had (6554: another run holds
// it; 6555: the lock file cannot be used).
std::optional<FileLock> TakeRunLock(QWidget* parent);

}  // namespace velorin
