#pragma once
// The rows of the rename list view: a table model over the listed entries in display
// order. Texts are made only for the rows the view paints, so a list of 100,000 entries
// costs a vector of pointers until it is scrolled through.
#include <QAbstractTableModel>
#include <QLocale>
#include <vector>

#include "app/listview/column_settings.h"
#include "app/listview/state_icons.h"
#include "platform/time_format.h"

namespace velorin {

class RenameFile;
class RenameList;

class RenameListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit RenameListModel(const RenameList& list, QObject* parent = nullptr);

  // New rows (a rebuild, or a new order after a sort).
  void SetRows(std::vector<RenameFile*> rows);
  // The same entries in another order (a sort): selection and current row follow them.
  void Reorder(std::vector<RenameFile*> rows);
  // The preview changed every row's new name and status, not the rows themselves.
  void PreviewChanged();
  // Removes the rows whose entries left the list (`excluded`).
  void RemoveExcludedRows();
  // The column the rows are sorted by and its direction, which that column's header
  // describes to screen readers (the arrow alone says nothing to them).
  void SetSortColumn(int column, bool ascending);

  const std::vector<RenameFile*>& rows() const { return rows_; }
  std::vector<RenameFile*>& mutableRows() { return rows_; }
  RenameFile* EntryAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The text of one cell, as shown.
  QString CellText(const RenameFile& entry, ListColumn column) const;

 private:
  const RenameList& list_;
  std::vector<RenameFile*> rows_;
  int sortColumn_ = -1;
  bool sortAscending_ = true;
  StateIcons icons_;
  QLocale locale_;  // the user's, read once for the size column's grouping
  TimeLocale timeLocale_ = TimeLocale::User();
};

}  // namespace velorin
