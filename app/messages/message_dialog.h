#pragma once
// A message box whose text comes from the string table and which carries the string's
// number as its help context: its Help button and F1 open the matching help topic
// without closing the box.
#include <QDialog>
#include <QDialogButtonBox>
#include <QString>

class QLabel;

namespace velorin {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel };

class MessageDialog : public QDialog {
  Q_OBJECT

 public:
  MessageDialog(QWidget* parent, int helpContext, const QString& text, MessageIcon icon, MessageButtons buttons);

  int helpContext() const { return helpContext_; }
  QString text() const;
  // The button that closed the box: Ok, or Cancel (also for Esc and the window's close).
  QDialogButtonBox::StandardButton answer() const { return answer_; }

 private:
  int helpContext_;
  QLabel* textLabel_ = nullptr;
  QDialogButtonBox::StandardButton answer_ = QDialogButtonBox::Cancel;
};

}  // namespace velorin
