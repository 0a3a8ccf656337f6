#pragma once
// A watch on the run history on disk: says when the history changed, whoever changed it
// (this program, velorin-cli, the shell library in a file manager). Only the journals'
// stamp is looked at on the window's thread; what to read then is the caller's choice.
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <optional>

#include "renamelist/run_history.h"

namespace velorin {

class HistoryWatch : public QObject {
  Q_OBJECT

 public:
  explicit HistoryWatch(RunHistory history, QObject* parent = nullptr);

  const RunHistory& history() const { return history_; }
  // Looks at the history's stamp now; `changed` follows when it differs from the last
  // look (the first look always differs). Returns whether it changed.
  bool Check();

 Q_SIGNALS:
  void changed();

 private:
  // Watches the history folder and its journals, or the nearest folder above it that
  // exists, so that a history made later is seen too.
  void Arm();

  RunHistory history_;
  QFileSystemWatcher watcher_;
  // A rename appends to its journal once per file: its changes are looked at in batches.
  QTimer batch_;
  std::optional<HistoryStamp> stamp_;
};

}  // namespace velorin
