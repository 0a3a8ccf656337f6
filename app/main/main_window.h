#pragma once
// The main window: the folder tree on the left and the command panel (the command
// controls over the rename list) on the right of a splitter, the main menu, and a
// status bar that shows "For Help, press F1" or the prompt of the highlighted command.
// Every command reaches the pane that carries it out from here.
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "app/main/command_ids.h"

class QLabel;
class QSplitter;

namespace velorin {

class RenameDocument;

class Application;
class CommandPanel;
class ContextMenus;
class FolderBrowserView;
class MainActions;
class RecentFoldersMenu;
class RenameHistoryWindow;
class RenameListView;
class RenamerDocument;
class ViewSettings;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The pane that last had the keyboard focus: the "list" commands work only while it
  // is the rename list.
  enum class ActiveView { None, Folders, Commands, List };

  explicit MainWindow(Application& app);
  ~MainWindow() override;

  // Before the window is shown: its saved place (or the default one) and the folder
  // pane's saved width.
  void RestorePlacement(const ViewSettings& settings);
  // Shows the window maximised when it was closed maximised, else normally.
  void ShowAsSaved(const ViewSettings& settings);
  // Enables each command by its rule now; changes of state ask for this once the
  // program is idle again.
  void UpdateCommandStates();
  void RebuildRecentFolders();

  FolderBrowserView* folderBrowser() const { return folders_; }
  CommandPanel* commandPanel() const { return panel_; }
  RenameListView* renameListView() const;
  QSplitter* splitter() const { return splitter_; }
  QLabel* idleLabel() const { return idleLabel_; }
  MainActions& actions() const { return *actions_; }
  ContextMenus& contextMenus() const { return *menus_; }
  RenamerDocument& document() const { return *document_; }
  RecentFoldersMenu* recentFoldersMenu() const { return recentMenu_; }
  ActiveView activeView() const { return activeView_; }
  // "Rename History": shows the one history window (made on first use) and brings it up.
  void ShowRenameHistory();
  // The history window once it was shown; null before.
  RenameHistoryWindow* historyWindow() const;

 Q_SIGNALS:
  // The window has closed and saved what it keeps; the program ends.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void ConnectCommands();
  void ScheduleCommandStates();
  void TrackFocus(QWidget* now);
  void SwitchPane(int step);

  Application& app_;
  // The list and its command, which the panes work on; made before them.
  std::unique_ptr<RenameDocument> renameDocument_;
  std::unique_ptr<MainActions> actions_;
  std::unique_ptr<ContextMenus> menus_;
  QSplitter* splitter_ = nullptr;
  FolderBrowserView* folders_ = nullptr;
  CommandPanel* panel_ = nullptr;
  QLabel* idleLabel_ = nullptr;
  RecentFoldersMenu* recentMenu_ = nullptr;
  QPointer<RenameHistoryWindow> historyWindow_;
  std::unique_ptr<RenamerDocument> document_;
  ActiveView activeView_ = ActiveView::None;
  bool statesScheduled_ = false;
};

}  // namespace velorin
