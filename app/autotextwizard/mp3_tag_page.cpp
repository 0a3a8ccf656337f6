/*
 * Offers the audio tags as a one-column list and writes the chosen one into the item. Each row
 * carries its keyword as hidden data, which both directions use: Show looks for the row with the
 * item's keyword, and a change of current row writes that row's keyword. The displayed text plays
 * no part in this and can be translated freely.
 */
#include "app/autotextwizard/mp3_tag_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <array>

#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/auto_text_items.h"

namespace velorin {
namespace {

struct TagRow {
  int text;
  // Written into the item as it stands, and compared with the names in kMp3TagNames, so the
  // spelling must match theirs.
  const char* keyword;
};

// The order on screen. The first row is also the fallback when an item names no tag.
constexpr std::array kRows = {
    TagRow{str::kTagTrackNo, "trackno"},     TagRow{str::kTagTitle, "title"}, TagRow{str::kTagSubtitle, "subtitle"},
    TagRow{str::kTagArtist, "artist"},       TagRow{str::kTagAlbum, "album"}, TagRow{str::kTagComposer, "composer"},
    TagRow{str::kTagConductor, "conductor"},
};

constexpr int kColumnWidth = 146;

}  // namespace

Mp3TagPage::Mp3TagPage(QWidget* parent) : AutoTextPage(parent) {
  setObjectName(QStringLiteral("mp3TagPage"));
  tags_ = new QTreeWidget;
  tags_->setObjectName(QStringLiteral("tagList"));
  tags_->setColumnCount(1);
  tags_->setHeaderLabels({AppText(str::kMp3TagsColumn)});
  tags_->setHeaderHidden(true);
  tags_->setRootIsDecorated(false);
  tags_->setSelectionMode(QAbstractItemView::SingleSelection);
  tags_->setAccessibleName(AppText(str::kMp3TagsColumn));
  tags_->setColumnWidth(0, kColumnWidth);
  // Room for the column, the frame on both sides and 4 pixels more; the width is fixed so that the
  // note takes up the rest.
  tags_->setFixedWidth(kColumnWidth + 2 * tags_->frameWidth() + 4);
  for (const TagRow& row : kRows) {
    auto* item = new QTreeWidgetItem(tags_, {AppText(row.text)});
    item->setData(0, Qt::UserRole, QLatin1String(row.keyword));
  }
  auto* note = new QLabel(AppText(str::kTagsFromAnyAudio));
  note->setObjectName(QStringLiteral("anyAudioNote"));
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(tags_);
  layout->addWidget(note, 1);
  connect(tags_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    // The current item can be null, for instance when the list is emptied; the item's text is then
    // left alone.
    if (current) Rewrite(QStringLiteral("<mp3:%1>").arg(current->data(0, Qt::UserRole).toString()));
  });
}

int Mp3TagPage::helpContext() const { return help::kMp3TagPage; }

void Mp3TagPage::Show(const QString& itemText) {
  // The tag renaming reads; the first one when the item names none.
  const std::optional<AutoTextCommand> command = ReadAutoTextItem(itemText.toStdU16String());
  // Stays empty unless the item reads as a tag, and an empty keyword matches no row, so row 0 is
  // kept.
  QString keyword;
  if (command && command->kind == AutoTextCommandKind::Mp3Tag) {
    const std::u16string_view name = kMp3TagNames[static_cast<std::size_t>(command->tagSlot)];
    keyword = QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
  }
  int row = 0;
  for (int index = 0; index < tags_->topLevelItemCount(); ++index) {
    if (tags_->topLevelItem(index)->data(0, Qt::UserRole).toString() == keyword) row = index;
  }
  // Changing the current row goes through the handler above and rewrites the item; if the row is
  // already current, no signal comes and nothing is written.
  tags_->setCurrentItem(tags_->topLevelItem(row));
}

}  // namespace velorin
