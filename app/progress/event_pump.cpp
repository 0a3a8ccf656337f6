/*
 * Rations event handling in long loops: Pump() does nothing within 20 ms of the last round,
 * PumpNow() runs regardless, and both restart the same timer.
 */
#include "app/progress/event_pump.h"

#include <QCoreApplication>
#include <QWidget>

namespace velorin {
namespace {

constexpr qint64 kPumpIntervalMs = 20;

}  // namespace

void EventPump::Pump(const QWidget* dialog) {
  if (since_.elapsed() < kPumpIntervalMs) return;
  PumpNow(dialog);
}

void EventPump::PumpNow(const QWidget* dialog) {
  // Restarted before the events run, so the time they take counts towards the next interval.
  since_.restart();
  const bool input = dialog && dialog->isVisible();
  QCoreApplication::processEvents(input ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void ShowModalProgress(QWidget& dialog) {
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  dialog.raise();
}

}  // namespace velorin
