/*
 * Turns changes reported by the history watch into one flag, and signals only when that flag
 * flips.
 */
#include "app/renaming/undo_watch.h"

namespace velorin {

UndoWatch::UndoWatch(RunHistory history, QObject* parent) : QObject(parent), watch_(std::move(history)) {
  // Connected before Check, so a change found by the first look reaches Reread.
  connect(&watch_, &HistoryWatch::changed, this, &UndoWatch::Reread);
  watch_.Check();
}

void UndoWatch::Reread() {
  const bool can = ChooseRunToUndo(watch_.history().Read(), std::nullopt).refusal == UndoRefusal::None;
  if (can == canUndo_) return;
  canUndo_ = can;
  Q_EMIT changed(can);
}

}  // namespace velorin
