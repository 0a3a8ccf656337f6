/*
 * Edits a wild part's case, find and replace texts and maximum length, and keeps dependent fields
 * in step: the replacement is enabled while there is text to find, the length while truncation is
 * on. The constructor loads the part before connecting signals, and later edits move the base
 * dialog's choice to Change. ChoiceClicked adjusts the fields when the choice itself is clicked.
 * ApplyChange checks the replacement first and can refuse, leaving the part as it was.
 */
#include "app/nameparts/change_wild_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "app/help/help_contexts.h"
#include "app/messages/message_box.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/auto_text_command.h"

namespace velorin {
namespace {

// Three digits allow lengths up to 999.
constexpr int kLengthDigits = 3;

}  // namespace

ChangeWildDialog::ChangeWildDialog(const NamePart& part, QWidget* parent)
    : PartDialog(part, str::kChangeWildCaption, help::kChangeWildDialog, QStringLiteral("changeWildDialog"), parent) {
  auto* caseGroup = new QGroupBox(AppText(str::kCaseGroup));
  auto* caseLayout = new QGridLayout(caseGroup);
  auto* caseButtons = new QButtonGroup(this);
  // The index is the CaseChange value, the button id and the offset from the first string id, so
  // all of them must keep the same order. The buttons run down two columns of three: index 4 lands
  // in row 1, column 1.
  for (int index = 0; index < 6; ++index) {
    cases_[index] = new QRadioButton(AppText(str::kCaseNone + index));
    cases_[index]->setObjectName(QStringLiteral("caseButton%1").arg(index));
    caseButtons->addButton(cases_[index], index);
    caseLayout->addWidget(cases_[index], index % 3, index / 3);
  }

  auto* findGroup = new QGroupBox(AppText(str::kFindReplaceGroup));
  find_ = new QLineEdit;
  find_->setObjectName(QStringLiteral("findEdit"));
  // The visible label's text serves as the accessible name, without its colon.
  find_->setAccessibleName(AppText(str::kFindText).remove(QLatin1Char(':')));
  replace_ = new QLineEdit;
  replace_->setObjectName(QStringLiteral("replaceEdit"));
  replace_->setAccessibleName(AppText(str::kReplaceText).remove(QLatin1Char(':')));
  auto* findLayout = new QFormLayout(findGroup);
  findLayout->addRow(AppText(str::kFindText), find_);
  findLayout->addRow(AppText(str::kReplaceText), replace_);

  auto* lengthGroup = new QGroupBox(AppText(str::kLengthGroup));
  truncate_ = new QCheckBox(AppText(str::kTruncate));
  truncate_->setObjectName(QStringLiteral("truncateBox"));
  length_ = new QLineEdit;
  length_->setObjectName(QStringLiteral("lengthEdit"));
  length_->setAccessibleName(AppText(str::kMaxLengthName));
  length_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), length_));
  length_->setMaxLength(kLengthDigits);
  length_->setFixedWidth(length_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  auto* lengthLayout = new QHBoxLayout(lengthGroup);
  lengthLayout->addWidget(truncate_);
  lengthLayout->addWidget(length_);
  lengthLayout->addStretch(1);

  contents()->addWidget(caseGroup);
  contents()->addWidget(findGroup);
  contents()->addWidget(lengthGroup);

  // A starting state for all three cases below; a part that is unchanged shows just this.
  cases_[0]->setChecked(true);
  SetTruncation(false, {});
  if (IsUnchanged(part_)) {
    SetChoice(Choice::LeaveUnchanged);
  } else if (IsCleared(part_)) {
    SetChoice(Choice::Clear);
    // A cleared part appears as one truncated to 0 characters, the same picture ChoiceClicked
    // gives for Clear.
    SetTruncation(true, QStringLiteral("0"));
  } else {
    SetChoice(Choice::Change);
    cases_[static_cast<int>(part_.caseChange)]->setChecked(true);
    find_->setText(QString::fromStdU16String(part_.find));
    replace_->setText(QString::fromStdU16String(part_.replace));
    // The width is shown only when truncation is on, since ApplyChange leaves an old width in the
    // part when it is off.
    if (part_.truncate) SetTruncation(true, QString::number(part_.width));
  }
  // Needed after loading because setText doesn't emit textEdited, so FindEdited hasn't run for the
  // loaded text.
  replace_->setEnabled(!find_->text().isEmpty());

  // Going back to "no change" in case leaves the choice alone, because the find or length fields
  // may still hold a change.
  connect(caseButtons, &QButtonGroup::idClicked, this, [this](int id) {
    if (id != 0) SetChoice(Choice::Change);
  });
  connect(find_, &QLineEdit::textEdited, this, [this] { FindEdited(); });
  // clicked, unlike toggled, isn't emitted by setChecked, so SetTruncation can set the box without
  // coming back here. Ticking it offers the width stored in the part, and unticking empties the
  // field.
  connect(truncate_, &QCheckBox::clicked, this, [this](bool checked) {
    SetTruncation(checked, checked ? QString::number(part_.width) : QString());
    if (checked) SetChoice(Choice::Change);
  });
}

// Sets box, text and enabled state together, so a disabled length field never keeps a value from
// an earlier state when changed through here.
void ChangeWildDialog::SetTruncation(bool on, const QString& length) {
  truncate_->setChecked(on);
  length_->setText(length);
  length_->setEnabled(on);
}

// Emptying the find text also drops the replacement, which would have nothing to replace. Even
// that counts as an edit and selects Change.
void ChangeWildDialog::FindEdited() {
  const bool finding = !find_->text().isEmpty();
  replace_->setEnabled(finding);
  if (!finding) replace_->clear();
  SetChoice(Choice::Change);
}

void ChangeWildDialog::ChoiceClicked(Choice choice) {
  switch (choice) {
    case Choice::LeaveUnchanged:
      cases_[0]->setChecked(true);
      find_->clear();
      replace_->clear();
      replace_->setEnabled(false);
      SetTruncation(false, {});
      break;
    // Clear touches only the truncation; case and find texts stay as entered.
    case Choice::Clear: SetTruncation(true, QStringLiteral("0")); break;
    case Choice::Change: break;
  }
}

bool ChangeWildDialog::ApplyChange(NamePart& part) {
  // A replacement holds no auto text: characters no name may hold are refused, as in a
  // new name.
  const std::u16string replacement = replace_->text().toStdU16String();
  // Comes before the first write to the part: a refused replacement returns false with nothing
  // half applied, and the focus goes to the field to correct.
  if (const auto error = CheckReplaceText(replacement)) {
    ShowMessageText(this, error->message, QString::fromStdU16String(error->text), MessageIcon::Warning);
    replace_->setFocus();
    return false;
  }
  for (int index = 0; index < 6; ++index) {
    if (cases_[index]->isChecked()) part.caseChange = static_cast<CaseChange>(index);
  }
  part.truncate = truncate_->isChecked();
  // An empty length counts as 0. With truncation off the width is left as it was.
  if (part.truncate) part.width = std::max(0, length_->text().toInt());
  part.find = find_->text().toStdU16String();
  part.replace = replacement;
  return true;
}

}  // namespace velorin
