/*
 * Shows the rename list's entries as table rows without owning them: rows_ holds pointers, and
 * texts, icons and colours are read from the entries when a view asks. Photo dates are slower to
 * get, so a PhotoDateReader fetches them in the background. pending_ maps a request number to its
 * entry and requestOf_ maps back; DatesArrived moves finished requests into dates_, from which
 * cells are drawn and ApplyDates fills the entries. Each change of rows has its own path: SetRows
 * resets, Reorder carries the selection along, and RemoveExcludedRows takes rows out.
 */
#include "app/listview/rename_list_model.h"

#include <QApplication>
#include <QDateTime>
#include <QPalette>
#include <algorithm>
#include <unordered_map>

#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "app/style/readable_colors.h"
#include "platform/file_time.h"
#include "renamelist/rename_list.h"

namespace velorin {
namespace {

QString FromU16(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int kTitles[kListColumnCount] = {str::kColumnOldName,       str::kColumnNewName,  str::kColumnFolder,
                                           str::kColumnSize,          str::kColumnModified, str::kColumnReadOnlyTitle,
                                           str::kColumnDateTakenTitle};
constexpr int kDateColumn = static_cast<int>(ListColumn::DateTaken);

// Picks the entries drawn in the problem colour. Unmatched entries are left out, as they have a
// colour of their own.
bool IsProblem(const RenameFile& entry) {
  return entry.matched && entry.status != RenameStatus::Ready && entry.status != RenameStatus::Unchanged &&
         entry.status != RenameStatus::Pending;
}

}  // namespace

RenameListModel::RenameListModel(const RenameList& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list), locale_(QLocale::system()) {
  // Creates the reader with its default way of reading, so reader_ is set before any other method
  // uses it.
  SetPhotoTimeReader({}, 0);
}

RenameListModel::~RenameListModel() = default;

void RenameListModel::SetRows(std::vector<RenameFile*> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  // Entries of the rows before may be gone: nothing read for them is kept.
  ForgetDates();
  // The dates are keyed by entry address, which a new entry may be given again; a kept date could
  // then show on the wrong file.
  dates_.clear();
  endResetModel();
  if (datesWanted_) RequestDates();
}

void RenameListModel::SetPhotoTimeReader(PhotoTimeReader reader, unsigned threads) {
  // Requests given to the old reader will not be answered by the new one, so they are forgotten
  // first and asked for again below. Dates already in dates_ stay.
  ForgetDates();
  reader_ = std::make_unique<PhotoDateReader>(
      *this, [this](std::vector<PhotoDateResult> results) { DatesArrived(std::move(results)); }, std::move(reader),
      threads);
  if (datesWanted_) RequestDates();
}

// Drops requests only; dates_ stays. nextRequest_ is not set back, so a batch already queued
// cannot match a newer request.
void RenameListModel::ForgetDates() {
  if (reader_) reader_->Clear();
  pending_.clear();
  requestOf_.clear();
  requested_ = 0;
}

// Dates read so far survive switching off, so switching on again asks only for those still
// missing.
void RenameListModel::SetDatesWanted(bool wanted) {
  if (wanted == datesWanted_) return;
  datesWanted_ = wanted;
  if (wanted) {
    RequestDates();
  } else {
    ForgetDates();
  }
}

void RenameListModel::RequestDates() {
  std::vector<PhotoDateRequest> requests;
  for (RenameFile* entry : rows_) {
    // Makes repeated calls harmless: an entry with a date, or with a request under way, is not
    // asked for again.
    if (dates_.contains(entry) || requestOf_.contains(entry)) continue;
    // Read already for a preview's <p> (or a folder, which has none).
    if (const auto known = entry->KnownPhotoTime()) {
      dates_.emplace(entry, *known);
      continue;
    }
    // Results carry this number rather than the pointer, so one that comes late is recognised
    // without touching an entry that may be gone.
    const std::uint64_t id = nextRequest_++;
    pending_.emplace(id, entry);
    requestOf_.emplace(entry, id);
    requests.push_back({id, entry->FullPath()});
  }
  requested_ += requests.size();
  reader_->ReadLater(std::move(requests));
  // The visible rows are now queued twice under the same numbers; the reader reads each number
  // once, whichever queue it meets first.
  RequestVisibleDates();
}

void RenameListModel::SetVisibleRows(int first, int last) {
  // Stored even while no dates are wanted, so that a later RequestDates knows which rows to put
  // first.
  firstVisible_ = first;
  lastVisible_ = last;
  if (datesWanted_) RequestVisibleDates();
}

void RenameListModel::RequestVisibleDates() {
  if (pending_.empty()) return;
  std::vector<PhotoDateRequest> requests;
  // The range from the view may reach past the rows: with 5 rows, a range of 3 to 9 asks for rows
  // 3 and 4.
  const int last = std::min(lastVisible_, static_cast<int>(rows_.size()) - 1);
  for (int row = std::max(firstVisible_, 0); row <= last; ++row) {
    RenameFile* entry = rows_[static_cast<std::size_t>(row)];
    if (const auto found = requestOf_.find(entry); found != requestOf_.end()) {
      requests.push_back({found->second, entry->FullPath()});
    }
  }
  // Replaces the earlier first requests, even with an empty list, so rows that scrolled away lose
  // their precedence.
  reader_->ReadFirst(std::move(requests));
}

void RenameListModel::DatesArrived(std::vector<PhotoDateResult> results) {
  bool stored = false;
  for (PhotoDateResult& result : results) {
    const auto found = pending_.find(result.id);
    if (found == pending_.end()) continue;  // its rows were replaced meanwhile
    // A file without a date is stored too, as an empty value; otherwise RequestDates would ask for
    // it again.
    dates_[found->second] = result.time;
    requestOf_.erase(found->second);
    pending_.erase(found);
    stored = true;
  }
  if (!stored) return;
  if (!rows_.empty()) {
    // One signal covers the whole column, since the rows of a batch are not known without a
    // search.
    Q_EMIT dataChanged(index(0, kDateColumn), index(static_cast<int>(rows_.size()) - 1, kDateColumn),
                       {Qt::DisplayRole});
  }
  // The next round of requests then counts its percentage from its own start.
  if (pending_.empty()) requested_ = 0;
  // The heading is redrawn only when the whole percent changes, not for each batch.
  if (showProgress_ && ReadingPercent() != shownPercent_) {
    shownPercent_ = ReadingPercent();
    Q_EMIT headerDataChanged(Qt::Horizontal, kDateColumn, kDateColumn);
  }
  // Sent last, when the dates, counts and heading are already up to date for whoever reacts to it.
  if (pending_.empty()) Q_EMIT datesRead();
}

// An entry that already knows its photo time keeps it, and one whose read has not arrived is left
// alone.
void RenameListModel::ApplyDates() {
  for (RenameFile* entry : rows_) {
    const auto found = dates_.find(entry);
    if (found != dates_.end() && !entry->KnownPhotoTime()) entry->SetPhotoTime(found->second);
  }
}

// With 200 requested and 50 pending this gives 75; -1 means that nothing is being read. It stays
// below 100 while a request is pending. The min keeps the unsigned subtraction from wrapping
// around.
int RenameListModel::ReadingPercent() const {
  if (pending_.empty() || requested_ == 0) return -1;
  return static_cast<int>((requested_ - std::min(pending_.size(), requested_)) * 100 / requested_);
}

void RenameListModel::SetShowReadingProgress(bool show) {
  if (show == showProgress_) return;
  showProgress_ = show;
  // Taking the present percentage at once lets the heading show it before the next batch arrives.
  shownPercent_ = show ? ReadingPercent() : -1;
  Q_EMIT headerDataChanged(Qt::Horizontal, kDateColumn, kDateColumn);
}

// Puts the rows in a new order while selection and current row stay with their entries. Persistent
// indexes are translated from old row to entry to new row.
void RenameListModel::Reorder(std::vector<RenameFile*> rows) {
  // Must come before the persistent indexes are listed: views and selection models may create
  // theirs in answer to this signal.
  Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Only the persistent indexes (selection ranges, the current row) are looked up, so a
  // sort of 100,000 rows does not hash every row.
  const QModelIndexList before = persistentIndexList();
  std::vector<const RenameFile*> entries;
  entries.reserve(static_cast<std::size_t>(before.size()));
  std::unordered_map<const RenameFile*, int> newRow;
  for (const QModelIndex& old : before) {
    entries.push_back(EntryAt(old.row()));
    // -1 stands for "not in the new rows". Several indexes can lie in one row, and emplace then
    // keeps the first record.
    newRow.emplace(entries.back(), -1);
  }
  for (std::size_t row = 0; row < rows.size() && !newRow.empty(); ++row) {
    if (const auto found = newRow.find(rows[row]); found != newRow.end()) found->second = static_cast<int>(row);
  }
  // The entries were looked up above because EntryAt reads rows_; from here on it holds the new
  // order, which index() below checks against.
  rows_ = std::move(rows);
  QModelIndexList after;
  after.reserve(before.size());
  for (qsizetype i = 0; i < before.size(); ++i) {
    const int row = newRow[entries[static_cast<std::size_t>(i)]];
    // An entry missing from the new rows gets an invalid index, which drops it from the selection.
    after << (row >= 0 ? index(row, before[i].column()) : QModelIndex());
  }
  changePersistentIndexList(before, after);
  Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void RenameListModel::PreviewChanged() {
  // Without rows there is no last row to build an index from.
  if (rows_.empty()) return;
  const int last = static_cast<int>(rows_.size()) - 1;
  // Names and icons live in the first two columns; a status's colour and tip in all.
  Q_EMIT dataChanged(
      index(0, 0), index(last, static_cast<int>(ListColumn::NewName)),
      {Qt::DisplayRole, Qt::DecorationRole, Qt::ForegroundRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
  // The texts of these columns do not come from the preview, so DisplayRole is left out.
  Q_EMIT dataChanged(index(0, static_cast<int>(ListColumn::Folder)), index(last, kListColumnCount - 1),
                     {Qt::ForegroundRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

// Takes out the rows flagged as excluded and leaves the others selected and in place. The entries
// must still exist during the call, as their flags are read here.
void RenameListModel::RemoveExcludedRows() {
  // Runs of rows are removed from the bottom up, so the rows above keep their numbers.
  int row = static_cast<int>(rows_.size());
  while (row > 0) {
    if (!rows_[static_cast<std::size_t>(row - 1)]->excluded) {
      --row;
      continue;
    }
    const int last = row - 1;
    int first = last;
    while (first > 0 && rows_[static_cast<std::size_t>(first - 1)]->excluded) --first;
    // Neighbouring rows go in one step: if rows 1, 2 and 5 are excluded, row 5 is removed first,
    // then 1 to 2 together. The erase must stand between the begin and end calls, so views never
    // see a row count that differs from what was announced.
    beginRemoveRows({}, first, last);
    rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
    endRemoveRows();
    row = first;
  }
  // Dates still being read for rows that left are not waited for.
  const bool waited = !pending_.empty();
  // Both maps lose the request together. Its result may still arrive, and DatesArrived skips it
  // because the number is no longer pending.
  std::erase_if(pending_, [this](const auto& request) {
    if (!request.second->excluded) return false;
    requestOf_.erase(request.second);
    return true;
  });
  // If the last awaited dates belonged to removed rows, no result will bring this signal, so it is
  // sent here.
  if (waited && pending_.empty()) Q_EMIT datesRead();
}

// Gives null for a row out of range, including the -1 of an invalid index; data() relies on this.
RenameFile* RenameListModel::EntryAt(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < rows_.size() ? rows_[static_cast<std::size_t>(row)] : nullptr;
}

int RenameListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RenameListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kListColumnCount; }

QString RenameListModel::CellText(const RenameFile& entry, ListColumn column) const {
  switch (column) {
    case ListColumn::OldName: return FromU16(entry.name);
    case ListColumn::NewName:
      // Entries whose data is missing show no new name: it would be a guess.
      if (!entry.matched || entry.status == RenameStatus::MissingTag ||
          entry.status == RenameStatus::MissingPhotoTime) {
        return {};
      }
      return FromU16(entry.newName);
    case ListColumn::Folder: return FromU16(entry.folder->path);
    case ListColumn::FileSize:
      // Folders show an empty cell rather than a size of 0.
      return entry.isFolder ? QString() : locale_.toString(static_cast<qulonglong>(entry.size()));
    case ListColumn::Modified: {
      const FileTicks modified = entry.modified();
      const auto local = ToLocalTime(modified);
      // No text for a time of zero, one that cannot be converted, or a year before 1900.
      if (modified == 0 || !local || local->year < 1900) return {};
      return FromU16(FormatLocalTime(u"%c", *local, timeLocale_));
    }
    case ListColumn::ReadOnly: return entry.readOnly() ? AppText(str::kReadOnlyMark) : QString();
    case ListColumn::DateTaken: {
      const auto found = dates_.find(&entry);
      // A date of zeros is a date field without a date: it shows nothing.
      if (found == dates_.end() || !found->second || *found->second == 0) return {};
      const auto local = ToLocalTime(*found->second);
      if (!local) return {};
      const QDateTime taken(QDate(local->year, local->month, local->day),
                            QTime(local->hour, local->minute, local->second));
      return locale_.toString(taken, QLocale::ShortFormat);
    }
  }
  return {};
}

QVariant RenameListModel::data(const QModelIndex& index, int role) const {
  const RenameFile* entry = EntryAt(index.row());
  if (!entry || index.column() < 0 || index.column() >= kListColumnCount) return {};
  const auto column = static_cast<ListColumn>(index.column());
  switch (role) {
    case Qt::DisplayRole: return CellText(*entry, column);
    case Qt::DecorationRole:
      if (column != ListColumn::OldName) return {};
      // An unmatched entry gets the blank icon whatever its status says.
      return entry->matched ? icons_[entry->status] : icons_.blank();
    case Qt::ForegroundRole: {
      const QPalette palette = QApplication::palette();
      if (!entry->matched) return UnmatchedTextColor(palette);
      if (IsProblem(*entry)) return ProblemTextColor(palette);
      // An empty value leaves the choice of colour to the view.
      return {};
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {  // a screen reader hears what the colour shows
      const std::u16string tip = list_.DescribeStatus(*entry);
      return tip.empty() ? QVariant() : QVariant(FromU16(tip));
    }
    case Qt::TextAlignmentRole:
      return column == ListColumn::FileSize ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                            : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
  }
}

QVariant RenameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kListColumnCount) return {};
  if (role == Qt::DisplayRole) {
    // The percentage takes the title's place only while a read is under way; at -1 the usual title
    // returns.
    if (section == kDateColumn && showProgress_ && shownPercent_ >= 0) {
      return AppText(str::kColumnDateTakenReading).arg(shownPercent_);
    }
    return AppText(kTitles[section]);
  }
  if (role == Qt::AccessibleDescriptionRole) {
    // Only the sorted column has a description, which tells the direction in words.
    if (section != sortColumn_) return {};
    return AppText(sortAscending_ ? str::kSortedAscending : str::kSortedDescending);
  }
  if (role == Qt::TextAlignmentRole) {
    return section == static_cast<int>(ListColumn::FileSize) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                             : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  }
  return {};
}

void RenameListModel::SetSortColumn(int column, bool ascending) {
  if (column == sortColumn_ && ascending == sortAscending_) return;
  const int before = sortColumn_;
  sortColumn_ = column;
  sortAscending_ = ascending;
  // The old and new columns both need redrawing, and the signal takes one range: from 2 to 5 it
  // covers 2 through 5. A negative old column means none was sorted, so only the new one is
  // covered.
  const int first = before < 0 ? column : std::min(before, column);
  Q_EMIT headerDataChanged(Qt::Horizontal, first, std::max(before, column));
}

Qt::ItemFlags RenameListModel::flags(const QModelIndex& index) const {
  // Only the invalid index, the list as a whole, accepts drops; a row never does.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace velorin
