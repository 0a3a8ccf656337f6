#pragma once
// Whether "Undo Rename" has a run to undo, kept up to date from a watch on the run
// history: the journals are read again when the history changes on disk, whoever
// changes it, and never on a focus or selection change.
#include <QObject>

#include "app/history/history_watch.h"
#include "renamelist/run_history.h"

namespace velorin {

class UndoWatch : public QObject {
  Q_OBJECT

 public:
  explicit UndoWatch(RunHistory history, QObject* parent = nullptr);

  bool canUndo() const { return canUndo_; }
  // Reads the history again if it changed since the last look (the window's own rename
  // or undo asks at once instead of waiting for the watch).
  void Recompute() { watch_.Check(); }

 Q_SIGNALS:
  void changed(bool canUndo);

 private:
  void Reread();

  HistoryWatch watch_;
  bool canUndo_ = false;
};

}  // namespace velorin
