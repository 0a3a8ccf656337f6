#include "app/progress/preview_monitor.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "app/progress/preview_progress.h"

namespace velorin {
namespace {

// A preview quicker than this shows only the wait cursor.
constexpr qint64 kProgressAfterMs = 500;

}  // namespace

PreviewMonitor::PreviewMonitor(QWidget& host, QWidget& typingArea, QWidget& list)
    : host_(host), typingArea_(typingArea), list_(list) {
  since_.start();
}

PreviewMonitor::~PreviewMonitor() {
  if (holding_) {
    QCoreApplication::instance()->removeEventFilter(this);
    list_.setUpdatesEnabled(listUpdates_);
  }
  delete progress_;
}

void PreviewMonitor::Hold() {
  // Only once events are handed on, so a preview that never asks costs nothing here.
  holding_ = true;
  QCoreApplication::instance()->installEventFilter(this);
  listUpdates_ = list_.updatesEnabled();
  list_.setUpdatesEnabled(false);
}

void PreviewMonitor::SetProgress(std::size_t done, std::size_t total) {
  done_ = done;
  total_ = total;
  if (progress_) progress_->SetProgress(done, total);
}

bool PreviewMonitor::Cancelled() {
  if (!holding_) Hold();
  if (!progress_ && since_.elapsed() >= kProgressAfterMs) {
    progress_ = new PreviewProgress(&host_);
    progress_->SetProgress(done_, total_);
    progress_->PlaceOver(list_);
    progress_->show();
    progress_->raise();
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return superseded_;
}

void PreviewMonitor::Supersede(const Selector& selector, bool rematch) {
  newest_ = selector;
  rematch_ = rematch_ || rematch;
  superseded_ = true;
}

std::pair<Selector, bool> PreviewMonitor::TakeNewest() {
  std::pair<Selector, bool> newest{std::move(newest_), rematch_};
  newest_ = {};
  rematch_ = false;
  superseded_ = false;
  return newest;
}

bool PreviewMonitor::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // No shortcut runs a command meanwhile: a key is typing for the focused field, or
      // for no one.
      event->accept();
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod: {
      // Keys pass through the window object on their way to the focused widget.
      const auto* widget = qobject_cast<const QWidget*>(watched);
      if (!widget) return false;
      const bool typing =
          (widget == &typingArea_ || typingArea_.isAncestorOf(widget)) && !qobject_cast<const QAbstractButton*>(widget);
      return !typing;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::TouchBegin:
    case QEvent::TabletPress: return qobject_cast<const QWidget*>(watched) != nullptr;
    case QEvent::Close:
      if (watched != host_.window()) return false;
      event->ignore();
      return true;
    default: return false;
  }
}

}  // namespace velorin
