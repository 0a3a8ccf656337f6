#pragma once
// Change Wild: what a wild part becomes: left unchanged, cleared, or changed in case,
// by find and replace, and by truncation to a maximum length.
#include "app/nameparts/part_dialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace velorin {

class ChangeWildDialog : public PartDialog {
  Q_OBJECT

 public:
  explicit ChangeWildDialog(const NamePart& part, QWidget* parent = nullptr);

  // By CaseChange: no change, upper, lower, title, camel, expand camel.
  QRadioButton* caseButton(CaseChange change) const { return cases_[static_cast<int>(change)]; }
  QLineEdit* findEdit() const { return find_; }
  QLineEdit* replaceEdit() const { return replace_; }
  QCheckBox* truncateBox() const { return truncate_; }
  QLineEdit* lengthEdit() const { return length_; }

 protected:
  void ChoiceClicked(Choice choice) override;
  bool ApplyChange(NamePart& part) override;

 private:
  void FindEdited();
  void SetTruncation(bool on, const QString& length);

  QRadioButton* cases_[6] = {};
  QLineEdit* find_ = nullptr;
  QLineEdit* replace_ = nullptr;
  QCheckBox* truncate_ = nullptr;
  QLineEdit* length_ = nullptr;
};

}  // namespace velorin
