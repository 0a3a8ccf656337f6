/*
 * Gathers file system signals for 100 ms into one check, which compares the history's stamp with
 * the last one seen. Check also renews the watches, so no file is watched before the first call to
 * it.
 */
#include "app/history/history_watch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace velorin {

HistoryWatch::HistoryWatch(RunHistory history, QObject* parent) : QObject(parent), history_(std::move(history)) {
  batch_.setSingleShot(true);
  batch_.setInterval(100);
  connect(&batch_, &QTimer::timeout, this, &HistoryWatch::Check);
  const auto later = [this] {
    // A running timer is left alone: restarting it would put the check off for as long as signals
    // keep coming.
    if (!batch_.isActive()) batch_.start();
  };
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, later);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, later);
}

void HistoryWatch::Arm() {
  if (history_.folder().empty()) return;
  const QString folder = QFile::decodeName(QByteArray::fromStdString(history_.folder()));
  QSet<QString> wanted;
  // The history folder's parent holds the journal of earlier versions.
  for (QString path = QFileInfo(folder).path();; path = QFileInfo(path).path()) {
    if (QFileInfo(path).isDir()) {
      wanted.insert(path);
      break;
    }
    if (path == QFileInfo(path).path()) break;  // the root
  }
  if (QFileInfo(folder).isDir()) {
    wanted.insert(folder);
    // Journals are written in place, which a watch on their folder does not report.
    for (const QString& name : QDir(folder).entryList(QDir::Files)) wanted.insert(folder + QLatin1Char('/') + name);
  }
  QStringList gone;
  for (const QString& path : watcher_.files() + watcher_.directories()) {
    // remove() gives false for a path no longer wanted; what is left in the set afterwards still
    // needs a watch.
    if (!wanted.remove(path)) gone << path;
  }
  if (!gone.isEmpty()) watcher_.removePaths(gone);
  if (!wanted.isEmpty()) watcher_.addPaths(QStringList(wanted.begin(), wanted.end()));
}

bool HistoryWatch::Check() {
  // Armed before the stamp is taken, so that a change made in between can still send a signal.
  Arm();
  HistoryStamp stamp = history_.Stamp();
  if (stamp_ && *stamp_ == stamp) return false;
  stamp_ = std::move(stamp);
  Q_EMIT changed();
  return true;
}

}  // namespace velorin
