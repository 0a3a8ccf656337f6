#pragma once
// The rename list view below the command controls: one row per listed entry with its
// old and new name. It orders the rows (the order auto numbers follow), keeps the
// column settings and shows the "FilesMenu" context menu. The rows themselves are
// drawn here once the view is built; until then it is an empty frame.
#include <QFrame>
#include <vector>

#include "app/listview/column_settings.h"

namespace velorin {

class ContextMenus;
class RenameFile;
class RenameList;
class ViewSettings;

class RenameListView : public QFrame {
  Q_OBJECT

 public:
  RenameListView(RenameList& list, const ViewSettings& settings, ContextMenus& menus, QWidget* parent = nullptr);

  // Rows rebuilt from the list in display order, numbered, and the preview updated.
  void Rebuild();
  // Shows the Folder column when the list holds a folder other than the one selected in
  // the folder tree (`selectedFolder`, ending in "/"), then rebuilds.
  void ApplyFolderColumnRule(std::u16string_view selectedFolder);

  std::size_t rowCount() const { return rows_.size(); }
  const std::vector<RenameFile*>& rows() const { return rows_; }
  std::vector<RenameFile*> SelectedEntries() const;
  void SelectAll();

  bool IsColumnShown(ListColumn column) const { return columns_[column].shown; }
  void SetColumnShown(ListColumn column, bool shown);
  void ToggleColumn(ListColumn column) { SetColumnShown(column, !IsColumnShown(column)); }
  const ColumnSettings& columns() const { return columns_; }
  // Rename Single File and Rename (the selected files): the view's own commands.
  void RenameSingleFile();
  void RenameSelectedFiles();

  // Puts the column settings into the view settings, as the view does when it closes.
  void SaveSettings(ViewSettings& settings) const;

 Q_SIGNALS:
  void selectionChanged();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  RenameList& list_;
  ContextMenus& menus_;
  ColumnSettings columns_;
  std::vector<RenameFile*> rows_;
  std::vector<bool> selected_;
};

}  // namespace velorin
