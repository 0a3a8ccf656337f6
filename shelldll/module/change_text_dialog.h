#pragma once
// The Change Text dialog: the text common to the selected names as a row of boxes (the
// common texts to edit, marks where the names differ), with an empty box at either end
// for a prefix or a suffix. Resizable in width; the row is laid out again to fit.
#include <QDialog>
#include <QFont>
#include <vector>

#include "shelldll/core/change_text.h"

class QLineEdit;
class QLabel;
class QWidget;

namespace velorin::shelldll {

class CallContext;

class ChangeTextDialog : public QDialog {
  Q_OBJECT

 public:
  ChangeTextDialog(const CallContext& context, const ChangeTextData& computed);

  // One text per item: each box's text, each mark's own text.
  std::vector<std::u16string> EditedTexts() const;
  // The edit boxes, left to right (for tests and accessibility).
  std::vector<QLineEdit*> boxes() const;

  void accept() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayOutBoxes();

  const CallContext& context_;
  ChangeTextData data_;
  QFont boxFont_;
  QWidget* row_ = nullptr;
  std::vector<QWidget*> items_;  // one per item: a QLineEdit or a QLabel mark
  std::vector<std::u16string> texts_;
};

}  // namespace velorin::shelldll
