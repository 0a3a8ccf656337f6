#pragma once
// "Adding Files": shown while a recursive add or a large drop runs, with Cancel. It is
// the progress monitor of the adding operations of the rename list.
#include <QDialog>

#include "app/progress/event_pump.h"
#include "renamelist/progress.h"

class QLabel;
class QPushButton;

namespace velorin {

class AddingFilesDialog : public QDialog, public ProgressMonitor {
  Q_OBJECT

 public:
  explicit AddingFilesDialog(QWidget* parent = nullptr);

  // Shows the dialog modal: the main window takes no input until it is gone.
  void Start();

  void SetText(std::u16string_view text) override;
  bool Cancelled() override;

  QLabel* textLabel() const { return text_; }
  QPushButton* cancelButton() const { return cancel_; }
  bool cancelled() const { return cancelled_; }

 Q_SIGNALS:
  // Cancel or Esc, for work that runs elsewhere and asks nothing of the dialog.
  void cancelRequested();

 protected:
  void reject() override { Cancel(); }

 private:
  void Cancel();

  QLabel* text_ = nullptr;
  QPushButton* cancel_ = nullptr;
  EventPump pump_;
  bool cancelled_ = false;
};

}  // namespace velorin
