/*
 * Builds the frame around a part's own controls and turns the checked choice into an edit of
 * part_, the dialog's copy. A derived class fills contents(), checks a choice with SetChoice and
 * answers clicks in ChoiceClicked. On OK, accept applies the choice, and the caller then reads the
 * result from part().
 */
#include "app/nameparts/part_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/help/context_help.h"
#include "app/messages/dialog_buttons.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

PartDialog::PartDialog(const NamePart& part, int caption, int helpContext, const QString& objectName, QWidget* parent)
    : QDialog(parent), part_(part) {
  setObjectName(objectName);
  setWindowTitle(AppText(caption));
  SetHelpContext(this, helpContext);

  auto* group = new QButtonGroup(this);
  auto* choicesRow = new QHBoxLayout;
  const char* names[] = {"leaveUnchangedButton", "clearButton", "changeButton"};
  // The index is at once the Choice value, the button's id and the offset from
  // str::kLeaveUnchanged, so the three captions need consecutive ids in the enum's order.
  for (int index = 0; index < 3; ++index) {
    choices_[index] = new QRadioButton(AppText(str::kLeaveUnchanged + index));
    choices_[index]->setObjectName(QLatin1String(names[index]));
    choices_[index]->setAccessibleDescription(AppText(str::kPartActionName));
    group->addButton(choices_[index], index);
    choicesRow->addWidget(choices_[index]);
  }
  choicesRow->addStretch(1);
  // idClicked is not emitted by setChecked, which is why SetChoice can check a button without
  // running ChoiceClicked.
  connect(group, &QButtonGroup::idClicked, this, [this](int id) { ChoiceClicked(static_cast<Choice>(id)); });

  contents_ = new QVBoxLayout;
  buttons_ = NewOkCancelHelp(*this, [helpContext] { return helpContext; });
  buttons_->setObjectName(QStringLiteral("partButtons"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choicesRow);
  layout->addLayout(contents_);
  layout->addWidget(buttons_);
}

PartDialog::Choice PartDialog::choice() const {
  for (int index = 0; index < 3; ++index) {
    if (choices_[index]->isChecked()) return static_cast<Choice>(index);
  }
  // While no button is checked, the dialog counts as Change.
  return Choice::Change;
}

void PartDialog::SetChoice(Choice choice) { choices_[static_cast<int>(choice)]->setChecked(true); }

void PartDialog::accept() {
  switch (choice()) {
    case Choice::LeaveUnchanged: ResetPart(part_); break;
    case Choice::Clear: ClearPart(part_); break;
    case Choice::Change:
      // part_ itself is handed over, so whatever ApplyChange writes before it returns false is
      // still there at the next OK.
      if (!ApplyChange(part_)) return;
      break;
  }
  QDialog::accept();
}

}  // namespace velorin
