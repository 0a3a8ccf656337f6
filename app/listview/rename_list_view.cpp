#include "app/listview/rename_list_view.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/main/context_menus.h"
#include "app/settings/view_settings.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "renamelist/rename_list.h"

namespace velorin {

RenameListView::RenameListView(RenameList& list, const ViewSettings& settings, ContextMenus& menus, QWidget* parent)
    : QFrame(parent), list_(list), menus_(menus) {
  setObjectName(QStringLiteral("renameListView"));
  setAccessibleName(AppText(str::kRenameListName));
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  SetHelpContext(this, help::kRenameList);
  columns_.Load(settings);
}

void RenameListView::Rebuild() {
  rows_ = list_.ListedEntries();
  selected_.assign(rows_.size(), false);
  list_.Renumber(rows_);
  update();
  Q_EMIT selectionChanged();
}

void RenameListView::ApplyFolderColumnRule(std::u16string_view selectedFolder) {
  bool otherFolder = false;
  for (const auto& [key, folder] : list_.folders()) {
    if (!folder->listing.empty() && folder->path != selectedFolder) otherFolder = true;
  }
  columns_[ListColumn::Folder].shown = otherFolder;
  Rebuild();
}

std::vector<RenameFile*> RenameListView::SelectedEntries() const {
  std::vector<RenameFile*> entries;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (selected_[row]) entries.push_back(rows_[row]);
  }
  return entries;
}

void RenameListView::SelectAll() {
  selected_.assign(rows_.size(), true);
  Q_EMIT selectionChanged();
}

void RenameListView::SetColumnShown(ListColumn column, bool shown) {
  if (columns_[column].shown == shown) return;
  columns_[column].shown = shown;
  update();
}

// The rename dialogs carry these out on the selected rows.
void RenameListView::RenameSingleFile() {}
void RenameListView::RenameSelectedFiles() {}

void RenameListView::SaveSettings(ViewSettings& settings) const { columns_.Save(settings); }

void RenameListView::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint where = event->reason() == QContextMenuEvent::Keyboard ? ContextMenus::KeyboardPosition(this)
                                                                       : event->globalPos();
  menus_.filesMenu()->exec(where);
}

}  // namespace velorin
