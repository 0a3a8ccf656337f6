/*
 * Lists the recorded runs above a preview of what undoing the chosen one would do, and starts the
 * undo. Data arrives in steps: Reload asks for the runs, RunsArrived fills the list and settles
 * the choice, ChosenChanged asks for that run's preview, and PreviewArrived fills the lower table.
 * ShowState sets the button and the summary along the way. The choice is kept as a run's id, not
 * its row, so it survives a new list, and previewCurrent_ tells whether the latest preview asked
 * for has come.
 */
#include "app/history/rename_history_window.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "app/commandpanel/command_panel.h"
#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/history/history_reader.h"
#include "app/history/history_watch.h"
#include "app/history/run_list_model.h"
#include "app/history/undo_preview_model.h"
#include "app/messages/dialog_buttons.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "renamelist/run_history.h"

namespace velorin {
namespace {

// The view does not own the model, which keeps its own parent. setModel gives the view a new
// selection model, so connections to that one must be made after this returns.
QTableView* NewTable(QAbstractItemModel* model, const QString& objectName, int accessibleName) {
  auto* table = new QTableView;
  table->setObjectName(objectName);
  table->setAccessibleName(AppText(accessibleName));
  table->setModel(model);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setShowGrid(false);
  table->setWordWrap(false);
  table->verticalHeader()->hide();
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setHighlightSections(false);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

// A button's accessible name is its text without the mnemonic.
QPushButton* NewButton(int text, const QString& objectName) {
  auto* button = new QPushButton(AppText(text));
  button->setObjectName(objectName);
  button->setAccessibleName(button->text().remove(QLatin1Char('&')));
  return button;
}

}  // namespace

// The panel is kept by reference and must outlive the window. No read is started here; the first
// one comes when the window is shown.
RenameHistoryWindow::RenameHistoryWindow(CommandPanel& panel, QWidget* parent)
    : QDialog(parent, Qt::Window), panel_(panel) {
  setObjectName(QStringLiteral("renameHistoryWindow"));
  setWindowTitle(AppText(str::kHistoryTitle));
  SetHelpContext(this, help::kRenameHistoryWindow);

  watch_ = new HistoryWatch(RunHistory::OfUser(), this);
  reader_ = new HistoryReader(RunHistory::OfUser(), this);
  runs_ = new RunListModel(this);
  preview_ = new UndoPreviewModel(this);

  runList_ = NewTable(runs_, QStringLiteral("runList"), str::kHistoryRunsName);
  // The short columns fit their texts (a history is at most a few dozen runs); the
  // command and folders share what is left with the state.
  QHeaderView* header = runList_->horizontalHeader();
  for (const int column : {RunListModel::kRun, RunListModel::kTime, RunListModel::kProgram, RunListModel::kMoves}) {
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  header->resizeSection(RunListModel::kCommand, 200);
  header->resizeSection(RunListModel::kFolders, 200);
  previewList_ = NewTable(preview_, QStringLiteral("undoPreview"), str::kHistoryPreviewName);
  previewList_->horizontalHeader()->resizeSection(UndoPreviewModel::kFolder, 300);
  previewList_->horizontalHeader()->resizeSection(UndoPreviewModel::kNameNow, 180);
  previewList_->horizontalHeader()->resizeSection(UndoPreviewModel::kNameBack, 180);

  summary_ = new QLabel;
  summary_->setObjectName(QStringLiteral("runSummary"));
  summary_->setWordWrap(true);
  summary_->setTextFormat(Qt::PlainText);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* lower = new QWidget;
  auto* lowerLayout = new QVBoxLayout(lower);
  lowerLayout->setContentsMargins(0, 0, 0, 0);
  lowerLayout->addWidget(summary_);
  lowerLayout->addWidget(previewList_, 1);
  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(runList_);
  splitter->addWidget(lower);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);

  undo_ = NewButton(str::kHistoryUndoButton, QStringLiteral("undoButton"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help);
  UseTableTexts(*buttons);
  buttons->button(QDialogButtonBox::Close)->setText(AppText(str::kHistoryCloseButton));
  for (const auto which : {QDialogButtonBox::Close, QDialogButtonBox::Help}) {
    QPushButton* button = buttons->button(which);
    button->setAccessibleName(button->text().remove(QLatin1Char('&')));
  }
  auto* row = new QHBoxLayout;
  row->addWidget(undo_);
  row->addStretch(1);
  row->addWidget(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(row);
  resize(1040, 560);

  connect(watch_, &HistoryWatch::changed, this, &RenameHistoryWindow::Reload);
  connect(reader_, &HistoryReader::runsRead, this, &RenameHistoryWindow::RunsArrived);
  connect(reader_, &HistoryReader::previewRead, this, &RenameHistoryWindow::PreviewArrived);
  connect(runList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &RenameHistoryWindow::ChosenChanged);
  connect(undo_, &QPushButton::clicked, this, &RenameHistoryWindow::UndoChosen);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [] { RequestHelp(help::kRenameHistoryWindow); });
  runList_->setFocus();
  ShowState();
}

RenameHistoryWindow::~RenameHistoryWindow() = default;

bool RenameHistoryWindow::event(QEvent* event) {
  // Files may have moved since the last look without the history changing (a file gone
  // changes the preview), so coming back to the window reads again.
  if (event->type() == QEvent::WindowActivate) {
    // Check renews the watches and the stamp. If it finds a change, its signal has already called
    // Reload, and the second Reload starts a newer read; the reader then drops the older answer.
    watch_->Check();
    Reload();
  }
  return QDialog::event(event);
}

void RenameHistoryWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  watch_->Check();
  Reload();
}

void RenameHistoryWindow::Reload() {
  if (!isVisible()) return;  // a closed window reads again when it is shown
  // The preview may be out of date from here on. Its rows stay on view, and ShowState leaves the
  // summary of a listed run alone until the new preview has come.
  previewCurrent_ = false;
  reader_->ReadRuns();
  ShowState();
}

bool RenameHistoryWindow::reading() const { return reader_->reading(); }

std::optional<std::uint64_t> RenameHistoryWindow::chosenRun() const { return chosen_; }

// Moving to another row makes the selection model signal, which runs ChosenChanged and so reads
// the preview. An id that is not listed changes nothing.
bool RenameHistoryWindow::ChooseRun(std::uint64_t id) {
  const int row = runs_->RowOf(id);
  if (row < 0) return false;
  runList_->selectionModel()->setCurrentIndex(runs_->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  return true;
}

// Finds the chosen run again by its id: with run 7 chosen in row 0 and a new list of 9, 7, 5, it
// is selected in row 1. If it is gone, the first run is taken; if the list is empty, ChosenChanged
// clears the choice.
void RenameHistoryWindow::RunsArrived() {
  const std::optional<std::uint64_t> chosen = chosen_;
  {
    // Rows put back by the reset are not the user's choice.
    const QSignalBlocker quiet(runList_->selectionModel());
    runs_->SetRuns(reader_->runs());
  }
  const int row = chosen ? runs_->RowOf(*chosen) : -1;
  if (row >= 0) {
    // Kept quiet because ChosenChanged is called below, and a signal here could ask for the same
    // preview twice.
    const QSignalBlocker quiet(runList_->selectionModel());
    runList_->selectionModel()->setCurrentIndex(runs_->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  if (row < 0 && runs_->rowCount() > 0) {
    ChooseRun(runs_->runs().front().id);  // the newest run, whose preview follows
    // The selection signal has run ChosenChanged by now, so it is not called again.
    return;
  }
  ChosenChanged();
}

void RenameHistoryWindow::ChosenChanged() {
  const QModelIndex current = runList_->selectionModel()->currentIndex();
  const bool listed = current.isValid() && current.row() < runs_->rowCount();
  const std::optional<std::uint64_t> chosen =
      listed ? std::optional(runs_->runs()[static_cast<std::size_t>(current.row())].id) : std::nullopt;
  // Rows of one run must not stay under another. When the same run is read again they stay until
  // the new ones arrive, so the table is not emptied in between.
  if (chosen != chosen_) preview_->SetMoves({});
  chosen_ = chosen;
  previewCurrent_ = false;
  if (listed) reader_->ReadPreview(*chosen_, runs_->runs()[static_cast<std::size_t>(current.row())].path);
  ShowState();
}

void RenameHistoryWindow::PreviewArrived() {
  // The reader drops answers to older requests, but losing the choice makes no new request. A
  // preview still on its way for the run chosen before is stopped here.
  if (!chosen_ || reader_->previewRun() != *chosen_) return;
  preview_->SetMoves(reader_->preview().moves);
  previewCurrent_ = true;
  ShowState();
}

// The button depends on the run list alone and the summary on the preview too, so the button is
// set before the preview arrives.
void RenameHistoryWindow::ShowState() {
  const int row = chosen_ ? runs_->RowOf(*chosen_) : -1;
  if (row < 0) {
    undo_->setEnabled(false);
    // An empty list means an empty history only once the reads are over; until then the text stays
    // blank.
    summary_->setText(runs_->rowCount() == 0 && !reader_->reading() ? AppText(str::kNoRenamesInHistory) : QString());
    return;
  }
  const HistoryEntry& run = runs_->runs()[static_cast<std::size_t>(row)];
  // Undo stays available where it would refuse with a reason (a later run, a journal
  // that cannot be read): the refusal says what to do.
  const UndoRefusal refusal = ChooseRunToUndo(runs_->runs(), run.id).refusal;
  undo_->setEnabled(refusal != UndoRefusal::AlreadyUndone && refusal != UndoRefusal::NothingToUndo);
  if (!previewCurrent_) return;
  const UndoPreview& preview = reader_->preview();
  const QString id = QString::number(run.id);
  QString text = RunStateDisplay(run);
  // A preview that is not readable matches neither branch and keeps the run's state text from
  // above.
  if (preview.readable && preview.moves.empty()) {
    text = AppMessage(str::kRunNothingToUndo, {id});
  } else if (preview.readable) {
    const auto back = std::count_if(preview.moves.begin(), preview.moves.end(), [](const UndoPreviewMove& move) {
      return move.outcome == MoveBackPreview::MoveBack;
    });
    // Gives the number of files that would move back and the number in the preview: 5 moves, 3 of
    // them with the outcome MoveBack, pass 3 and 5.
    text = AppMessage(str::kPreviewSummary, {id, QString::number(back), QString::number(preview.moves.size())});
    // The counts alone would not tell that the run is blocked, so its state goes in front of them.
    if (ShownStateOf(run) == ShownRunState::Blocked) text = RunStateDisplay(run) + QStringLiteral(". ") + text;
  }
  summary_->setText(text);
}

void RenameHistoryWindow::UndoChosen() {
  if (!chosen_ || !undo_->isEnabled()) return;
  panel_.UndoRename(*chosen_, this);
  // The outcome of the undo is not looked at here; the list and the preview are read again in
  // either case.
  watch_->Check();
  Reload();
}

}  // namespace velorin
