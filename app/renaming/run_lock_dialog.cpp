/*
 * Tries for the run lock and either hands it to the caller or shows one message box and returns
 * nothing.
 */
#include "app/renaming/run_lock_dialog.h"

#include <QApplication>
#include <cerrno>

#include "app/messages/message_box.h"
#include "app/strings/string_ids.h"
#include "platform/system_error_text.h"
#include "renamelist/run_lock.h"

namespace velorin {

std::optional<FileLock> TakeRunLock(QWidget* parent) {
  int error = 0;
  std::optional<FileLock> lock;
  {
    // The wait for another run is short; the cursor says that something happens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lock = LockRenameRun(error);
    // Restored before a message box can open, since the override cursor covers the whole
    // application.
    QApplication::restoreOverrideCursor();
  }
  if (lock) return lock;
  // EWOULDBLOCK means that someone else holds the lock; other codes are shown with the lock's path
  // and the system's text.
  if (error == EWOULDBLOCK) {
    ShowMessage(parent, str::kRunBusy, MessageIcon::Warning);
  } else {
    const std::u16string reason = SystemErrorText(error);
    ShowMessage(parent, str::kRunLockFailed, MessageIcon::Error, MessageButtons::Ok,
                {QString::fromStdString(RunLockPath()), QString::fromStdU16String(reason)});
  }
  return std::nullopt;
}

}  // namespace velorin
