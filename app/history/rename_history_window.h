#pragma once
// "Rename History": the runs of the history, newest first, from every front end; for the
// chosen run, file by file, what undoing it would move back and what it could not; and
// Undo, which undoes that run as `velorin-cli undo RUN` does. The window follows the
// history on disk (a watch, and a fresh read whenever it is activated); every read is
// made off the window's thread.
#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;
class QTableView;

namespace velorin {

class CommandPanel;
class HistoryReader;
class HistoryWatch;
class RunListModel;
class UndoPreviewModel;

class RenameHistoryWindow : public QDialog {
  Q_OBJECT

 public:
  // Undo goes through `panel`, so the rename list shows what came back.
  explicit RenameHistoryWindow(CommandPanel& panel, QWidget* parent = nullptr);
  ~RenameHistoryWindow() override;

  // Reads the history and the chosen run's preview again, while the window is shown.
  void Reload();
  // Whether a read asked for has not arrived yet.
  bool reading() const;
  // Chooses run `id` as a click on its row does; false when it is not listed.
  bool ChooseRun(std::uint64_t id);
  std::optional<std::uint64_t> chosenRun() const;
  // Undoes the chosen run, as the Undo button does.
  void UndoChosen();

  QTableView* runList() const { return runList_; }
  QTableView* previewList() const { return previewList_; }
  QLabel* summary() const { return summary_; }
  QPushButton* undoButton() const { return undo_; }
  const RunListModel& runs() const { return *runs_; }
  const UndoPreviewModel& preview() const { return *preview_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void RunsArrived();
  void PreviewArrived();
  void ChosenChanged();
  void ShowState();

  CommandPanel& panel_;
  HistoryWatch* watch_ = nullptr;
  HistoryReader* reader_ = nullptr;
  RunListModel* runs_ = nullptr;
  UndoPreviewModel* preview_ = nullptr;
  QTableView* runList_ = nullptr;
  QTableView* previewList_ = nullptr;
  QLabel* summary_ = nullptr;
  QPushButton* undo_ = nullptr;
  // The run chosen, kept by number across reads (rows come and go).
  std::optional<std::uint64_t> chosen_;
  // Whether the preview shown belongs to `chosen_` as it is now on disk.
  bool previewCurrent_ = false;
};

}  // namespace velorin
