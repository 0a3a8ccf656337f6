#pragma once
// Change Number: the offset added to the first number of the name and what happens to
// its leading zeros. The digits edit is usable only with "Add, to make number with:".
#include "app/commandpanel/rename_type_panel.h"

class QLineEdit;
class QRadioButton;

namespace velorin {

class ChangeNumberPanel : public RenameTypePanel {
  Q_OBJECT

 public:
  explicit ChangeNumberPanel(QWidget* parent = nullptr);

  RenameType type() const override { return RenameType::ChangeNumber; }
  void Load(const RenameTypeValues& values) override;
  void Save(RenameTypeValues& values) const override;

  QLineEdit* offsetEdit() const { return offset_; }
  QLineEdit* digitsEdit() const { return digits_; }
  QRadioButton* leaveButton() const { return leave_; }
  QRadioButton* addButton() const { return add_; }
  QRadioButton* removeButton() const { return remove_; }

 private:
  void ChooseZeros(int choice);

  QLineEdit* offset_ = nullptr;
  QLineEdit* digits_ = nullptr;
  QRadioButton* leave_ = nullptr;
  QRadioButton* add_ = nullptr;
  QRadioButton* remove_ = nullptr;
};

}  // namespace velorin
