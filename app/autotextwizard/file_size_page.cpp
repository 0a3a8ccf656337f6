#include "app/autotextwizard/file_size_page.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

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
  connect(group, &QButtonGroup::idClicked, this, [this] { Write(); });
}

int FileSizePage::helpContext() const { return help::kFileSizePage; }

void FileSizePage::Show(const QString& itemText) {
  int unit = 0;
  if (itemText.size() > 3 && itemText[2] == QLatin1Char(':')) {
    for (int index = 1; index < 5; ++index) {
      if (itemText[3].toLower() == QLatin1Char(kUnitLetters[index])) unit = index;
    }
  }
  units_[unit]->setChecked(true);
}

void FileSizePage::Write() {
  QString text = QStringLiteral("<s");
  for (int index = 1; index < 5; ++index) {
    if (units_[index]->isChecked()) {
      text += QLatin1Char(':');
      text += QLatin1Char(kUnitLetters[index]);
    }
  }
  Rewrite(text + QLatin1Char('>'));
}

}  // namespace velorin
