#pragma once
// One rename or undo at a time for each user: every front end (the desktop program, the
// shell library, the command line) takes this lock for the whole of a run that writes
// or reads the undo record in the state folder, so a second run can never replace the
// record of a first one that is still renaming.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_lock.h"

namespace velorin {

// How long a second run waits for the first one before it gives up.
inline constexpr std::chrono::milliseconds kRunLockWait{2000};

// $XDG_STATE_HOME/velorin/rename.lock (see StateFolderPath), beside the journal; empty
// when there is no state folder (no home folder is known), which no lock can be taken on.
std::string RunLockPath();

// Takes the lock, waiting up to `wait` for a run that holds it. Nothing and the errno
// value when it cannot be had (EWOULDBLOCK: another run still holds it).
std::optional<FileLock> LockRenameRun(int& error, std::chrono::milliseconds wait = kRunLockWait);

// The text for a run that found the lock held by another.
inline constexpr std::u16string_view kRunLockBusyText =
    u"Another rename or undo is running. Try again when it has finished.";

}  // namespace velorin
