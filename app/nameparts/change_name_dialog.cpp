/*
 * Edits the new text of one name part, keeping the text field and the base dialog's three choices
 * in step. Picking a choice refills or empties the field, while typing or accepting a wizard
 * result selects Change. ApplyChange checks the field's text before writing to the part, so a
 * refused text leaves the part as it was. The memory passed in is held by reference and must
 * outlive the dialog.
 */
#include "app/nameparts/change_name_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/autotextwizard/auto_text_wizard.h"
#include "app/help/help_contexts.h"
#include "app/messages/message_box.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/auto_text_command.h"
#include "platform/case_rules.h"

namespace velorin {

ChangeNameDialog::ChangeNameDialog(const NamePart& part, const NameParts& parts, AutoTextWizardMemory& memory,
                                   QWidget* parent)
    : PartDialog(part, str::kChangeNameCaption, help::kChangeNameDialog, QStringLiteral("changeNameDialog"), parent),
      parts_(parts),
      memory_(memory) {
  edit_ = new QLineEdit;
  edit_->setObjectName(QStringLiteral("newTextEdit"));
  edit_->setAccessibleName(AppText(str::kNewTextName));
  edit_->setMinimumWidth(edit_->fontMetrics().averageCharWidth() * 40);
  wizard_ = new QPushButton(AppText(str::kWizardButton));
  wizard_->setObjectName(QStringLiteral("wizardButton"));
  wizard_->setAutoDefault(false);
  auto* group = new QGroupBox(AppText(str::kChangeNameCaption));
  auto* row = new QHBoxLayout(group);
  row->addWidget(edit_, 1);
  row->addWidget(wizard_);
  contents()->addWidget(group);

  // The field starts with the old text for an unchanged part, the new text for a changed one, and
  // empty for a cleared one.
  if (part_.unchanged) {
    SetChoice(Choice::LeaveUnchanged);
    edit_->setText(QString::fromStdU16String(part_.text));
  } else if (!IsCleared(part_)) {
    SetChoice(Choice::Change);
    edit_->setText(QString::fromStdU16String(part_.newText));
  } else {
    SetChoice(Choice::Clear);
  }
  // An insertion point has nothing to clear.
  choiceButton(Choice::Clear)->setEnabled(!part_.text.empty());
  edit_->selectAll();
  edit_->setFocus();

  // textEdited fires for the user's typing but not for setText(), so filling the field from code
  // does not switch the choice to Change.
  connect(edit_, &QLineEdit::textEdited, this, [this] { SetChoice(Choice::Change); });
  connect(wizard_, &QPushButton::clicked, this, [this] { OpenWizard(); });
}

void ChangeNameDialog::ChoiceClicked(Choice choice) {
  switch (choice) {
    case Choice::LeaveUnchanged: edit_->setText(QString::fromStdU16String(part_.text)); break;
    case Choice::Clear: edit_->clear(); break;
    case Choice::Change:
      edit_->selectAll();
      edit_->setFocus();
      break;
  }
}

void ChangeNameDialog::OpenWizard() {
  AutoTextWizard wizard(edit_->text(), parts_, memory_, this);
  // A cancelled wizard leaves both the field and the choice alone.
  if (wizard.exec() != QDialog::Accepted) return;
  edit_->setText(wizard.result());
  // Needed because the setText() above does not emit textEdited.
  SetChoice(Choice::Change);
}

bool ChangeNameDialog::ApplyChange(NamePart& part) {
  const std::u16string text = edit_->text().toStdU16String();
  if (const auto error = CheckNewText(text, CaseRules::User())) {
    ShowMessageText(this, error->message, QString::fromStdU16String(error->text), MessageIcon::Warning);
    edit_->setFocus();
    return false;
  }
  // Nothing inserted at an insertion point is no change, so the part is reset. An empty field for
  // a part with text "abc" is instead stored as an empty newText with unchanged false.
  if (part.text.empty() && text.empty()) {
    ResetPart(part);
  } else {
    part.newText = text;
    part.unchanged = false;
  }
  return true;
}

}  // namespace velorin
