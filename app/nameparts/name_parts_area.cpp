/*
 * Puts the name parts window beside its two line labels and links it with the Advanced panel in
 * both directions. Parts of a selector form come in through the callback given to the panel in
 * Install; edits go back through PartsChanged, which hands over the window's whole set of parts.
 */
#include "app/nameparts/name_parts_area.h"

#include <QGridLayout>
#include <QLabel>

#include "app/commandpanel/advanced_panel.h"
#include "app/commandpanel/layout_variant.h"
#include "app/nameparts/name_part_item.h"
#include "app/nameparts/name_parts_window.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {
namespace {

// The label has no parent until the grid's addWidget gives it one.
QLabel* LineLabel(int text, QWidget* buddy) {
  auto* label = new QLabel(AppText(text));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

NamePartsArea::NamePartsArea(AdvancedPanel& panel) : panel_(panel) {
  setObjectName(QStringLiteral("namePartsArea"));
  // `panel_` is bound by now, so the window can already ask its observer for PartsFont.
  window_ = new NamePartsWindow(*this);
  // The labels stand level with the boxes' two lines.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(5);
  grid->setVerticalSpacing(0);
  grid->setColumnMinimumWidth(0, PanelWidths().labelColumn);
  // 30 - 8 gives rows of 22 pixels, starting 5 pixels down.
  const int lineHeight = NamePartItem::kSecondLineY - NamePartItem::kFirstLineY;
  grid->setRowMinimumHeight(0, NamePartItem::kFirstLineY - 3);
  grid->addWidget(LineLabel(str::kOldNameLabel, window_), 1, 0);
  grid->addWidget(LineLabel(str::kNewNameLabel, window_), 2, 0);
  grid->setRowMinimumHeight(1, lineHeight);
  grid->setRowMinimumHeight(2, lineHeight);
  // Spare height goes to this empty row, which keeps the label rows from spreading away from the
  // boxes' lines.
  grid->setRowStretch(3, 1);
  grid->addWidget(window_, 0, 1, 4, 1);
  grid->setColumnStretch(1, 1);
  setFocusProxy(window_);
}

NamePartsArea* NamePartsArea::Install(AdvancedPanel& panel, QMenu* partMenu, AutoTextWizardMemory& memory) {
  auto* area = new NamePartsArea(panel);
  area->window_->SetPartMenu(partMenu);
  area->window_->SetWizardMemory(memory);
  NamePartsWindow* window = area->window_;
  // The callback holds a plain pointer, valid only while the area, the window's parent, lives.
  panel.InstallNamePartsWindow(area, [window](const Selector& form) { window->SetParts(form.parts); });
  return area;
}

void NamePartsArea::PartsChanged() { panel_.PartsEdited(window_->parts()); }

QFont NamePartsArea::PartsFont() const { return panel_.font(); }

}  // namespace velorin
