/*
 * Lets the user type an auto text and choose where it goes, with the place held as a number: 0
 * start, 1 replace, 2 end. That number is the index into positions_, the button's id in the group
 * and the value that Load and Save exchange with RenameTypeValues. Changes are reported through
 * Edited(false), and the wizard button merely emits a signal.
 */
#include "app/commandpanel/auto_text_panel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/commandpanel/control_ids.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

AutoTextPanel::AutoTextPanel(QWidget* parent) : RenameTypePanel(parent) {
  QGridLayout* grid = MakeGrid(this);
  auto* group = new QButtonGroup(this);
  auto* positions = new QHBoxLayout;
  positions->setSpacing(12);
  // The three arrays are read in parallel by position, so a new order must be made in all of them
  // and would change what saved positions mean.
  const int texts[] = {str::kAddToStart, str::kReplaceName, str::kAddToEnd};
  const int ids[] = {control::kAddToStart, control::kReplaceName, control::kAddToEnd};
  const char* names[] = {"addToStartRadio", "replaceNameRadio", "addToEndRadio"};
  for (int position = 0; position < 3; ++position) {
    positions_[position] = new QRadioButton(AppText(texts[position]));
    control::SetUp(positions_[position], ids[position], QString::fromLatin1(names[position]));
    group->addButton(positions_[position], position);
    positions->addWidget(positions_[position]);
  }
  positions->addStretch(1);
  // The group is exclusive, so from here on one button is checked at any time.
  positions_[0]->setChecked(true);

  text_ = NewPanelEdit(control::kAutoText, QStringLiteral("autoTextEdit"));
  text_->setAccessibleName(AppText(str::kAutoTextName));
  wizard_ = new QPushButton(AppText(str::kAutoTextWizardButton));
  control::SetUp(wizard_, control::kAutoTextWizard, QStringLiteral("autoTextWizardButton"));
  QLabel* label = RowLabel(str::kAutoTextLabel);
  label->setBuddy(text_);
  grid->addLayout(positions, 0, 1, 1, 3);
  grid->addWidget(label, 1, 0);
  grid->addWidget(text_, 1, 1);
  grid->addWidget(wizard_, 1, 2);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(2, 1);

  // textChanged also fires for setText, so a text put in through textEdit() is reported like
  // typing; Load holds a Loading guard across its setText for that reason.
  connect(text_, &QLineEdit::textChanged, this, [this] { Edited(false); });
  connect(group, &QButtonGroup::idClicked, this, [this] { Edited(false); });
  connect(wizard_, &QPushButton::clicked, this, [this] { Q_EMIT wizardRequested(); });
}

void AutoTextPanel::Load(const RenameTypeValues& values) {
  const Loading loading(*this);
  text_->setText(QString::fromStdU16String(values.autoText));
  // The clamp keeps a stored value inside the array: -1 selects the start and 7 the end.
  positions_[std::clamp(values.autoTextPosition, 0, 2)]->setChecked(true);
}

void AutoTextPanel::Save(RenameTypeValues& values) const {
  values.autoText = text_->text().toStdU16String();
  values.autoTextPosition = positions_[1]->isChecked() ? 1 : positions_[2]->isChecked() ? 2 : 0;
}

}  // namespace velorin
