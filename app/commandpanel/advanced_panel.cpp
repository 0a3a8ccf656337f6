#include "app/commandpanel/advanced_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/commandpanel/control_ids.h"
#include "app/nameparts/name_parts_window.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/command_text.h"
#include "engine/rename_types.h"

namespace velorin {

AdvancedPanel::AdvancedPanel(CaseRules rules, QWidget* parent) : RenameTypePanel(parent), rules_(std::move(rules)) {
  ResetAdvanced(form_, rules_);
  QGridLayout* grid = MakeGrid(this);
  selector_ = NewPanelEdit(control::kSelector, QStringLiteral("selectorEdit"));
  autoSet_ = new QPushButton(AppText(str::kAutoSetButton));
  control::SetUp(autoSet_, control::kAutoSet, QStringLiteral("autoSetButton"));
  extension_ = new QCheckBox(AppText(str::kAllowExtensionChanges));
  control::SetUp(extension_, control::kAllowExtension, QStringLiteral("allowExtensionBox"));
  QLabel* selectorLabel = RowLabel(str::kSelectorLabel);
  selectorLabel->setBuddy(selector_);
  auto* selectorRow = new QHBoxLayout;
  selectorRow->setSpacing(8);
  selectorRow->addWidget(selector_, 1);
  selectorRow->addWidget(autoSet_);
  selectorRow->addWidget(extension_);
  grid->addWidget(selectorLabel, 0, 0);
  grid->addLayout(selectorRow, 0, 1);

  parts_ = new NamePartsWindow(*this);
  // "Old Name:" and "New Name:" stand left of the boxes' two lines.
  auto* labels = new QVBoxLayout;
  labels->setContentsMargins(0, 6, 0, 0);
  labels->setSpacing(6);
  labels->addWidget(RowLabel(str::kOldNameLabel));
  labels->addWidget(RowLabel(str::kNewNameLabel));
  labels->addStretch(1);
  grid->addLayout(labels, 1, 0);
  grid->addWidget(parts_, 1, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(2, 1);

  connect(selector_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.allowExtensionChanges = extension_->isChecked();
    EditAdvancedPattern(form_, text.toStdU16String(), rules_);
    ShowForm();
    Edited(true);
  });
  // A click toggles the box; the parts are rebuilt with force.
  connect(extension_, &QCheckBox::clicked, this, [this](bool checked) {
    form_.pattern = selector_->text().toStdU16String();
    SetAdvancedExtensionChanges(form_, checked, rules_);
    ShowForm();
    Edited(true);
  });
  connect(autoSet_, &QPushButton::clicked, this, [this] { Q_EMIT autoSetRequested(); });
  ShowForm();
}

void AdvancedPanel::ShowForm() {
  const Loading loading(*this);
  const QString pattern = QString::fromStdU16String(form_.pattern);
  if (selector_->text() != pattern) selector_->setText(pattern);
  extension_->setChecked(form_.allowExtensionChanges);
  parts_->SetParts(form_.parts);
}

void AdvancedPanel::Load(const RenameTypeValues& values) {
  RenameCommand command;
  if (!values.advancedCommand.empty() && ReadCommandText(values.advancedCommand, command)) {
    form_ = static_cast<Selector>(command);
  } else {
    ResetAdvanced(form_, rules_);  // "AS Cmd" that does not read resets the panel
  }
  ShowForm();
}

void AdvancedPanel::Save(RenameTypeValues& values) const {
  RenameCommand command;
  static_cast<Selector&>(command) = form_;
  values.advancedCommand = WriteCommandText(command);
}

void AdvancedPanel::PartsChanged() {
  form_.parts = parts_->parts();
  Edited(false);
}

QFont AdvancedPanel::PartsFont() const { return font(); }

Selector AdvancedPanel::BuildSelector(const CaseRules& /*rules*/) const { return form_; }

void AdvancedPanel::TakeOver(const Selector& selector) {
  form_ = selector;
  ShowForm();
}

}  // namespace velorin
