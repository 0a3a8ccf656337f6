/*
 * Lets the user pick a part of the old name from a strip and writes its number into the item. The
 * page is the strip's watcher, so clicks, arrow keys and Show's own Select all reach
 * SelectionChanged, which does the writing.
 */
#include "app/autotextwizard/name_part_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/autotextwizard/text_item_strip.h"
#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/auto_text_items.h"

namespace velorin {

NamePartPage::NamePartPage(const QStringList& partTexts, QWidget* parent) : AutoTextPage(parent) {
  setObjectName(QStringLiteral("namePartPage"));
  strip_ = new TextItemStrip(*this, false);
  strip_->setObjectName(QStringLiteral("namePartStrip"));
  strip_->setAccessibleName(AppText(str::kNamePartStripName));
  auto* label = new QLabel(AppText(str::kSelectNamePart));
  label->setBuddy(strip_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(strip_);
  layout->addStretch(1);
  // SetItems does not tell the watcher, so no item is written during construction.
  strip_->SetItems(partTexts);
}

int NamePartPage::helpContext() const { return help::kNamePartPage; }

void NamePartPage::Show(const QString& itemText) {
  // "<n:" and the part's number, counted from 1; the first when it does not read.
  const std::optional<AutoTextCommand> command = ReadAutoTextItem(itemText.toStdU16String());
  const int part = command && command->kind == AutoTextCommandKind::NamePart ? command->namePart : 1;
  // Part numbers count from 1 and strip indexes from 0. Select limits the index to the strip: with
  // three parts, "<n:9>" selects the third and is rewritten as "<n:3>".
  strip_->Select(part > 0 ? part - 1 : 0);
}

void NamePartPage::SelectionChanged(int index) {
  // The index is -1 when the strip has no parts; the item then keeps its text.
  if (index >= 0) Rewrite(QStringLiteral("<n:%1>").arg(index + 1));
}

}  // namespace velorin
