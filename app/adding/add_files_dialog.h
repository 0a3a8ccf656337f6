#pragma once
// "Add Files to Rename List" (F2): which files of the selected folder, and of its
// subfolders, go into the list. Each edit is usable exactly while its box is checked.
#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace velorin {

struct AddFilesChoice {
  int depth = 0;           // 0: the folder only; -1: every level; N: N levels of subfolders
  std::u16string include;  // empty: no filter
  std::u16string exclude;
};

class AddFilesDialog : public QDialog {
  Q_OBJECT

 public:
  AddFilesDialog(const QString& folder, QWidget* parent = nullptr);

  AddFilesChoice choice() const;

  QCheckBox* subfoldersBox() const { return subfolders_; }
  QCheckBox* limitBox() const { return limit_; }
  QSpinBox* depthBox() const { return depth_; }
  QCheckBox* includeBox() const { return includeBox_; }
  QLineEdit* includeEdit() const { return include_; }
  QCheckBox* excludeBox() const { return excludeBox_; }
  QLineEdit* excludeEdit() const { return exclude_; }

 private:
  void UpdateEnabling();

  QCheckBox* subfolders_ = nullptr;
  QCheckBox* limit_ = nullptr;
  QSpinBox* depth_ = nullptr;
  QCheckBox* includeBox_ = nullptr;
  QLineEdit* include_ = nullptr;
  QCheckBox* excludeBox_ = nullptr;
  QLineEdit* exclude_ = nullptr;
};

}  // namespace velorin
