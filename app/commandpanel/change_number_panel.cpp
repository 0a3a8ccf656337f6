/*
 * Edits the offset and the choice for leading zeros, and converts both to and from
 * RenameTypeValues. The digits edit follows the choice: it is enabled just while "add" is chosen,
 * which ChooseZeros sees to after a click and the constructor and Load do by hand. Changes made by
 * the user end in Edited(false).
 */
#include "app/commandpanel/change_number_panel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/commandpanel/control_ids.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/number_text.h"

namespace velorin {
namespace {

// These serve both as button ids and as the stored zerosChoice, so new numbers would change the
// meaning of saved values.
constexpr int kLeave = 0, kAdd = 1, kRemove = 2;

QRadioButton* Radio(int textNumber, int id, const QString& name) {
  auto* button = new QRadioButton(AppText(textNumber));
  control::SetUp(button, id, name);
  return button;
}

}  // namespace

ChangeNumberPanel::ChangeNumberPanel(QWidget* parent) : RenameTypePanel(parent) {
  QGridLayout* grid = MakeGrid(this);
  offset_ = NewPanelEdit(control::kOffset, QStringLiteral("offsetEdit"));
  offset_->setMaxLength(19);
  offset_->setMaximumWidth(160);
  offset_->setAccessibleName(AppText(str::kOffsetName));
  QLabel* offsetLabel = RowLabel(str::kOffsetLabel);
  offsetLabel->setBuddy(offset_);
  grid->addWidget(offsetLabel, 0, 0);
  grid->addWidget(offset_, 0, 1, Qt::AlignLeft);

  auto* zeros = new QGroupBox(AppText(str::kZerosGroup));
  zeros->setObjectName(QStringLiteral("leadingZerosGroup"));
  leave_ = Radio(str::kZerosLeave, control::kZerosLeave, QStringLiteral("zerosLeaveRadio"));
  add_ = Radio(str::kZerosAdd, control::kZerosAdd, QStringLiteral("zerosAddRadio"));
  remove_ = Radio(str::kZerosRemove, control::kZerosRemove, QStringLiteral("zerosRemoveRadio"));
  digits_ = new QLineEdit;
  control::SetUp(digits_, control::kDigits, QStringLiteral("digitsEdit"));
  digits_->setAccessibleName(AppText(str::kDigitsName));
  digits_->setMaxLength(3);
  // The pattern accepts no digits at all, so the field can be cleared while typing; Save then
  // stores 0.
  digits_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), digits_));
  // Room for four zeros although three fit in, plus 12 pixels for the frame and margins.
  digits_->setFixedWidth(digits_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
  auto* addRow = new QHBoxLayout;
  addRow->setSpacing(5);
  addRow->addWidget(add_);
  addRow->addWidget(digits_);
  addRow->addWidget(new QLabel(AppText(str::kDigitsLabel)));
  addRow->addStretch(1);
  auto* zerosLayout = new QVBoxLayout(zeros);
  zerosLayout->setContentsMargins(8, 4, 8, 4);
  zerosLayout->setSpacing(2);
  zerosLayout->addWidget(leave_);
  zerosLayout->addLayout(addRow);
  zerosLayout->addWidget(remove_);
  auto* group = new QButtonGroup(this);
  group->addButton(leave_, kLeave);
  group->addButton(add_, kAdd);
  group->addButton(remove_, kRemove);
  grid->addWidget(zeros, 1, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(2, 1);

  connect(offset_, &QLineEdit::textChanged, this, [this] { Edited(false); });
  connect(digits_, &QLineEdit::textChanged, this, [this] { Edited(false); });
  // idClicked comes from clicks only. The setChecked calls here and in Load do not reach
  // ChooseZeros, so each is paired with its own setEnabled.
  connect(group, &QButtonGroup::idClicked, this, [this](int choice) { ChooseZeros(choice); });
  leave_->setChecked(true);
  digits_->setEnabled(false);
}

void ChangeNumberPanel::ChooseZeros(int choice) {
  digits_->setEnabled(choice == kAdd);
  Edited(false);
}

void ChangeNumberPanel::Load(const RenameTypeValues& values) {
  // Lives to the end of the function, because both setText calls fire textChanged and thereby
  // Edited.
  const Loading loading(*this);
  // The saved offset is shown as the number it reads as.
  offset_->setText(QString::fromStdU16String(DecimalText(ParseOffset(values.offsetText))));
  // setText bypasses the validator but not the maximum length: a stored 1234 is shown as "123",
  // and the next Save writes 123.
  digits_->setText(QString::number(values.digits));
  // An unknown stored value, such as 7, falls back to leaving the zeros alone, so one button ends
  // up checked in every case.
  const int choice = values.zerosChoice == kAdd || values.zerosChoice == kRemove ? values.zerosChoice : kLeave;
  (choice == kAdd ? add_ : choice == kRemove ? remove_ : leave_)->setChecked(true);
  digits_->setEnabled(choice == kAdd);
}

void ChangeNumberPanel::Save(RenameTypeValues& values) const {
  // Stored as typed, without parsing; the text is turned into a plain number when it is loaded
  // again.
  values.offsetText = offset_->text().toStdU16String();
  values.zerosChoice = add_->isChecked() ? kAdd : remove_->isChecked() ? kRemove : kLeave;
  // Saved even while the edit is disabled, so the digit count survives a switch to another choice.
  values.digits = digits_->text().toInt();  // empty: 0
}

}  // namespace velorin
