/*
 * Turns a panel's current control values into a selector, and makes the grid and labels for its
 * rows.
 */
#include "app/commandpanel/rename_type_panel.h"

#include <QGridLayout>
#include <QLabel>

#include "app/commandpanel/layout_variant.h"
#include "app/strings/string_table.h"

namespace velorin {

Selector RenameTypePanel::BuildSelector(const CaseRules& rules) const {
  // Fields that the derived panel's Save leaves alone keep their defaults.
  RenameTypeValues values;
  Save(values);
  return values.SelectorFor(type(), rules);
}

QGridLayout* RenameTypePanel::MakeGrid(QWidget* panel) {
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 4, 8, 4);
  grid->setHorizontalSpacing(5);
  grid->setVerticalSpacing(6);
  // Only a minimum (90, or 120 for German): a wider label still stretches the column.
  grid->setColumnMinimumWidth(0, PanelWidths().labelColumn);
  return grid;
}

QLabel* RenameTypePanel::RowLabel(int textNumber) {
  // Has no parent until the caller adds it to a panel's layout.
  auto* label = new QLabel(AppText(textNumber));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace velorin
