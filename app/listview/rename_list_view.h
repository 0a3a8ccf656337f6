#pragma once
// The rename list view below the command controls: a table over the rename list's
// listed entries with their old and new names, state icons, colours and tips. It orders
// the rows by the sort column (the order auto numbers follow), keeps the column settings,
// shows the "FilesMenu" and "RenameList" context menus and takes files dropped on it.
#include <QTableView>
#include <string>
#include <vector>

#include "app/listview/column_settings.h"

namespace velorin {

class ContextMenus;
class RenameFile;
class RenameList;
class RenameListModel;
class ViewSettings;

class RenameListView : public QTableView {
  Q_OBJECT

 public:
  RenameListView(RenameList& list, const ViewSettings& settings, ContextMenus& menus, QWidget* parent = nullptr);
  ~RenameListView() override;

  // Rows rebuilt from the list, sorted, numbered in display order, and the preview updated.
  void Rebuild();
  // The same after the list was matched again with another command, its listings as they
  // were: the rows stay where they are unless they are sorted by their new names.
  void RebuildAfterRematch();
  // Sorts the rows again by the effective sort column and numbers them; the selection
  // and the current row move with their entries.
  void Sort();
  // The new names and statuses changed (a recompute): rows sorted by new name are sorted
  // again, other rows stay.
  void PreviewChanged();
  // Removes the rows of entries that left the list (an exclude), numbers the rest and
  // applies the Folder column rule; the other rows keep their order and selection.
  void RemoveExcludedRows(std::u16string_view selectedFolder);
  // Shows the Folder column when the list holds a folder (with any entry, excluded ones
  // too) other than the one selected in the folder tree (`selectedFolder`, ending in
  // "/"), hides it otherwise, then rebuilds.
  void ApplyFolderColumnRule(std::u16string_view selectedFolder);

  std::size_t rowCount() const;
  const std::vector<RenameFile*>& rows() const;
  // The selected rows' entries, in display order.
  std::vector<RenameFile*> SelectedEntries() const;
  void SelectAll();

  bool IsColumnShown(ListColumn column) const { return columns_[column].shown; }
  void SetColumnShown(ListColumn column, bool shown);
  void ToggleColumn(ListColumn column) { SetColumnShown(column, !IsColumnShown(column)); }
  const ColumnSettings& columns() const { return columns_; }
  // The column the rows are sorted by: the sort column when shown, else Old Name.
  ListColumn EffectiveSortColumn() const;
  bool EffectiveSortAscending() const;
  // What a click on a column's header does.
  void SortByColumnClick(ListColumn column);
  // The rows are to be sorted by Date Taken once the dates still being read are in.
  bool sortWaitsForDates() const { return sortWaitsForDates_; }

  RenameListModel& listModel() const { return *model_; }

  // Puts the column settings into the view settings, as the view does when it closes.
  void SaveSettings(ViewSettings& settings) const;

 Q_SIGNALS:
  void selectedRowsChanged();
  // Backspace: the selected entries are to be excluded.
  void excludeRequested();
  // Local files dropped on the list (their full paths).
  void filesDropped(const std::vector<std::u16string>& paths);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void SortRows(std::vector<RenameFile*>& rows) const;
  void ShowRows(std::vector<RenameFile*> rows);
  // The Folder column rule without the rebuild; true when the rows' order changed with it.
  bool ShowFolderColumnByRule(std::u16string_view selectedFolder);
  void ApplyColumnVisibility();
  void UpdateSortArrow();
  void RememberWidths();
  // The width a column shows with: the user's, or the default widened to its heading.
  int WidthToShow(int column) const;
  void ShowColumnMenu(const QPoint& globalPos);
  // The rows on screen go to the model, whose dates it reads first.
  void UpdateVisibleRows();
  // Rows sorted by Date Taken while dates are still being read wait for them, with the
  // reading's progress in the column's header; then they are sorted again.
  void WaitForDatesIfNeeded();
  void SortWhenAtRest();

  RenameList& list_;
  ContextMenus& menus_;
  RenameListModel* model_ = nullptr;
  ColumnSettings columns_;
  bool sortWaitsForDates_ = false;
};

}  // namespace velorin
