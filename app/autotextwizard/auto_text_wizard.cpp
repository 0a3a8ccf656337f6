/*
 * Edits an auto text as a row of items. The constructor splits the text into the strip, which from
 * then on holds the only copy of the edited items, and result() joins them again. SelectionChanged
 * replaces the property page with one that suits the item's kind; the page sends each new item
 * text back, and it is stored in the strip at once. Adding, moving and deleting also act on the
 * strip, whose arrangementChanged signal brings the buttons up to date.
 */
#include "app/autotextwizard/auto_text_wizard.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/autotextwizard/auto_number_page.h"
#include "app/autotextwizard/file_size_page.h"
#include "app/autotextwizard/file_time_page.h"
#include "app/autotextwizard/folder_name_page.h"
#include "app/autotextwizard/mp3_tag_page.h"
#include "app/autotextwizard/name_part_page.h"
#include "app/autotextwizard/plain_text_page.h"
#include "app/autotextwizard/text_item_strip.h"
#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/messages/dialog_buttons.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/auto_text_items.h"

namespace velorin {
namespace {

// The text of a new item, by the "Add Item:" entry (in AutoTextItemKind order).
const char* const kNewItemTexts[] = {"<0>", "<d>", "<s>", "<f>", "<mp3:title>", "<n:1>", ""};
// Must equal the number of texts above, since the combo box index serves both as the kind and as
// the index into that table. A new kind also needs a case in SelectionChanged.
constexpr int kItemKinds = 7;

QString KindName(const QString& text) {
  const AutoTextItem item{text.toStdU16String()};
  const std::u16string_view name = AutoTextItemKindName(item.kind());
  return QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
}

QPushButton* Button(int text, const QString& name) {
  auto* button = new QPushButton(AppText(text));
  button->setObjectName(name);
  // Otherwise Enter could press the focused one of these buttons, such as Delete, instead of the
  // dialog's default.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

AutoTextWizard::AutoTextWizard(const QString& text, const NameParts& parts, AutoTextWizardMemory& memory,
                               QWidget* parent)
    : QDialog(parent), memory_(memory) {
  setObjectName(QStringLiteral("autoTextWizard"));
  setWindowTitle(AppText(str::kWizardCaption));
  for (const NamePart& part : parts) {
    const std::u16string pattern = PartPatternText(part);
    // Parts without a pattern are left out, so positions in partTexts_ need not match those in
    // parts.
    if (!pattern.empty()) partTexts_.push_back(QString::fromStdU16String(pattern));
  }

  strip_ = new TextItemStrip(*this, true);
  strip_->setObjectName(QStringLiteral("itemStrip"));
  strip_->setAccessibleName(AppText(str::kItemStripName));
  strip_->SetItemNamer(&KindName);

  addItem_ = new QComboBox;
  addItem_->setObjectName(QStringLiteral("addItemBox"));
  addItem_->setAccessibleName(AppText(str::kAddItemName));
  for (int kind = 0; kind < kItemKinds; ++kind) {
    const std::u16string_view name = AutoTextItemKindName(static_cast<AutoTextItemKind>(kind));
    addItem_->addItem(QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())));
  }
  auto* addLabel = new QLabel(AppText(str::kAddItemLabel));
  addLabel->setBuddy(addItem_);
  add_ = Button(str::kAddItemButton, QStringLiteral("addButton"));
  moveLeft_ = Button(str::kMoveLeft, QStringLiteral("moveLeftButton"));
  moveLeft_->setAccessibleName(AppText(str::kMoveLeftName));
  moveLeft_->setToolTip(AppText(str::kMoveLeftName));
  moveRight_ = Button(str::kMoveRight, QStringLiteral("moveRightButton"));
  moveRight_->setAccessibleName(AppText(str::kMoveRightName));
  moveRight_->setToolTip(AppText(str::kMoveRightName));
  for (QPushButton* button : {moveLeft_, moveRight_}) {
    // Both move buttons get the same width, whatever their captions measure.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);
  }
  delete_ = Button(str::kDeleteItem, QStringLiteral("deleteButton"));

  auto* buttonsRow = new QHBoxLayout;
  buttonsRow->addWidget(addLabel);
  buttonsRow->addWidget(addItem_);
  buttonsRow->addWidget(add_);
  buttonsRow->addSpacing(16);
  buttonsRow->addWidget(new QLabel(AppText(str::kMoveLabel)));
  buttonsRow->addWidget(moveLeft_);
  buttonsRow->addWidget(moveRight_);
  buttonsRow->addSpacing(16);
  buttonsRow->addWidget(delete_);
  buttonsRow->addStretch(1);
  auto* itemsGroup = new QGroupBox(AppText(str::kWizardItemsGroup));
  itemsGroup->setObjectName(QStringLiteral("itemsGroup"));
  auto* itemsLayout = new QVBoxLayout(itemsGroup);
  itemsLayout->addWidget(strip_);
  itemsLayout->addLayout(buttonsRow);

  properties_ = new QGroupBox(AppText(str::kWizardPropertiesGroup));
  properties_->setObjectName(QStringLiteral("propertiesGroup"));
  properties_->setAccessibleName(AppText(str::kPropertiesName));
  auto* propertiesLayout = new QVBoxLayout(properties_);
  propertiesLayout->setContentsMargins(8, 4, 8, 4);
  // Room for the tallest page, so the dialog keeps its size from item to item.
  properties_->setMinimumSize(440, 220);

  QDialogButtonBox* buttons = NewOkCancelHelp(*this, [this] { return helpContext(); });
  buttons->setObjectName(QStringLiteral("wizardButtons"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(itemsGroup);
  layout->addWidget(properties_, 1);
  layout->addWidget(buttons);

  // Connected before the strip is filled below, so that changes it announces while being filled
  // already reach the buttons.
  connect(strip_, &TextItemStrip::arrangementChanged, this, [this] { UpdateButtons(); });
  connect(add_, &QPushButton::clicked, this, [this] { AddItem(); });
  connect(moveLeft_, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
  connect(moveRight_, &QPushButton::clicked, this, [this] { MoveSelected(1); });
  connect(delete_, &QPushButton::clicked, this, [this] { strip_->Delete(strip_->selected()); });

  QStringList items;
  for (const AutoTextItem& item : SplitAutoText(text.toStdU16String())) {
    items.push_back(QString::fromStdU16String(item.text));
  }
  // The properties group and its layout must exist by now, because SelectionChanged puts a page
  // into them.
  strip_->SetItems(items);
  addItem_->setCurrentIndex(0);
  strip_->Select(0);
  strip_->setFocus();
}

// Joined without a separator, since each item's text carries its own brackets where it has them.
QString AutoTextWizard::result() const { return strip_->texts().join(QString()); }

// With no item selected there is no page, and the wizard's general help applies.
int AutoTextWizard::helpContext() const { return page_ ? page_->helpContext() : help::kAutoTextWizard; }

void AutoTextWizard::SelectionChanged(int index) {
  if (page_) {
    page_->hide();
    // The old page may still be in the middle of sending a signal, so it is deleted later from the
    // event loop. Until then it is hidden, so it takes no room beside the new page, and page_ is
    // cleared so that nothing here uses it again.
    page_->deleteLater();
    page_ = nullptr;
  }
  if (index >= 0) {
    const QString text = strip_->text(index);
    // The kind is worked out from the text at each selection. Every kind must have a case, because
    // the lines after the switch use page_ without testing it.
    switch (AutoTextItem{text.toStdU16String()}.kind()) {
      case AutoTextItemKind::AutoNumber: page_ = new AutoNumberPage(memory_); break;
      case AutoTextItemKind::FileTime: page_ = new FileTimePage; break;
      case AutoTextItemKind::FileSize: page_ = new FileSizePage; break;
      case AutoTextItemKind::FolderName: page_ = new FolderNamePage; break;
      case AutoTextItemKind::Mp3Tag: page_ = new Mp3TagPage; break;
      case AutoTextItemKind::NamePart: page_ = new NamePartPage(partTexts_); break;
      case AutoTextItemKind::PlainText: page_ = new PlainTextPage; break;
    }
    properties_->layout()->addWidget(page_);
    // The page is filled before its signal is connected, so merely showing an item cannot change
    // it.
    page_->Read(text);
    // The selected index is looked up at each change; an index captured here would go out of date
    // once items are moved.
    connect(page_, &AutoTextPage::itemTextChanged, this,
            [this](const QString& itemText) { strip_->SetItemText(strip_->selected(), itemText); });
    page_->show();
  }
  // Comes after the swap so that helpContext() answers for the new page, or for the wizard when
  // the index is negative.
  SetHelpContext(this, helpContext());
}

// With three items, index 0 disables the left button and index 2 the right one, as 2 + 1 is not
// below 3. An index of -1 disables all three buttons.
void AutoTextWizard::UpdateButtons() {
  const int index = strip_->selected();
  delete_->setEnabled(index >= 0);
  moveLeft_->setEnabled(index > 0);
  moveRight_->setEnabled(index >= 0 && index + 1 < strip_->count());
}

void AutoTextWizard::AddItem() {
  const int kind = addItem_->currentIndex();
  // An empty selection in the combo box gives -1, which must not reach the table.
  if (kind < 0 || kind >= kItemKinds) return;
  strip_->Append(QLatin1String(kNewItemTexts[kind]));
}

void AutoTextWizard::MoveSelected(int step) {
  const int from = strip_->selected();
  // The target is not checked here; UpdateButtons keeps the button disabled at the end where the
  // step would leave the row.
  strip_->Move(from, from + step);
}

}  // namespace velorin
