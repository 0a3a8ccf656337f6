/*
 * Two text lines, find and replace, copied unchanged between the edits and RenameTypeValues. Both
 * report through Edited, but only the find line passes true, since the replacement has no say in
 * which entries match.
 */
#include "app/commandpanel/change_text_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/commandpanel/control_ids.h"
#include "app/strings/string_ids.h"

namespace velorin {

ChangeTextPanel::ChangeTextPanel(QWidget* parent) : RenameTypePanel(parent) {
  QGridLayout* grid = MakeGrid(this);
  find_ = NewPanelEdit(control::kFind, QStringLiteral("findEdit"));
  replace_ = NewPanelEdit(control::kReplace, QStringLiteral("replaceEdit"));
  QLabel* findLabel = RowLabel(str::kFindLabel);
  QLabel* replaceLabel = RowLabel(str::kReplaceLabel);
  findLabel->setBuddy(find_);
  replaceLabel->setBuddy(replace_);
  grid->addWidget(findLabel, 0, 0);
  grid->addWidget(find_, 0, 1);
  grid->addWidget(replaceLabel, 1, 0);
  grid->addWidget(replace_, 1, 1);
  // Column 2 is empty and takes the spare width, as row 2 takes the spare height, which keeps the
  // edits together at the top left.
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(2, 1);
  connect(find_, &QLineEdit::textChanged, this, [this] { Edited(true); });
  connect(replace_, &QLineEdit::textChanged, this, [this] { Edited(false); });
}

void ChangeTextPanel::Load(const RenameTypeValues& values) {
  // Must be created before the setters: each setText that changes a line fires textChanged, and so
  // the Edited calls connected above.
  const Loading loading(*this);
  find_->setText(QString::fromStdU16String(values.find));
  replace_->setText(QString::fromStdU16String(values.replace));
}

void ChangeTextPanel::Save(RenameTypeValues& values) const {
  values.find = find_->text().toStdU16String();
  values.replace = replace_->text().toStdU16String();
}

}  // namespace velorin
