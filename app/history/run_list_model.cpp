/*
 * Holds the history entries it is handed and turns them into table cells whenever a view asks, so
 * no formatted text is stored. SetRuns replaces the whole list and chooses between an update in
 * place and a full reset, depending on whether the run numbers still match row for row. RowOf
 * finds a run again by its number, which holds good when rows shift. The state column goes through
 * RunStateDisplay, which other code can also call for one entry.
 */
#include "app/history/run_list_model.h"

#include <QStringList>
#include <algorithm>

#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "platform/system_error_text.h"

namespace velorin {
namespace {

// The length is passed along, so the view need not end in a zero; the result owns a copy of the
// characters.
QString Q(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

QString RunNumbers(const std::vector<std::uint64_t>& ids) {
  QStringList numbers;
  for (const std::uint64_t id : ids) numbers << QString::number(id);
  return numbers.join(QStringLiteral(", "));
}

// Three folders give the first path and the number 2; the tooltip built in data() lists every
// path.
QString FoldersText(const HistoryEntry& entry) {
  if (entry.folders.empty()) return AppText(str::kNoFolder);
  if (entry.folders.size() == 1) return Q(entry.folders.front());
  return AppMessage(str::kMoreFolders, {Q(entry.folders.front()), QString::number(entry.folders.size() - 1)});
}

}  // namespace

// ShownStateOf decides the state; this only picks its words and fills in the details. An entry
// blocked by runs 7 and 9 passes "7, 9" and "2" to the message.
QString RunStateDisplay(const HistoryEntry& entry) {
  switch (ShownStateOf(entry)) {
    case ShownRunState::Done: return AppText(str::kRunDone);
    case ShownRunState::PartlyDone: return AppText(str::kRunPartlyDone);
    case ShownRunState::Undone: return AppText(str::kRunUndone);
    case ShownRunState::PartlyUndone: return AppText(str::kRunPartlyUndone);
    case ShownRunState::Blocked:
      return AppMessage(str::kRunBlocked, {RunNumbers(entry.blockedBy), QString::number(entry.blockedBy.size())});
    case ShownRunState::ReadFailed: return AppMessage(str::kRunReadFailed, {Q(SystemErrorText(entry.readError))});
    case ShownRunState::LaterVersion: return AppMessage(str::kRunLaterVersion, {QString::number(entry.newerVersion)});
    case ShownRunState::Damaged: return AppText(str::kDamaged);
  }
  // Reached only by a value without a case above, which then shows as an empty cell.
  return {};
}

void RunListModel::SetRuns(std::vector<HistoryEntry> runs) {
  // Only the numbers are compared, so a run whose state changed still counts as the same row. The
  // form with four iterators also compares the lengths, so an added or removed run leads to the
  // reset.
  const bool sameRows = std::equal(runs.begin(), runs.end(), runs_.begin(), runs_.end(),
                                   [](const HistoryEntry& a, const HistoryEntry& b) { return a.id == b.id; });
  if (!sameRows) {
    beginResetModel();
    runs_ = std::move(runs);
    endResetModel();
    return;
  }
  // The row count is unchanged here, so the indexes views hold stay valid and a plain assignment
  // is enough.
  runs_ = std::move(runs);
  // Two empty lists also compare equal, and then there is no last row to build an index from.
  if (!runs_.empty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

// The row is good only until the next SetRuns that resets.
int RunListModel::RowOf(std::uint64_t id) const {
  const auto found = std::find_if(runs_.begin(), runs_.end(), [id](const HistoryEntry& run) { return run.id == id; });
  return found == runs_.end() ? -1 : static_cast<int>(found - runs_.begin());
}

int RunListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(runs_.size());
}

int RunListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant RunListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const HistoryEntry& run = runs_[static_cast<std::size_t>(index.row())];
  if (role == Qt::TextAlignmentRole) {
    if (index.column() == kRun || index.column() == kMoves) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  }
  // Must come before the general tooltip below, which would repeat the shortened cell text.
  if (role == Qt::ToolTipRole && index.column() == kFolders) {
    QStringList folders;
    for (const std::u16string& folder : run.folders) folders << Q(folder);
    return folders.join(QLatin1Char('\n'));
  }
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  switch (index.column()) {
    case kRun: return QString::number(run.id);
    case kTime: {
      // An empty text means there is no time to show, and the cell says so in words.
      const std::string time = RunLocalTimeText(run.run.time);
      return time.empty() ? AppText(str::kTimeNotRecorded) : QString::fromStdString(time);
    }
    case kProgram: return Q(run.run.frontEnd);
    case kCommand: return run.run.command.empty() ? AppText(str::kCommandNotRecorded) : Q(run.run.command);
    case kFolders: return FoldersText(run);
    case kMoves: return QString::number(run.moves);
    case kState: return RunStateDisplay(run);
    default: return {};
  }
}

QVariant RunListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount) return {};
  // The titles follow the order of the Column enum; a column added or moved there must be matched
  // here.
  static constexpr int kTitles[kColumnCount] = {
      str::kHistoryRunColumn,     str::kHistoryTimeColumn,  str::kHistoryProgramColumn, str::kHistoryCommandColumn,
      str::kHistoryFoldersColumn, str::kHistoryMovesColumn, str::kHistoryStateColumn};
  return AppText(kTitles[section]);
}

}  // namespace velorin
