/*
 * Joins the state folder and a fixed file name into the lock's path; an unknown folder stays
 * empty, never "/rename.lock".
 */
#include "renamelist/run_lock.h"

#include "platform/state_paths.h"

namespace velorin {

std::string RunLockPath() {
  const std::string folder = StateFolderPath();
  return folder.empty() ? std::string() : folder + "/rename.lock";
}

std::optional<FileLock> LockRenameRun(int& error, std::chrono::milliseconds wait) {
  return FileLock::Acquire(RunLockPath(), wait, error);
}

}  // namespace velorin
