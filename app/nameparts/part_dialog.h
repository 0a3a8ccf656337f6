#pragma once
// What the three part dialogs share: "Leave Unchanged", "Clear" and "Change" above the
// dialog's own controls, and OK, Cancel and Help. The dialog edits a copy of the part;
// OK applies the choice to the copy (a dialog may refuse and stay open).
#include <QDialog>

#include "engine/rename_command.h"

class QDialogButtonBox;
class QRadioButton;
class QVBoxLayout;

namespace velorin {

class PartDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Choice { LeaveUnchanged = 0, Clear = 1, Change = 2 };

  // The part as OK left it.
  const NamePart& part() const { return part_; }
  Choice choice() const;
  QRadioButton* choiceButton(Choice choice) const { return choices_[static_cast<int>(choice)]; }
  QDialogButtonBox* buttons() const { return buttons_; }

 protected:
  PartDialog(const NamePart& part, int caption, int helpContext, const QString& objectName, QWidget* parent);

  // Where a dialog puts its own controls, below the three choices.
  QVBoxLayout* contents() const { return contents_; }
  // Checks a choice as the program does; no change follows from it.
  void SetChoice(Choice choice);
  // The user clicked one of the three choices.
  virtual void ChoiceClicked(Choice choice) = 0;
  // What "Change" does to the part on OK; false keeps the dialog open.
  virtual bool ApplyChange(NamePart& part) = 0;

  void accept() override;

  NamePart part_;

 private:
  QRadioButton* choices_[3] = {};
  QVBoxLayout* contents_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace velorin
