#include "app/listview/rename_list_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <atomic>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/listview/rename_list_delegate.h"
#include "app/listview/rename_list_model.h"
#include "app/listview/uri_list.h"
#include "app/main/context_menus.h"
#include "app/settings/view_settings.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "renamelist/display_order.h"
#include "renamelist/parallel_runs.h"
#include "renamelist/rename_list.h"

namespace velorin {
namespace {

const QString kUriListType = QStringLiteral("text/uri-list");

}  // namespace

RenameListView::RenameListView(RenameList& list, const ViewSettings& settings, ContextMenus& menus, QWidget* parent)
    : QTableView(parent), list_(list), menus_(menus) {
  setObjectName(QStringLiteral("renameListView"));
  setAccessibleName(AppText(str::kRenameListName));
  SetHelpContext(this, help::kRenameList);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);

  model_ = new RenameListModel(list_, this);
  setModel(model_);
  setItemDelegate(new RenameListDelegate(*this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideRight);
  setIconSize(QSize(16, 16));
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Rows of one fixed height: the view never measures 100,000 rows.
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height() + 4, 18));
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setSortIndicatorShown(true);
  horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  horizontalHeader()->setMinimumSectionSize(40);
  horizontalHeader()->setAccessibleName(AppText(str::kListHeadingsName));
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(false);
  setDragDropMode(QAbstractItemView::DropOnly);

  columns_.Load(settings);
  for (int column = 0; column < kListColumnCount; ++column) setColumnWidth(column, WidthToShow(column));
  ApplyColumnVisibility();
  UpdateSortArrow();

  connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { SortByColumnClick(static_cast<ListColumn>(section)); });
  connect(horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowColumnMenu(horizontalHeader()->mapToGlobal(at)); });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Q_EMIT selectedRowsChanged(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateVisibleRows(); });
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { UpdateVisibleRows(); });
  connect(model_, &RenameListModel::datesRead, this, [this] {
    // Queued: the dates may come while another part of the window is busy with the list.
    if (sortWaitsForDates_) QTimer::singleShot(0, this, [this] { SortWhenAtRest(); });
  });
}

RenameListView::~RenameListView() = default;

std::size_t RenameListView::rowCount() const { return model_->rows().size(); }

const std::vector<RenameFile*>& RenameListView::rows() const { return model_->rows(); }

ListColumn RenameListView::EffectiveSortColumn() const {
  const auto column = static_cast<ListColumn>(columns_.sortColumn);
  return columns_[column].shown ? column : ListColumn::OldName;
}

bool RenameListView::EffectiveSortAscending() const {
  // The default column sorts with its initial direction, ascending.
  return columns_[static_cast<ListColumn>(columns_.sortColumn)].shown ? columns_.sortAscending : true;
}

void RenameListView::SortRows(std::vector<RenameFile*>& rows) const {
  SortDisplayOrder(rows, static_cast<SortColumn>(EffectiveSortColumn()), EffectiveSortAscending(),
                   list_.rules().caseRules);
}

void RenameListView::ShowRows(std::vector<RenameFile*> rows) {
  // Numbers follow the display order; the preview they end in fills the new names.
  list_.Renumber(rows);
  model_->SetRows(std::move(rows));
  UpdateVisibleRows();
  WaitForDatesIfNeeded();
  Q_EMIT selectedRowsChanged();
}

void RenameListView::Rebuild() {
  std::vector<RenameFile*> rows = list_.ListedEntries();
  // Shown sizes, times or read-only marks: every row examined at once, not one statx
  // per row as it is painted.
  const auto shown = [&](ListColumn column) { return columns_[column].shown; };
  if (shown(ListColumn::FileSize) || shown(ListColumn::Modified) || shown(ListColumn::ReadOnly)) ExamineRows(rows);
  // Sorting by new names needs them first, made in the list's order.
  if (EffectiveSortColumn() == ListColumn::NewName) list_.Renumber(rows);
  SortRows(rows);
  ShowRows(std::move(rows));
}

void RenameListView::RebuildAfterRematch() {
  // Both looks read every entry of a large folder: threads share them out.
  const unsigned threads = list_.rules().threads;
  std::atomic<std::size_t> listed{0};
  for (const auto& [key, folder] : list_.folders()) {
    const std::vector<RenameFile>& listing = folder->listing;
    ForEachRun(listing.size(), kEntriesPerRun, threads, [&](std::size_t begin, std::size_t end) {
      std::size_t count = 0;
      for (std::size_t i = begin; i < end; ++i) count += !listing[i].excluded;
      listed.fetch_add(count, std::memory_order_relaxed);
    });
  }
  const std::vector<RenameFile*>& shown = model_->rows();
  std::atomic<bool> shownExcluded{false};
  // Rows shown are listed entries, so the same count means the same entries.
  if (shown.size() == listed.load(std::memory_order_relaxed)) {
    ForEachRun(shown.size(), kEntriesPerRun, threads, [&](std::size_t begin, std::size_t end) {
      if (std::any_of(shown.begin() + static_cast<std::ptrdiff_t>(begin),
                      shown.begin() + static_cast<std::ptrdiff_t>(end),
                      [](const RenameFile* entry) { return entry->excluded; })) {
        shownExcluded.store(true, std::memory_order_relaxed);
      }
    });
  }
  if (shown.size() != listed.load(std::memory_order_relaxed) || shownExcluded.load(std::memory_order_relaxed)) {
    Rebuild();
    return;
  }
  // The same rows: only their numbers, names and statuses change, so the selection, the
  // current row and the scroll position stay.
  list_.Renumber(shown);
  PreviewChanged();
}

void RenameListView::Sort() {
  if (EffectiveSortColumn() == ListColumn::DateTaken) {
    if (model_->DatesMissing() > 0) {
      // Half the dates would be half a sort: the rows keep their order (numbered as they
      // stand, after an exclude too) and wait for the rest, while the window lives.
      list_.Renumber(model_->rows());
      model_->PreviewChanged();
      WaitForDatesIfNeeded();
      return;
    }
    model_->ApplyDates();
  }
  std::vector<RenameFile*> rows = model_->rows();
  SortRows(rows);
  list_.Renumber(rows);
  model_->Reorder(std::move(rows));
  WaitForDatesIfNeeded();
}

void RenameListView::WaitForDatesIfNeeded() {
  sortWaitsForDates_ = EffectiveSortColumn() == ListColumn::DateTaken && model_->DatesMissing() > 0;
  model_->SetShowReadingProgress(sortWaitsForDates_);
}

void RenameListView::SortWhenAtRest() {
  if (!sortWaitsForDates_) return;
  // A preview holds the list's painting and a rename or an add shows a modal dialog:
  // the rows and numbers are theirs until they end.
  if (!updatesEnabled() || QApplication::activeModalWidget()) {
    QTimer::singleShot(100, this, [this] { SortWhenAtRest(); });
    return;
  }
  Sort();
}

void RenameListView::UpdateVisibleRows() {
  if (isColumnHidden(static_cast<int>(ListColumn::DateTaken)) || model_->rows().empty()) return;
  const int first = std::max(rowAt(0), 0);
  const int bottom = rowAt(viewport()->height() - 1);
  model_->SetVisibleRows(first, bottom >= 0 ? bottom : static_cast<int>(model_->rows().size()) - 1);
}

void RenameListView::PreviewChanged() {
  // Rows sorted by their new names are sorted again, or the arrow would tell a lie.
  if (EffectiveSortColumn() == ListColumn::NewName) {
    Sort();
  } else {
    model_->PreviewChanged();
  }
}

void RenameListView::RemoveExcludedRows(std::u16string_view selectedFolder) {
  // A removed current row hands over to the next row that stays, else the last one
  // above it, as a file manager does after a delete.
  const std::vector<RenameFile*>& shown = model_->rows();
  const RenameFile* current = model_->EntryAt(currentIndex().row());
  if (current && current->excluded) {
    const auto at = std::find(shown.begin(), shown.end(), current);
    const auto below = std::find_if(at, shown.end(), [](const RenameFile* entry) { return !entry->excluded; });
    const auto above = std::find_if(std::make_reverse_iterator(at), shown.rend(),
                                    [](const RenameFile* entry) { return !entry->excluded; });
    current = below != shown.end() ? *below : above != shown.rend() ? *above : nullptr;
  } else {
    current = nullptr;  // Qt keeps a current row that stays
  }
  model_->RemoveExcludedRows();
  if (current) {
    const auto row = std::find(model_->rows().begin(), model_->rows().end(), current) - model_->rows().begin();
    selectionModel()->setCurrentIndex(model_->index(static_cast<int>(row), 0), QItemSelectionModel::NoUpdate);
  }
  if (ShowFolderColumnByRule(selectedFolder)) {
    Sort();
  } else {
    list_.Renumber(model_->rows());
    PreviewChanged();
  }
  Q_EMIT selectedRowsChanged();
}

bool RenameListView::ShowFolderColumnByRule(std::u16string_view selectedFolder) {
  bool otherFolder = false;
  for (const auto& [key, folder] : list_.folders()) {
    if (!folder->listing.empty() && folder->path != selectedFolder) otherFolder = true;
  }
  const ListColumn sortColumn = EffectiveSortColumn();
  const bool ascending = EffectiveSortAscending();
  RememberWidths();
  columns_[ListColumn::Folder].shown = otherFolder;
  ApplyColumnVisibility();
  UpdateSortArrow();
  return EffectiveSortColumn() != sortColumn || EffectiveSortAscending() != ascending;
}

void RenameListView::ApplyFolderColumnRule(std::u16string_view selectedFolder) {
  ShowFolderColumnByRule(selectedFolder);
  Rebuild();
}

std::vector<RenameFile*> RenameListView::SelectedEntries() const {
  QModelIndexList selected = selectionModel()->selectedRows();
  std::sort(selected.begin(), selected.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  std::vector<RenameFile*> entries;
  entries.reserve(static_cast<std::size_t>(selected.size()));
  for (const QModelIndex& index : selected) {
    if (RenameFile* entry = model_->EntryAt(index.row())) entries.push_back(entry);
  }
  return entries;
}

void RenameListView::SelectAll() { QTableView::selectAll(); }

void RenameListView::SetColumnShown(ListColumn column, bool shown) {
  if (columns_[column].shown == shown) return;
  RememberWidths();
  const bool wasSortColumn = EffectiveSortColumn() == column;
  columns_[column].shown = shown;
  ApplyColumnVisibility();
  // Hiding the column the rows are sorted by sorts them by the default column; showing
  // a column leaves the order alone.
  if (!shown && wasSortColumn) Sort();
  UpdateSortArrow();
}

void RenameListView::SortByColumnClick(ListColumn column) {
  if (column == EffectiveSortColumn()) {
    columns_.sortAscending = !EffectiveSortAscending();
  } else {
    columns_.sortAscending = true;  // every column's first direction
  }
  columns_.sortColumn = static_cast<int>(column);
  Sort();
  UpdateSortArrow();
}

void RenameListView::ApplyColumnVisibility() {
  for (int column = 0; column < kListColumnCount; ++column) {
    const ColumnState& state = columns_.columns[static_cast<std::size_t>(column)];
    const bool hidden = !state.shown && column > static_cast<int>(ListColumn::NewName);
    if (horizontalHeader()->isSectionHidden(column) == hidden) continue;
    setColumnHidden(column, hidden);
    if (!hidden) setColumnWidth(column, WidthToShow(column));
    // A column of sizes, times or read-only marks comes into view: its rows at once.
    const auto shown = static_cast<ListColumn>(column);
    if (!hidden && (shown == ListColumn::FileSize || shown == ListColumn::Modified || shown == ListColumn::ReadOnly)) {
      ExamineEntries(model_->rows());
    }
  }
  model_->SetDatesWanted(columns_[ListColumn::DateTaken].shown);
  UpdateVisibleRows();
}

void RenameListView::UpdateSortArrow() {
  // Qt's header draws the arrow of Qt::AscendingOrder pointing down; ascending rows show
  // the up arrow here, as the list always has.
  horizontalHeader()->setSortIndicator(static_cast<int>(EffectiveSortColumn()),
                                       EffectiveSortAscending() ? Qt::DescendingOrder : Qt::AscendingOrder);
  // Screen readers are told the rows' order, not Qt's name for the arrow drawn.
  model_->SetSortColumn(static_cast<int>(EffectiveSortColumn()), EffectiveSortAscending());
}

void RenameListView::RememberWidths() {
  for (int column = 0; column < kListColumnCount; ++column) {
    if (isColumnHidden(column)) continue;
    ColumnState& state = columns_.columns[static_cast<std::size_t>(column)];
    state.widthChosen = state.widthChosen || columnWidth(column) != state.width;
    state.width = columnWidth(column);
  }
}

int RenameListView::WidthToShow(int column) const {
  const ColumnState& state = columns_.columns[static_cast<std::size_t>(column)];
  // A default width never cuts its heading: "Schreibschutz" is wider than "Read-Only".
  return state.widthChosen ? state.width : std::max(state.width, horizontalHeader()->sectionSizeHint(column));
}

void RenameListView::SaveSettings(ViewSettings& settings) const {
  ColumnSettings saved = columns_;
  for (int column = 0; column < kListColumnCount; ++column) {
    if (!isColumnHidden(column)) saved.columns[static_cast<std::size_t>(column)].width = columnWidth(column);
  }
  saved.Save(settings);
}

void RenameListView::ShowColumnMenu(const QPoint& globalPos) { menus_.columnMenu()->exec(globalPos); }

void RenameListView::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint where =
      event->reason() == QContextMenuEvent::Keyboard ? ContextMenus::KeyboardPosition(this) : event->globalPos();
  menus_.filesMenu()->exec(where);
}

void RenameListView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
    Q_EMIT excludeRequested();
    return;
  }
  QTableView::keyPressEvent(event);
}

void RenameListView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  viewport()->update();  // the selection's colour follows the focus
}

void RenameListView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  viewport()->update();
}

void RenameListView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  // The cells draw no focus frame of their own: one frame round the whole current row
  // shows a keyboard user where Ctrl+arrows have moved. Dotted in the text colour: the
  // styles' own focus frames are too faint to see on a selected row.
  const QModelIndex current = currentIndex();
  if (!hasFocus() || !current.isValid() || isRowHidden(current.row())) return;
  const int row = current.row();
  const QRect frame(-horizontalOffset(), rowViewportPosition(row), horizontalHeader()->length(), rowHeight(row));
  const bool selected = selectionModel()->isRowSelected(row, current.parent());
  QPen pen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
  pen.setDashPattern({1.0, 1.0});
  QPainter painter(viewport());
  painter.setPen(pen);
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

void RenameListView::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData()->hasFormat(kUriListType)) return event->ignore();
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void RenameListView::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasFormat(kUriListType)) return event->ignore();
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void RenameListView::dropEvent(QDropEvent* event) {
  std::vector<std::u16string> paths = LocalPathsOfUriList(event->mimeData()->data(kUriListType));
  if (paths.empty()) return event->ignore();  // a drop without local paths
  event->setDropAction(Qt::MoveAction);
  event->accept();
  Q_EMIT filesDropped(paths);
}

}  // namespace velorin
