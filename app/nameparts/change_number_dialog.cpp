/*
 * Edits a copy of one number part through two groups of controls, leading zeros and an added
 * offset, under the choice kept by the base dialog. The constructor fills the controls from the
 * part and connects signals last. From then on, an edit by the user moves the choice to Change,
 * while ChoiceClicked goes the other way and resets or disables the controls to suit the choice.
 * ApplyChange writes the controls back into the part it is given.
 */
#include "app/nameparts/change_number_dialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/number_text.h"

namespace velorin {
namespace {

// Digit counts up to 259 and offsets of 64 bits with their sign.
constexpr int kDigitsLength = 3;
// The longest value is -9223372036854775808: 19 digits and the minus sign make 20 characters.
constexpr int kOffsetLength = 20;

}  // namespace

ChangeNumberDialog::ChangeNumberDialog(const NamePart& part, QWidget* parent)
    : PartDialog(part, str::kChangeNumberCaption, help::kChangeNumberDialog, QStringLiteral("changeNumberDialog"),
                 parent) {
  auto* zerosGroup = new QGroupBox(AppText(str::kLeadingZerosGroup));
  auto* zerosLayout = new QGridLayout(zerosGroup);
  auto* zerosButtons = new QButtonGroup(this);
  const char* names[] = {"zerosKeepButton", "zerosPadButton", "zerosStripButton"};
  // The index serves as the Zeros value, button id, grid row and offset from the first string id,
  // so the three strings must have consecutive ids in the order of the enum.
  for (int index = 0; index < 3; ++index) {
    zeros_[index] = new QRadioButton(AppText(str::kZerosUnchanged + index));
    zeros_[index]->setObjectName(QLatin1String(names[index]));
    zerosButtons->addButton(zeros_[index], index);
    zerosLayout->addWidget(zeros_[index], index, 0);
  }
  digits_ = new QLineEdit;
  digits_->setObjectName(QStringLiteral("digitsEdit"));
  digits_->setAccessibleName(AppText(str::kDigitCountName));
  // The pattern also accepts an empty field, which ApplyChange reads as 0. With the length limit,
  // typing can give 0 to 999 and no sign.
  digits_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), digits_));
  digits_->setMaxLength(kDigitsLength);
  digits_->setFixedWidth(digits_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  auto* digitsLabel = new QLabel(AppText(str::kDigitsUnit));
  digitsLabel->setBuddy(digits_);
  zerosLayout->addWidget(digits_, 1, 1);
  zerosLayout->addWidget(digitsLabel, 1, 2);
  zerosLayout->setColumnStretch(3, 1);

  auto* changeGroup = new QGroupBox(AppText(str::kChangeNumberGroup));
  offset_ = new QLineEdit;
  offset_->setObjectName(QStringLiteral("offsetEdit"));
  offset_->setAccessibleName(AppText(str::kOffsetEditName));
  offset_->setMaxLength(kOffsetLength);
  auto* changeLayout = new QFormLayout(changeGroup);
  changeLayout->addRow(AppText(str::kAddOffset), offset_);

  contents()->addWidget(zerosGroup);
  contents()->addWidget(changeGroup);

  // Sets the defaults before the part is examined, so an unchanged or cleared part needs no values
  // of its own here.
  ShowNoChange();
  if (IsUnchanged(part_)) {
    SetChoice(Choice::LeaveUnchanged);
  } else if (IsCleared(part_)) {
    SetChoice(Choice::Clear);
    EnableChanges(false);
  } else {
    SetChoice(Choice::Change);
    // The cast needs ZerosMode to number its values as Zeros does, since it picks the button by
    // position.
    zeros_[static_cast<int>(part_.zeros)]->setChecked(true);
    if (part_.zeros == ZerosMode::Pad) {
      digits_->setEnabled(true);
      digits_->setText(QString::number(part_.width));
    }
    offset_->setText(QString::fromStdU16String(DecimalText(part_.offset)));
  }

  // textEdited and idClicked report the user's actions, not setText or setChecked. That lets
  // ShowNoChange write "0" into the offset without switching the choice back to Change.
  connect(offset_, &QLineEdit::textEdited, this, [this] { SetChoice(Choice::Change); });
  connect(zerosButtons, &QButtonGroup::idClicked, this, [this](int id) { ZerosClicked(static_cast<Zeros>(id)); });
}

void ChangeNumberDialog::ShowNoChange() {
  zeros_[Keep]->setChecked(true);
  digits_->clear();
  digits_->setEnabled(false);
  offset_->setText(QStringLiteral("0"));
}

// The digit field needs both conditions: with Keep or Strip checked it stays disabled even when
// the other controls are enabled.
void ChangeNumberDialog::EnableChanges(bool enable) {
  for (QRadioButton* button : zeros_) button->setEnabled(enable);
  digits_->setEnabled(enable && zeros_[Pad]->isChecked());
  offset_->setEnabled(enable);
}

// The reset comes first because EnableChanges looks at the Pad button: once Keep is checked, the
// digit field stays disabled for LeaveUnchanged too. Choosing Change keeps the values shown.
void ChangeNumberDialog::ChoiceClicked(Choice choice) {
  if (choice != Choice::Change) ShowNoChange();
  EnableChanges(choice != Choice::Clear);
}

void ChangeNumberDialog::ZerosClicked(Zeros zeros) {
  if (zeros == Pad) {
    // The part's own digit count, or the usual 4 when it had none.
    digits_->setText(QString::number(part_.width > 0 ? part_.width : 4));
    digits_->setEnabled(true);
  } else {
    digits_->clear();
    digits_->setEnabled(false);
  }
  SetChoice(Choice::Change);
}

// Has no input to refuse, so it returns true in all cases. Pad with "6" gives width 6, and an
// empty digit field gives 0 because toInt returns 0 when it can't convert.
bool ChangeNumberDialog::ApplyChange(NamePart& part) {
  if (zeros_[Pad]->isChecked()) {
    part.zeros = ZerosMode::Pad;
    part.width = digits_->text().toInt();
  } else {
    part.zeros = zeros_[Strip]->isChecked() ? ZerosMode::Strip : ZerosMode::Keep;
    // Keep and Strip store no width, so a dialog opened later on this part suggests 4 digits when
    // Pad is clicked.
    part.width = 0;
  }
  part.offset = ParseOffset(offset_->text().toStdU16String());  // "+5" as the panel reads it
  // An applied change ends an earlier clearing.
  part.clear = false;
  return true;
}

}  // namespace velorin
