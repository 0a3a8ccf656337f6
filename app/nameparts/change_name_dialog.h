#pragma once
// Change Name: what a Literal part becomes: left unchanged, cleared, or changed to a new
// text (auto text allowed, built in the Auto Text wizard if wished). A text with
// characters no name may hold, or with a faulty auto-text command, is refused with its
// message and the dialog stays open.
#include "app/nameparts/part_dialog.h"

class QLineEdit;
class QPushButton;

namespace velorin {

struct AutoTextWizardMemory;

class ChangeNameDialog : public PartDialog {
  Q_OBJECT

 public:
  // `parts`: every part of the command, which the wizard's name part page offers.
  ChangeNameDialog(const NamePart& part, const NameParts& parts, AutoTextWizardMemory& memory,
                   QWidget* parent = nullptr);

  QLineEdit* textEdit() const { return edit_; }
  QPushButton* wizardButton() const { return wizard_; }

 protected:
  void ChoiceClicked(Choice choice) override;
  bool ApplyChange(NamePart& part) override;

 private:
  void OpenWizard();

  NameParts parts_;
  AutoTextWizardMemory& memory_;
  QLineEdit* edit_ = nullptr;
  QPushButton* wizard_ = nullptr;
};

}  // namespace velorin
