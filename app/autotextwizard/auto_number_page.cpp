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

namespace velorin {
namespace {

// Numbers of up to 18 digits fit a 64-bit value; digit counts stop at 3 digits.
constexpr int kNumberDigits = 18;
constexpr int kCountDigits = 3;

QLineEdit* DigitsOnly(int maxLength, const QString& name, int accessibleText) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  edit->setMaxLength(maxLength);
  edit->setAccessibleName(AppText(accessibleText));
  return edit;
}

qint64 Value(const QLineEdit* edit) { return edit->text().toLongLong(); }

struct AutoNumberItem {
  qint64 start = 0;
  qint64 step = 1;
  int digits = -1;  // -1: no leading zeros asked for
  bool perFolder = false;
};

// "<" start, then in any order ",step", ":digits" and "f"; a missing start leaves
// every setting at its default.
AutoNumberItem ReadItem(const QString& text) {
  AutoNumberItem item;
  const QString body = text.mid(1, text.endsWith(QLatin1Char('>')) ? text.size() - 2 : -1);
  qsizetype i = 0;
  const auto digits = [&body, &i] {
    const qsizetype from = i;
    while (i < body.size() && body[i].isDigit() && body[i].unicode() < 128) ++i;
    return body.mid(from, i - from);
  };
  const QString start = digits();
  if (start.isEmpty()) return item;
  item.start = start.toLongLong();
  while (i < body.size()) {
    const QChar c = body[i++];
    if (c == QLatin1Char(',')) {
      const QString step = digits();
      if (!step.isEmpty()) item.step = step.toLongLong();
    } else if (c == QLatin1Char(':')) {
      item.digits = std::clamp(digits().toInt(), 0, 999);
    } else if (c == QLatin1Char('f') || c == QLatin1Char('F')) {
      item.perFolder = true;
    }
  }
  return item;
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
  connect(digits_, &QLineEdit::textEdited, this, [this] { DigitsEdited(); });
  connect(digits_, &QLineEdit::textChanged, this, [this] { Write(); });
}

int AutoNumberPage::helpContext() const { return help::kAutoNumberPage; }

void AutoNumberPage::Show(const QString& itemText) {
  const AutoNumberItem item = ReadItem(itemText);
  start_->setText(QString::number(item.start));
  step_->setText(QString::number(item.step));
  perFolder_->setChecked(item.perFolder);
  const bool zeros = item.digits >= 0;
  if (zeros) memory_.digitCount = item.digits;
  zeros_->setChecked(zeros);
  digits_->setEnabled(zeros);
  digits_->setText(zeros ? QString::number(item.digits) : QString());
}

void AutoNumberPage::ZerosToggled(bool checked) {
  digits_->setEnabled(checked);
  // The count last used in this run comes back when leading zeros are asked for again.
  digits_->setText(checked ? QString::number(memory_.digitCount) : QString());
  Write();
}

void AutoNumberPage::DigitsEdited() { memory_.digitCount = std::max(0, digits_->text().toInt()); }

void AutoNumberPage::Write() {
  QString text = QStringLiteral("<%1").arg(Value(start_));
  if (Value(step_) > 1) text += QStringLiteral(",%1").arg(Value(step_));
  if (zeros_->isChecked()) text += QStringLiteral(":%1").arg(Value(digits_));
  if (perFolder_->isChecked()) text += QLatin1Char('f');
  Rewrite(text + QLatin1Char('>'));
}

}  // namespace velorin
