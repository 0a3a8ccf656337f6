/*
 * Translates between the text of an auto number item and a set of edits and check boxes. Show
 * parses the text into the controls; any later change goes through Write, which composes the whole
 * item anew and hands it to Rewrite. The digit count is also kept in the wizard's memory, which
 * outlives the page, so it can return after leading zeros were switched off or another item was
 * selected.
 */
#include "app/autotextwizard/auto_number_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "app/autotextwizard/wizard_memory.h"
#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/auto_number_item.h"

namespace velorin {
namespace {

// Numbers of up to 18 digits fit a 64-bit value; digit counts stop at 3 digits.
// Start and step are digits of any length: the numbers count on past 64 bits.
constexpr int kNumberDigits = 32767;
// A typed count is thus at most 999, which toInt reads without overflow.
constexpr int kCountDigits = 3;

QLineEdit* DigitsOnly(int maxLength, const QString& name, int accessibleText) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  // The pattern also accepts an empty field, so the readers of these edits must cope with no
  // digits. The edit owns the validator.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  edit->setMaxLength(maxLength);
  edit->setAccessibleName(AppText(accessibleText));
  return edit;
}

}  // namespace

AutoNumberPage::AutoNumberPage(AutoTextWizardMemory& memory, QWidget* parent) : AutoTextPage(parent), memory_(memory) {
  setObjectName(QStringLiteral("autoNumberPage"));
  start_ = DigitsOnly(kNumberDigits, QStringLiteral("startEdit"), str::kStartName);
  step_ = DigitsOnly(kNumberDigits, QStringLiteral("stepEdit"), str::kStepName);
  perFolder_ = new QCheckBox(AppText(str::kRestartPerFolder));
  perFolder_->setObjectName(QStringLiteral("perFolderBox"));
  zeros_ = new QCheckBox(AppText(str::kAddZeros));
  zeros_->setObjectName(QStringLiteral("zerosBox"));
  digits_ = DigitsOnly(kCountDigits, QStringLiteral("digitsEdit"), str::kZerosDigitsName);
  digits_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);

  auto* form = new QFormLayout;
  form->addRow(AppText(str::kStartLabel), start_);
  form->addRow(AppText(str::kStepLabel), step_);
  start_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * 12 + 16);
  step_->setMaximumWidth(start_->maximumWidth());

  auto* zerosRow = new QHBoxLayout;
  zerosRow->addWidget(zeros_);
  zerosRow->addWidget(digits_);
  auto* digitsLabel = new QLabel(AppText(str::kDigitsLabelText));
  digitsLabel->setBuddy(digits_);
  zerosRow->addWidget(digitsLabel);
  zerosRow->addStretch(1);
  auto* zerosGroup = new QGroupBox(AppText(str::kZerosGroup));
  zerosGroup->setLayout(zerosRow);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(perFolder_);
  layout->addWidget(zerosGroup);
  layout->addStretch(1);

  connect(start_, &QLineEdit::textChanged, this, [this] { Write(); });
  connect(step_, &QLineEdit::textChanged, this, [this] { Write(); });
  connect(perFolder_, &QCheckBox::toggled, this, [this] { Write(); });
  connect(zeros_, &QCheckBox::toggled, this, [this](bool checked) { ZerosToggled(checked); });
  // textEdited comes only from the user's typing, so clearing the field by code when zeros are
  // switched off does not overwrite the remembered count. textChanged comes from both and keeps
  // the item's text up to date.
  connect(digits_, &QLineEdit::textEdited, this, [this] { DigitsEdited(); });
  connect(digits_, &QLineEdit::textChanged, this, [this] { Write(); });
}

int AutoNumberPage::helpContext() const { return help::kAutoNumberPage; }

void AutoNumberPage::Show(const QString& itemText) {
  // A text that is no auto number command shows the defaults.
  const AutoNumberItem item = ReadAutoNumberItem(itemText.toStdU16String()).value_or(AutoNumberItem{});
  start_->setText(QString::fromStdU16String(item.start));
  step_->setText(QString::fromStdU16String(item.step));
  perFolder_->setChecked(item.perFolder);
  const bool zeros = item.digits.has_value();
  // Must precede setChecked, which may run ZerosToggled at once and fill the field from this
  // memory. For an item with 3 digits, both then agree on 3.
  if (zeros) memory_.digitCount = *item.digits;
  zeros_->setChecked(zeros);
  // Repeated here because setChecked sends no signal when the box already has the wanted state.
  digits_->setEnabled(zeros);
  digits_->setText(zeros ? QString::number(*item.digits) : QString());
}

void AutoNumberPage::ZerosToggled(bool checked) {
  digits_->setEnabled(checked);
  // The count last used in this run comes back when leading zeros are asked for again.
  digits_->setText(checked ? QString::number(memory_.digitCount) : QString());
  // Needed even though setText can trigger Write: if the user had emptied the field, unchecking
  // the box leaves its text unchanged and no textChanged comes.
  Write();
}

// An emptied field is remembered as 0.
void AutoNumberPage::DigitsEdited() { memory_.digitCount = std::max(0, digits_->text().toInt()); }

void AutoNumberPage::Write() {
  AutoNumberItem item;
  item.start = start_->text().toStdU16String();
  item.step = step_->text().toStdU16String();
  // With the box off, digits stays unset; with the box on and the field empty, it is 0.
  if (zeros_->isChecked()) item.digits = digits_->text().toInt();
  item.perFolder = perFolder_->isChecked();
  Rewrite(QString::fromStdU16String(WriteAutoNumberItem(item)));
}

}  // namespace velorin
