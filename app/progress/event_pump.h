#pragma once
// Long work on the window's own thread (adding, renaming, undo, auto-select) lets the
// window live between items: it hands waiting events to Qt, at most every 20 ms so that
// 100,000 items do not pay for 100,000 rounds. A modal progress dialog keeps every other
// window from input meanwhile; before one is shown, user input waits.
#include <QElapsedTimer>

class QWidget;

namespace velorin {

class EventPump {
 public:
  EventPump() { since_.start(); }
  // Handles waiting events when the last round is long enough ago. With `dialog`
  // visible, user input reaches it (and, being modal, only it); otherwise user input
  // stays queued.
  void Pump(const QWidget* dialog);
  // The same at once, whatever the time.
  void PumpNow(const QWidget* dialog);

 private:
  QElapsedTimer since_;
};

// Shows `dialog` modal for the whole application, so the main window takes no input
// while the work runs.
void ShowModalProgress(QWidget& dialog);

}  // namespace velorin
