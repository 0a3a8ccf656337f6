#include "app/foldertree/folder_tree_view.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "app/foldertree/folder_tree_model.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

FolderTreeView::FolderTreeView(FolderTreeModel& model, QWidget* parent) : QTreeView(parent), model_(model) {
  setObjectName(QStringLiteral("folderTree"));
  setAccessibleName(AppText(str::kFolderTreeName));
  setModel(&model_);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setRootIsDecorated(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAnimated(false);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setAccessibleName(AppText(str::kFolderTreeName));  // hidden, but still a control of the tree
  header()->setStretchLastSection(false);
  // Every opening reads the folder again, so the tree shows what is there now.
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    model_.SetExpanded(index, true);
    model_.Refresh(index);
  });
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { model_.SetExpanded(index, false); });
  connect(&model_, &FolderTreeModel::listingMerged, this, [this] {
    if (followSelection_ && currentIndex().isValid()) scrollTo(currentIndex());
  });
  connect(this, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { Q_EMIT folderClicked(index, ctrlClick_); });
}

bool FolderTreeView::SelectPath(std::u16string_view path) {
  const QModelIndex index = model_.IndexForPath(path, true);
  if (!index.isValid()) return false;
  for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) expand(above);
  setCurrentIndex(index);
  scrollTo(index);
  followSelection_ = true;
  return true;
}

std::u16string FolderTreeView::SelectedPath() const {
  // Taking the focus makes the first folder current without selecting it: that is not a
  // folder the user chose.
  const QModelIndex current = currentIndex();
  if (!current.isValid() || !selectionModel()->isSelected(current)) return {};
  return model_.PathOf(current);
}

void FolderTreeView::mousePressEvent(QMouseEvent* event) {
  ctrlClick_ = event->modifiers() & Qt::ControlModifier;
  followSelection_ = false;
  QTreeView::mousePressEvent(event);
}

void FolderTreeView::keyPressEvent(QKeyEvent* event) {
  followSelection_ = false;
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
    Q_EMIT folderClicked(currentIndex(), event->modifiers() & Qt::ControlModifier);
    event->accept();
    return;
  }
  QTreeView::keyPressEvent(event);
}

void FolderTreeView::wheelEvent(QWheelEvent* event) {
  followSelection_ = false;
  QTreeView::wheelEvent(event);
}

void FolderTreeView::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) {
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) setCurrentIndex(index);
  }
  // The pane shows the folder menu.
  event->ignore();
}

QItemSelectionModel::SelectionFlags FolderTreeView::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const {
  // Ctrl+click adds files to the list; in the tree it selects the folder as a plain
  // click does, never deselecting it.
  const QItemSelectionModel::SelectionFlags flags = QTreeView::selectionCommand(index, event);
  if (flags & QItemSelectionModel::Deselect) return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  return flags;
}

}  // namespace velorin
