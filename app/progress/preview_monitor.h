#pragma once
// The monitor of a preview that reads tags or photo dates. The reading runs on threads of
// its own while the window lives: typing in the command controls goes on, and a new
// command calls the reading off, so the last keystroke wins. Everything else waits, as
// behind a modal dialog: no command, click or close runs on a list half-way through a
// preview, and the list view does not paint rows whose new names are not made yet. A
// preview that takes longer than half a second shows its progress over the list.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <cstddef>

#include "app/progress/preview_progress.h"
#include "engine/rename_command.h"
#include "renamelist/progress.h"

class QWidget;

namespace velorin {

class PreviewMonitor : public QObject, public ProgressMonitor {
  Q_OBJECT

 public:
  // `typingArea`: where keys still go; `list`: the view that waits to paint; the progress
  // is shown in `host`, over `list`.
  PreviewMonitor(QWidget& host, QWidget& typingArea, QWidget& list);
  ~PreviewMonitor() override;
  PreviewMonitor(const PreviewMonitor&) = delete;
  PreviewMonitor& operator=(const PreviewMonitor&) = delete;

  void SetProgress(std::size_t done, std::size_t total) override;
  // Lets the window live and answers whether a newer command came meanwhile.
  bool Cancelled() override;

  // A newer command came while the reading ran: it is the one to preview next.
  // `rematch`: whether it may match other entries than the command before it.
  void Supersede(const Selector& selector, bool rematch);
  bool superseded() const { return superseded_; }
  // The newest command, and whether any command since the last take asked for matching
  // again; the monitor then waits for the next one.
  std::pair<Selector, bool> TakeNewest();

  // The progress shown, or null before the half second is up.
  PreviewProgress* progress() const { return progress_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Hold();

  QWidget& host_;
  QWidget& typingArea_;
  QWidget& list_;
  QElapsedTimer since_;
  bool holding_ = false;
  bool listUpdates_ = true;
  QPointer<PreviewProgress> progress_;
  std::size_t done_ = 0;
  std::size_t total_ = 0;
  bool superseded_ = false;
  Selector newest_;
  bool rematch_ = false;
};

}  // namespace velorin
