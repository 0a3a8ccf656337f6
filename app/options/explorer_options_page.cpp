/*
 * Shows a mode number and an icon flag as three check boxes and turns the boxes back into those
 * values. SetValues loads the boxes, mode() and icon() read them, and EnableClicked keeps the two
 * lower boxes in step with the first in between.
 */
#include "app/options/explorer_options_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

ExplorerOptionsPage::ExplorerOptionsPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("explorerPage"));
  SetHelpContext(this, help::kExplorerOptionsPage);
  auto* group = new QGroupBox(AppText(str::kExplorerMenuGroup));
  enable_ = new QCheckBox(AppText(str::kEnableExplorerMenu));
  enable_->setObjectName(QStringLiteral("enableExplorerMenu"));
  submenu_ = new QCheckBox(AppText(str::kCommandsInSubmenu));
  submenu_->setObjectName(QStringLiteral("commandsInSubmenu"));
  icon_ = new QCheckBox(AppText(str::kIconOnMenu));
  icon_->setObjectName(QStringLiteral("iconOnMenu"));
  auto* boxes = new QVBoxLayout(group);
  boxes->addWidget(enable_);
  boxes->addWidget(submenu_);
  boxes->addWidget(icon_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addStretch(1);
  // clicked, unlike toggled, stays silent on setChecked, so EnableClicked does not interfere while
  // SetValues loads the boxes.
  connect(enable_, &QCheckBox::clicked, this, &ExplorerOptionsPage::EnableClicked);
}

void ExplorerOptionsPage::SetValues(std::int32_t mode, bool icon) {
  // Any mode but 0 counts as enabled, so a 3 shows no submenu and reads back as 1. With mode 0 the
  // icon flag is dropped too, and icon() then returns false.
  const bool enabled = mode != 0;
  enable_->setChecked(enabled);
  submenu_->setChecked(enabled && mode == 2);
  icon_->setChecked(enabled && icon);
  submenu_->setEnabled(enabled);
  icon_->setEnabled(enabled);
}

// Checking the box again does not bring back the earlier choice: mode 1 without the icon, switched
// off and on, becomes mode 2 with the icon.
void ExplorerOptionsPage::EnableClicked(bool checked) {
  for (QCheckBox* box : {submenu_, icon_}) {
    box->setEnabled(checked);
    box->setChecked(checked);
  }
}

std::int32_t ExplorerOptionsPage::mode() const {
  if (!enable_->isChecked()) return 0;
  return submenu_->isChecked() ? 2 : 1;
}

bool ExplorerOptionsPage::icon() const { return icon_->isChecked(); }

}  // namespace velorin
