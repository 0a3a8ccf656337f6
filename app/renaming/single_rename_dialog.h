#pragma once
// "Rename File": the entry's name and the name to give it, which starts as its new name,
// all of it selected.
#include <QDialog>

class QLineEdit;

namespace velorin {

class SingleRenameDialog : public QDialog {
  Q_OBJECT

 public:
  SingleRenameDialog(const QString& name, const QString& newName, QWidget* parent = nullptr);

  QString typedName() const;
  QLineEdit* fromEdit() const { return from_; }
  QLineEdit* toEdit() const { return to_; }

 private:
  QLineEdit* from_ = nullptr;
  QLineEdit* to_ = nullptr;
};

}  // namespace velorin
