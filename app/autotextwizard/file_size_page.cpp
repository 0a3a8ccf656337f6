/*
 * Turns a size item into a choice of unit and back. Show reads the item through the engine's
 * parser and sets the buttons and the remembered width; a click on a button makes Write build the
 * item anew from both. The button's index is the shared key: it picks the label, the unit and the
 * letter, so those three orders must agree.
 */
#include "app/autotextwizard/file_size_page.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/auto_text_items.h"

namespace velorin {
namespace {

// The letter after ":" for each unit; Bytes has none.
constexpr char kUnitLetters[] = {'\0', 'k', 'm', 'g', 'a'};

}  // namespace

FileSizePage::FileSizePage(QWidget* parent) : AutoTextPage(parent) {
  setObjectName(QStringLiteral("fileSizePage"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(AppText(str::kInsertSizeAs));
  layout->addWidget(label);
  auto* group = new QButtonGroup(this);
  for (int index = 0; index < 5; ++index) {
    units_[index] = new QRadioButton(AppText(str::kSizeBytes + index));
    units_[index]->setObjectName(QStringLiteral("unitButton%1").arg(index));
    group->addButton(units_[index], index);
    layout->addWidget(units_[index]);
  }
  units_[0]->setChecked(true);
  layout->addStretch(1);
  // idClicked comes from the user's clicks and not from setChecked, so Show can set a button
  // without rewriting the item.
  connect(group, &QButtonGroup::idClicked, this, [this] { Write(); });
}

int FileSizePage::helpContext() const { return help::kFileSizePage; }

void FileSizePage::Show(const QString& itemText) {
  const std::optional<AutoTextCommand> command = ReadAutoTextItem(itemText.toStdU16String());
  const bool size = command && command->kind == AutoTextCommandKind::Size;
  // The units in the order of the buttons; the zeros asked for are kept as they are.
  int unit = 0;
  if (size) {
    constexpr SizeUnit kUnits[] = {SizeUnit::Bytes, SizeUnit::Kilobytes, SizeUnit::Megabytes, SizeUnit::Gigabytes,
                                   SizeUnit::Automatic};
    for (int index = 0; index < 5; ++index) {
      if (kUnits[index] == command->sizeUnit) unit = index;
    }
  }
  // Text that does not read as a size item falls back to Bytes and no width, so nothing is carried
  // over from the item shown before.
  width_ = size ? command->width : 0;
  units_[unit]->setChecked(true);
}

void FileSizePage::Write() {
  QString text = QStringLiteral("<s");
  int unit = 0;
  for (int index = 1; index < 5; ++index) {
    if (units_[index]->isChecked()) unit = index;
  }
  // The colon is needed only when something follows it. Bytes without a width gives "<s>"; width 3
  // with KB gives "<s:3k>", and changing that to Bytes leaves "<s:3>".
  if (unit > 0 || width_ > 0) text += QLatin1Char(':');
  if (width_ > 0) text += QString::number(width_);
  if (unit > 0) text += QLatin1Char(kUnitLetters[unit]);
  Rewrite(text + QLatin1Char('>'));
}

}  // namespace velorin
