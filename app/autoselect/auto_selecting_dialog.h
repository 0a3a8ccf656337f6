#pragma once
// "Auto Selecting": the best selector found so far and Stop. The search asks it at every
// step whether to stop; it appears only once the search has run for 0.25 s, so a quick
// search shows nothing, and from then on it is modal, so the main window takes no input.
#include <QDialog>
#include <QElapsedTimer>

#include "app/progress/event_pump.h"
#include "engine/auto_select.h"

class QLineEdit;
class QPushButton;

namespace velorin {

class AutoSelectingDialog : public QDialog, public AutoSelectPoll {
  Q_OBJECT

 public:
  explicit AutoSelectingDialog(QWidget* parent = nullptr);

  bool ShouldStop() override;
  void BestSoFar(std::u16string_view patternText) override;

  QLineEdit* bestEdit() const { return best_; }
  QPushButton* stopButton() const { return stop_; }
  bool stopped() const { return stopped_; }

  // How long the search runs before the dialog shows.
  static constexpr qint64 kShowAfterMs = 250;

 protected:
  void reject() override { stopped_ = true; }  // Esc stops the search

 private:
  QLineEdit* best_ = nullptr;
  QPushButton* stop_ = nullptr;
  QElapsedTimer started_;
  EventPump pump_;
  bool stopped_ = false;
};

}  // namespace velorin
