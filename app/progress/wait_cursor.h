#pragma once
// The wait cursor for work on the window's thread that shows no progress dialog (a
// folder read, a recomputed preview), restored when the guard goes out of scope.
#include <QGuiApplication>

namespace velorin {

class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace velorin
