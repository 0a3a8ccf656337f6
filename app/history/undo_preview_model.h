#pragma once
// What undo of one run would do, file by file, as the Rename History window shows it:
// the moves in the order undo would make them, each with what would become of it.
#include <QAbstractTableModel>
#include <vector>

#include "app/listview/state_icons.h"
#include "renamelist/undo_preview.h"

namespace velorin {

// What undo would do with one move, in the window's words.
QString MoveBackDisplay(MoveBackPreview outcome);

class UndoPreviewModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kFolder, kNameNow, kNameBack, kOutcome, kColumnCount };

  using QAbstractTableModel::QAbstractTableModel;

  void SetMoves(std::vector<UndoPreviewMove> moves);
  const std::vector<UndoPreviewMove>& moves() const { return moves_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::vector<UndoPreviewMove> moves_;
  StateIcons icons_;
};

}  // namespace velorin
