#pragma once
// The runs of the history as the Rename History window lists them, newest first: the
// columns `velorin-cli history` prints.
#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "renamelist/run_history.h"

namespace velorin {

// A run's state in the window's words.
QString RunStateDisplay(const HistoryEntry& entry);

class RunListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kRun, kTime, kProgram, kCommand, kFolders, kMoves, kState, kColumnCount };

  using QAbstractTableModel::QAbstractTableModel;

  // The same runs in the same order are updated in place, so the selection and the
  // scroll position stay; any other change resets the rows.
  void SetRuns(std::vector<HistoryEntry> runs);
  const std::vector<HistoryEntry>& runs() const { return runs_; }
  // The row of run `id`, or -1.
  int RowOf(std::uint64_t id) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::vector<HistoryEntry> runs_;
};

}  // namespace velorin
