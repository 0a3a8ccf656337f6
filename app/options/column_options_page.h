#pragma once
// The Options sheet's "Columns" page: which optional columns the rename list shows.
#include <QWidget>

class QCheckBox;

namespace velorin {

class ColumnOptionsPage : public QWidget {
  Q_OBJECT

 public:
  explicit ColumnOptionsPage(QWidget* parent = nullptr);

  QCheckBox* fileSizeBox() const { return fileSize_; }
  QCheckBox* modifiedBox() const { return modified_; }
  QCheckBox* readOnlyBox() const { return readOnly_; }
  QCheckBox* dateTakenBox() const { return dateTaken_; }

 private:
  QCheckBox* fileSize_ = nullptr;
  QCheckBox* modified_ = nullptr;
  QCheckBox* readOnly_ = nullptr;
  QCheckBox* dateTaken_ = nullptr;
};

}  // namespace velorin
