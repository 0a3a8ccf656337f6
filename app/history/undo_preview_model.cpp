/*
 * Holds the moves that undoing one run would make and shows each as a row: folder, present name,
 * name to go back to, and outcome. SetMoves replaces the whole list, and the views then read it
 * through data(). The outcome appears twice, as a text from MoveBackDisplay and as an icon from
 * the rename list's own set.
 */
#include "app/history/undo_preview_model.h"

#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {
namespace {

QString Q(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// A value without a case here gives an empty text.
QString MoveBackDisplay(MoveBackPreview outcome) {
  switch (outcome) {
    case MoveBackPreview::MoveBack: return AppText(str::kMovesBack);
    case MoveBackPreview::NameTaken: return AppText(str::kCannotMoveBackNameTaken);
    case MoveBackPreview::FileGone: return AppText(str::kCannotMoveBackFileGone);
    case MoveBackPreview::FolderGone: return AppText(str::kCannotMoveBackFolderGone);
    case MoveBackPreview::Unsure: return AppText(str::kLeftAsItIs);
  }
  return {};
}

// Resets even when the moves are the same, so views lose their selection and current row at each
// call.
void UndoPreviewModel::SetMoves(std::vector<UndoPreviewMove> moves) {
  beginResetModel();
  moves_ = std::move(moves);
  endResetModel();
}

int UndoPreviewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(moves_.size());
}

int UndoPreviewModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant UndoPreviewModel::data(const QModelIndex& index, int role) const {
  // Keeps the access to the vector below in range, also for an index made before a shorter list
  // came in.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const UndoPreviewMove& move = moves_[static_cast<std::size_t>(index.row())];
  // What cannot move back carries the list's sign of a name in the way; the others keep
  // its room, so the texts line up.
  if (role == Qt::DecorationRole && index.column() == kOutcome) {
    // Every outcome but MoveBack shares the one icon, so only the text tells a taken name from a
    // missing file or folder.
    return move.outcome == MoveBackPreview::MoveBack ? icons_.blank() : icons_[RenameStatus::NameExists];
  }
  // The tooltip repeats the cell's text, which helps where a narrow column cuts it.
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  switch (index.column()) {
    case kFolder: return Q(move.folderPath);
    case kNameNow: return Q(move.from);
    case kNameBack: return Q(move.to);
    case kOutcome: return MoveBackDisplay(move.outcome);
    default: return {};
  }
}

QVariant UndoPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount) return {};
  // In the order of the Column enum; both must change together.
  static constexpr int kTitles[kColumnCount] = {str::kPreviewFolderColumn, str::kPreviewNowColumn,
                                                str::kPreviewBackColumn, str::kPreviewOutcomeColumn};
  return AppText(kTitles[section]);
}

}  // namespace velorin
