#pragma once
// "Renaming Files": the file being renamed, a progress bar and Cancel, shown modal while
// a rename or an undo runs.
#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace velorin {

class RenamingFilesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit RenamingFilesDialog(QWidget* parent = nullptr);

  void SetCurrent(const QString& text);
  void SetRange(int total);
  void Step();
  bool cancelled() const { return cancelled_; }
  void Cancel() { cancelled_ = true; }

  QLineEdit* currentEdit() const { return current_; }
  QProgressBar* progressBar() const { return bar_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  void reject() override { cancelled_ = true; }  // Esc and the close button cancel, never close

 private:
  QLineEdit* current_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool cancelled_ = false;
};

}  // namespace velorin
