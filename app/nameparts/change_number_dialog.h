#pragma once
// Change Number: what a number part becomes: left unchanged, cleared, or changed by an
// offset and by leading zeros added up to a number of digits or removed.
#include "app/nameparts/part_dialog.h"

class QLineEdit;
class QRadioButton;

namespace velorin {

class ChangeNumberDialog : public PartDialog {
  Q_OBJECT

 public:
  enum Zeros { Keep = 0, Pad = 1, Strip = 2 };

  explicit ChangeNumberDialog(const NamePart& part, QWidget* parent = nullptr);

  QRadioButton* zerosButton(Zeros zeros) const { return zeros_[zeros]; }
  QLineEdit* digitsEdit() const { return digits_; }
  QLineEdit* offsetEdit() const { return offset_; }

 protected:
  void ChoiceClicked(Choice choice) override;
  bool ApplyChange(NamePart& part) override;

 private:
  void ZerosClicked(Zeros zeros);
  // Leading zeros "unchanged", no digits, offset 0.
  void ShowNoChange();
  void EnableChanges(bool enable);

  QRadioButton* zeros_[3] = {};
  QLineEdit* digits_ = nullptr;
  QLineEdit* offset_ = nullptr;
};

}  // namespace velorin
