#pragma once
// Whether "Undo Rename" has a run to undo, kept up to date from a watch on the run
// history: the journals are read again when the history changes on disk, whoever
// changes it, and never on a focus or selection change.
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <optional>

#include "renamelist/run_history.h"

namespace velorin {

class UndoWatch : public QObject {
  Q_OBJECT

 public:
  explicit UndoWatch(RunHistory history, QObject* parent = nullptr);

  bool canUndo() const { return canUndo_; }
  // Reads the history again if it changed since the last look (the window's own rename
  // or undo asks at once instead of waiting for the watch).
  void Recompute();

 Q_SIGNALS:
  void changed(bool canUndo);

 private:
  // Watches the history folder and its journals, or the nearest folder above it that
  // exists, so that a history made later is seen too.
  void Arm();

  RunHistory history_;
  QFileSystemWatcher watcher_;
  // A rename appends to its journal once per file: its changes are looked at in batches.
  QTimer batch_;
  std::optional<HistoryStamp> stamp_;
  bool canUndo_ = false;
};

}  // namespace velorin
