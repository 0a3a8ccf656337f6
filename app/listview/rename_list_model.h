#pragma once
// The rows of the rename list view: a table model over the listed entries in display
// order. Texts are made only for the rows the view paints, so a list of 100,000 entries
// costs a vector of pointers until it is scrolled through. While the Date Taken column is
// shown, the rows' photo dates are read in the background, the rows on screen first; the
// model keeps them by entry, and results for entries no longer in its rows are dropped.
#include <QAbstractTableModel>
#include <QLocale>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/listview/column_settings.h"
#include "app/listview/photo_date_reader.h"
#include "app/listview/state_icons.h"
#include "platform/time_format.h"

namespace velorin {

class RenameFile;
class RenameList;

class RenameListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit RenameListModel(const RenameList& list, QObject* parent = nullptr);
  ~RenameListModel() override;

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

  // Whether the Date Taken column is shown: only then are photo dates read.
  void SetDatesWanted(bool wanted);
  // The rows on screen, whose dates are read before the others'.
  void SetVisibleRows(int first, int last);
  // How many rows' dates are still being read.
  std::size_t DatesMissing() const { return pending_.size(); }
  // Gives the entries that have not read their photo time the one read here, so that
  // the Taken order and <p> find it. Only while nothing else reads into the entries.
  void ApplyDates();
  // While on, the Date Taken header tells how much of the reading is done.
  void SetShowReadingProgress(bool show);
  // Reads photo times with `reader` on `threads` threads from now on (tests; 0 as the
  // program does); the rows are asked again.
  void SetPhotoTimeReader(PhotoTimeReader reader, unsigned threads = 0);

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

 Q_SIGNALS:
  // The last date missing arrived: every row's date is known.
  void datesRead();

 private:
  void ForgetDates();
  // Takes what the entries have read already and asks for the rest.
  void RequestDates();
  void RequestVisibleDates();
  void DatesArrived(std::vector<PhotoDateResult> results);
  int ReadingPercent() const;

  const RenameList& list_;
  std::vector<RenameFile*> rows_;
  int sortColumn_ = -1;
  bool sortAscending_ = true;
  StateIcons icons_;
  QLocale locale_;  // the user's, read once for the size column's grouping
  TimeLocale timeLocale_ = TimeLocale::User();

  std::unique_ptr<PhotoDateReader> reader_;
  bool datesWanted_ = false;
  bool showProgress_ = false;
  int shownPercent_ = -1;
  int firstVisible_ = 0;
  int lastVisible_ = -1;
  std::unordered_map<const RenameFile*, std::optional<FileTicks>> dates_;
  // The requests not answered yet, both ways; ids are never used twice.
  std::unordered_map<std::uint64_t, RenameFile*> pending_;
  std::unordered_map<const RenameFile*, std::uint64_t> requestOf_;
  std::uint64_t nextRequest_ = 1;
  std::size_t requested_ = 0;  // asked for since the reading was last idle
};

}  // namespace velorin
