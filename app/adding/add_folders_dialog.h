#pragma once
// "Add Folders to Rename List" (F3): which subfolders of the selected folder go into the
// list (the list then holds folders only).
#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;

namespace velorin {

struct AddFoldersChoice {
  std::u16string include;  // empty: no filter
  std::u16string exclude;
};

class AddFoldersDialog : public QDialog {
  Q_OBJECT

 public:
  AddFoldersDialog(const QString& folder, QWidget* parent = nullptr);

  AddFoldersChoice choice() const;

  QCheckBox* includeBox() const { return includeBox_; }
  QLineEdit* includeEdit() const { return include_; }
  QCheckBox* excludeBox() const { return excludeBox_; }
  QLineEdit* excludeEdit() const { return exclude_; }

 private:
  QCheckBox* includeBox_ = nullptr;
  QLineEdit* include_ = nullptr;
  QCheckBox* excludeBox_ = nullptr;
  QLineEdit* exclude_ = nullptr;
};

}  // namespace velorin
