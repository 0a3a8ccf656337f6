/*
 * Edits a selector as text together with its parts, keeping form_ as the single state behind the
 * widgets. The selector edit and the check box change form_ first, then ShowForm redraws from it,
 * and Edited reports the change last. Load and TakeOver replace form_ and redraw without calling
 * Edited. The parts appear in two read-only lines until InstallNamePartsWindow swaps in a window
 * with its own callback.
 */
#include "app/commandpanel/advanced_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/commandpanel/control_ids.h"
#include "app/commandpanel/layout_variant.h"
#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/command_description.h"
#include "engine/command_text.h"
#include "engine/rename_types.h"

namespace velorin {
namespace {

// Click focus keeps the line out of the Tab order while its text can still be selected and copied.
QLineEdit* ReadOnlyLine(const QString& name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::ClickFocus);
  return edit;
}

}  // namespace

AdvancedPanel::AdvancedPanel(CaseRules rules, QWidget* parent) : RenameTypePanel(parent), rules_(std::move(rules)) {
  // Uses the member, because the constructor's parameter has already been moved from.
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

  parts_ = new QWidget;
  parts_->setObjectName(QStringLiteral("namePartsWindow"));
  parts_->setAccessibleName(AppText(str::kPartsName));
  SetHelpContext(parts_, help::kNameParts);
  oldParts_ = ReadOnlyLine(QStringLiteral("oldNameParts"));
  newParts_ = ReadOnlyLine(QStringLiteral("newNameParts"));
  auto* partsLayout = new QGridLayout(parts_);
  partsLayout->setContentsMargins(0, 0, 0, 0);
  partsLayout->setHorizontalSpacing(5);
  partsLayout->setVerticalSpacing(4);
  partsLayout->setColumnMinimumWidth(0, PanelWidths().labelColumn);
  QLabel* oldLabel = RowLabel(str::kOldNameLabel);
  QLabel* newLabel = RowLabel(str::kNewNameLabel);
  oldLabel->setBuddy(oldParts_);
  newLabel->setBuddy(newParts_);
  partsLayout->addWidget(oldLabel, 0, 0);
  partsLayout->addWidget(oldParts_, 0, 1);
  partsLayout->addWidget(newLabel, 1, 0);
  partsLayout->addWidget(newParts_, 1, 1);
  grid->addWidget(parts_, 1, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  // The empty row below takes the spare height, which keeps the two rows above it together at the
  // top.
  grid->setRowStretch(2, 1);

  // textEdited fires for typing but not for setText, so the redraw in ShowForm does not come back
  // here.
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

// Needs a callable `show`: once the read-only lines are gone, ShowForm avoids them only because
// showParts_ is set. The closing ShowForm gives the new window the current form at once.
void AdvancedPanel::InstallNamePartsWindow(QWidget* window, std::function<void(const Selector&)> show) {
  auto* grid = static_cast<QGridLayout*>(layout());
  // The layout hands back the item that held the old window; it is ours to delete.
  delete grid->replaceWidget(parts_, window);
  // Deleting the old window also destroys the two edits inside it, so their pointers are cleared
  // next.
  delete parts_;
  parts_ = window;
  oldParts_ = newParts_ = nullptr;
  showParts_ = std::move(show);
  ShowForm();
}

// Replaces the parts alone and leaves the pattern as it was. ShowForm is not called, so the window
// is not redrawn in the middle of the user's edit.
void AdvancedPanel::PartsEdited(const NameParts& parts) {
  form_.parts = parts;
  Edited(false);
}

void AdvancedPanel::ShowForm() {
  const Loading loading(*this);
  const QString pattern = QString::fromStdU16String(form_.pattern);
  // Setting the text moves the cursor to the end and clears the undo history, so it is skipped
  // when nothing differs; otherwise typing in the middle of the pattern would throw the cursor to
  // the end.
  if (selector_->text() != pattern) selector_->setText(pattern);
  extension_->setChecked(form_.allowExtensionChanges);
  if (showParts_) {
    showParts_(form_);
    return;
  }
  QStringList pieces;
  for (const NamePart& part : form_.parts) {
    const std::u16string piece = PartPatternText(part);
    if (!piece.empty()) pieces << QString::fromStdU16String(piece);  // empty placeholders say nothing
  }
  oldParts_->setText(pieces.join(QStringLiteral("  |  ")));
  RenameCommand command;
  // Only the selector part of the command is filled; its other fields keep their defaults.
  static_cast<Selector&>(command) = form_;
  newParts_->setText(QString::fromStdU16String(DescribeCommand(command)));
  // setText leaves the cursor at the end, which would scroll a long line to its tail; position 0
  // shows its beginning.
  oldParts_->setCursorPosition(0);
  newParts_->setCursorPosition(0);
}

void AdvancedPanel::Load(const RenameTypeValues& values) {
  RenameCommand command;
  // Reads into a local command, so form_ takes over the selector only after a successful read.
  // Empty text goes to the reset as well.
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

// The form is already a complete selector, built with the rules given to the constructor, so the
// argument is not needed.
Selector AdvancedPanel::BuildSelector(const CaseRules& /*rules*/) const { return form_; }

void AdvancedPanel::TakeOver(const Selector& selector) {
  form_ = selector;
  ShowForm();
}

}  // namespace velorin
