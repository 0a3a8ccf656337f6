/*
 * Builds the controls once, in the constructor, and afterwards reacts only to changes of width. No
 * signal is connected here: the accessors in the header hand the widgets to the owner, which wires
 * them. One index links the rename-type box, the stacked panels and all_, so a type chosen in the
 * box can be used directly to show a page or fetch its panel.
 */
#include "app/commandpanel/command_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/commandpanel/advanced_panel.h"
#include "app/commandpanel/auto_text_panel.h"
#include "app/commandpanel/change_number_panel.h"
#include "app/commandpanel/change_text_panel.h"
#include "app/commandpanel/control_ids.h"
#include "app/commandpanel/layout_variant.h"
#include "app/commandpanel/named_combo_box.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {
namespace {

// The button has no parent yet; it gets one when the layout it is added to belongs to a widget.
// The width is only a minimum, so a longer text can still widen the button.
QPushButton* Button(int textNumber, int id, const QString& name) {
  auto* button = new QPushButton(AppText(textNumber));
  control::SetUp(button, id, name);
  button->setMinimumWidth(PanelWidths().button);
  return button;
}

}  // namespace

CommandControls::CommandControls(const CaseRules& rules, QWidget* parent) : QWidget(parent), widths_(PanelWidths()) {
  setObjectName(QStringLiteral("commandControls"));
  setAccessibleName(AppText(str::kCommandControlsName));

  auto* commands = new QGroupBox(AppText(str::kCommandsGroup));
  commands->setObjectName(QStringLiteral("commandsGroup"));
  commandBox_ = new NamedComboBox(AppText(str::kCommandBoxName));
  control::SetUp(commandBox_, control::kCommandBox, QStringLiteral("commandBox"));
  // With this policy the width hint comes from the minimum contents length of 12 characters, not
  // from the longest item, so a long command name does not widen the whole pane.
  commandBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  commandBox_->setMinimumContentsLength(12);
  commandBox_->setMaxVisibleItems(12);
  stored_ = new QRadioButton(AppText(str::kStoredRadio));
  control::SetUp(stored_, control::kStored, QStringLiteral("storedRadio"));
  recent_ = new QRadioButton(AppText(str::kRecentRadio));
  control::SetUp(recent_, control::kRecent, QStringLiteral("recentRadio"));
  // Checked by the program, never by a click alone.
  stored_->setAutoExclusive(false);
  // With auto-exclusion off, checking one button does not clear the other, and clicking a checked
  // button unchecks it. CommandPanel::RefillCommandBox() therefore sets both states from the
  // commands type after each click.
  recent_->setAutoExclusive(false);
  stored_->setMinimumWidth(widths_.radio);
  recent_->setMinimumWidth(widths_.radio);
  auto* radios = new QVBoxLayout;
  radios->setSpacing(2);
  radios->addWidget(stored_);
  radios->addWidget(recent_);
  auto* commandsLayout = new QHBoxLayout(commands);
  commandsLayout->setContentsMargins(10, 4, 10, 4);
  commandsLayout->addWidget(commandBox_, 1, Qt::AlignVCenter);
  commandsLayout->addSpacing(8);
  commandsLayout->addLayout(radios);

  auto* renameCommand = new QGroupBox(AppText(str::kRenameCommandGroup));
  renameCommand->setObjectName(QStringLiteral("renameCommandGroup"));
  auto* typeLabel = new QLabel(AppText(str::kRenameTypeLabel));
  typeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  typeLabel->setMinimumWidth(widths_.labelColumn - 10);
  typeBox_ = new NamedComboBox(AppText(str::kRenameTypeName));
  control::SetUp(typeBox_, control::kRenameType, QStringLiteral("renameTypeBox"));
  typeBox_->setMinimumWidth(140);
  // The buddy gets the focus when a shortcut key in the label's text is pressed.
  typeLabel->setBuddy(typeBox_);
  addToStore_ = Button(str::kAddToStoreButton, control::kAddToStore, QStringLiteral("addToStoreButton"));
  rename_ = Button(str::kRenameFilesButton, control::kRenameFiles, QStringLiteral("renameFilesButton"));
  auto* typeRow = new QHBoxLayout;
  typeRow->setSpacing(5);
  typeRow->addWidget(typeLabel);
  typeRow->addWidget(typeBox_);
  typeRow->addStretch(1);
  typeRow->addWidget(addToStore_);
  typeRow->addWidget(rename_);

  changeText_ = new ChangeTextPanel;
  changeNumber_ = new ChangeNumberPanel;
  autoText_ = new AutoTextPanel;
  advanced_ = new AdvancedPanel(rules);
  // The order must be that of the RenameType values, because panel() indexes this array with a
  // type cast to int and does not check the range.
  all_ = {changeText_, changeNumber_, autoText_, advanced_};
  panels_ = new QStackedWidget;
  panels_->setObjectName(QStringLiteral("renameTypePanels"));
  const int names[] = {str::kTypeChangeText, str::kTypeChangeNumber, str::kTypeAutoText, str::kTypeAdvanced};
  // Page, box item and array element are filled in one pass and share an index: item 2 is the Auto
  // Text name, and page 2 is autoText_. A new type needs an entry in both arrays and a higher
  // count here.
  for (int type = 0; type < 4; ++type) {
    panels_->addWidget(all_[static_cast<std::size_t>(type)]);
    typeBox_->addItem(AppText(names[type]));
  }
  auto* renameLayout = new QVBoxLayout(renameCommand);
  renameLayout->setContentsMargins(10, 4, 10, 4);
  renameLayout->setSpacing(4);
  renameLayout->addLayout(typeRow);
  renameLayout->addWidget(panels_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(5);
  layout->addWidget(commands);
  layout->addWidget(renameCommand);
}

// The button gives way when the pane gets narrow. The limit itself still shows it: with
// addToStoreFrom at 400, a width of 400 shows the button and 399 hides it.
void CommandControls::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  addToStore_->setVisible(event->size().width() >= widths_.addToStoreFrom);
}

}  // namespace velorin
