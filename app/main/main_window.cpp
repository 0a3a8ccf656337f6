/*
 * Puts the main window together and joins the commands to the panes that carry them out. The
 * constructor builds the document, the actions, the context menus and the two panes, then the menu
 * bar and the handlers of the actions. Changes to the list, the selection, the undo state and the
 * focus lead to one deferred pass that enables or disables the commands, while opening a menu runs
 * that pass at once. Placement is restored before the window is shown, and closing it gathers the
 * view settings before the closed signal is sent.
 */
#include "app/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#include "app/commandpanel/command_panel.h"
#include "app/document/rename_document.h"
#include "app/folders/folder_browser_view.h"
#include "app/help/context_help.h"
#include "app/history/rename_history_window.h"
#include "app/listview/rename_list_view.h"
#include "app/main/application.h"
#include "app/main/command_clipboard.h"
#include "app/main/context_menus.h"
#include "app/main/edit_commands.h"
#include "app/main/main_actions.h"
#include "app/main/recent_folders_menu.h"
#include "app/main/renamer_document.h"
#include "app/main/window_placement.h"
#include "app/messages/message_box.h"
#include "app/options/options_command.h"
#include "app/settings/settings_names.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "app/style/app_icon.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// True for the pane itself and for anything inside it. Either pointer may be null, as the focus
// widget is when nothing has the focus, and the answer is then false.
bool Contains(const QWidget* pane, const QWidget* widget) {
  return widget && pane && (pane == widget || pane->isAncestorOf(widget));
}

// At least 100 by 50 pixels must lie on a single screen, so that enough is left to grab. On a lone
// screen 1920 wide, a window starting at x = 1860 shares only 60 columns and fails; parts on two
// screens are not added up.
bool OnSomeScreen(const QRect& rect) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect shared = screen->availableGeometry().intersected(rect);
    if (shared.width() >= 100 && shared.height() >= 50) return true;
  }
  return false;
}

// Stops at the first entry that passes. The test is a plain function pointer, so only lambdas
// without captures fit.
bool AnyEntry(const RenameList& list, bool (*test)(const RenameFile&)) {
  for (const auto& [key, folder] : list.folders()) {
    for (const RenameFile& entry : folder->listing) {
      if (test(entry)) return true;
    }
  }
  return false;
}

}  // namespace

MainWindow::MainWindow(Application& app) : app_(app) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(AppText(str::kProgramName));
  setWindowIcon(AppIcon());
  // The document, the actions and the context menus come before the panes, whose constructors take
  // references to them.
  renameDocument_ = std::make_unique<RenameDocument>(app.listRules());
  actions_ = std::make_unique<MainActions>(this);
  menus_ = std::make_unique<ContextMenus>(*actions_, this);

  panel_ = new CommandPanel(*renameDocument_, app.options(), app.commandStore(), app.viewSettings(), *menus_);
  folders_ = new FolderBrowserView(*panel_, app.recentFolders(), *menus_);
  // The panel is made before the folder pane, so it gets a function to ask later instead of a
  // reference now.
  panel_->SetSelectedFolderSource([this] { return folders_->SelectedFolderPath(); });
  document_ = std::make_unique<RenamerDocument>(*folders_, app.recentFolders());

  splitter_ = new QSplitter(Qt::Horizontal);
  splitter_->setObjectName(QStringLiteral("mainSplitter"));
  splitter_->setAccessibleName(AppText(str::kPanesName));
  // Keeps either pane from being dragged down to nothing.
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(folders_);
  splitter_->addWidget(panel_);
  // The folder pane keeps its width when the window is resized.
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  setCentralWidget(splitter_);

  idleLabel_ = new QLabel(AppText(str::kIdleMessage));
  idleLabel_->setObjectName(QStringLiteral("idleMessage"));
  statusBar()->setObjectName(QStringLiteral("statusBar"));
  statusBar()->setAccessibleName(AppText(str::kStatusBarName));
  // Added as a normal widget, not a permanent one, so a command's prompt covers it for as long as
  // it is shown.
  statusBar()->addWidget(idleLabel_, 1);
  menuBar()->setAccessibleName(AppText(str::kMenuBarName));

  BuildMenus();
  ConnectCommands();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { TrackFocus(now); });
  connect(panel_, &CommandPanel::listChanged, this, &MainWindow::ScheduleCommandStates);
  connect(panel_, &CommandPanel::undoAvailabilityChanged, this, &MainWindow::ScheduleCommandStates);
  connect(panel_, &CommandPanel::foldersRenamed, folders_, &FolderBrowserView::RefreshSelected);
  connect(panel_->listView(), &RenameListView::selectedRowsChanged, this, &MainWindow::ScheduleCommandStates);
  for (QMenu* menu : {menus_->filesMenu(), menus_->folderMenu(), menus_->tokenMenu(), menus_->columnMenu()}) {
    // Runs directly, not scheduled: the states must be right before the menu appears, and its
    // items take them over from the actions' changed signals.
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateCommandStates);
  }
  UpdateCommandStates();
}

// The panes go first: they work on the document and the menus, which the members hold;
// the history window, which undoes through the command panel, before them.
MainWindow::~MainWindow() {
  // Deleting a null pointer is harmless, so it does not matter whether the history was ever
  // opened.
  delete historyWindow_;
  // Taking the splitter out hands its ownership over here, and deleting it deletes both panes.
  // Left to the base class, they would go only after the members they refer to.
  delete takeCentralWidget();
}

RenameListView* MainWindow::renameListView() const { return panel_->listView(); }

void MainWindow::BuildMenus() {
  const MainActions& a = *actions_;
  using C = CommandId;
  QMenu* file = menuBar()->addMenu(AppText(str::kMenuFile));
  file->setObjectName(QStringLiteral("fileMenu"));
  file->addActions({a[C::AddFiles], a[C::AddFolders]});
  file->addSeparator();
  file->addAction(a[C::ClearList]);
  file->addSeparator();
  file->addAction(a[C::AutoSelect]);
  file->addSeparator();
  file->addActions({a[C::Exclude], a[C::ExcludeMatched], a[C::ExcludeUnmatched], a[C::ExcludeUnchanged]});
  file->addSeparator();
  file->addActions({a[C::RenameSingle], a[C::Rename], a[C::UndoRename], a[C::RenameHistory]});
  file->addSeparator();
  recentMenu_ = new RecentFoldersMenu(file);
  file->addMenu(recentMenu_);
  file->addSeparator();
  file->addAction(a[C::Exit]);
  connect(file, &QMenu::aboutToShow, this, [this] {
    UpdateCommandStates();
    RebuildRecentFolders();
  });
  connect(recentMenu_, &RecentFoldersMenu::folderChosen, this, [this](int index) {
    const auto& folders = app_.recentFolders().folders();
    // The sign is checked before the cast, since a negative index would turn into a huge unsigned
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= folders.size()) return;
    // A copy, because the document works on the same recent list: a reference into it might not
    // outlast a change made while opening, and the message below still needs the path.
    const std::u16string folder = folders[static_cast<std::size_t>(index)];
    if (!document_->OpenFolder(folder)) {
      ShowMessage(this, str::kFolderNotFound, MessageIcon::Warning, MessageButtons::Ok,
                  {QString::fromUtf8(Utf16ToUtf8(folder))});
    }
  });
  // Fills the submenu once now; after that it is rebuilt each time the File menu opens.
  RebuildRecentFolders();

  QMenu* edit = menuBar()->addMenu(AppText(str::kMenuEdit));
  edit->setObjectName(QStringLiteral("editMenu"));
  edit->addActions({a[C::EditCut], a[C::EditCopy], a[C::EditPaste]});

  QMenu* view = menuBar()->addMenu(AppText(str::kMenuView));
  view->setObjectName(QStringLiteral("viewMenu"));
  view->addActions({a[C::Options], a[C::StoredCommands]});

  QMenu* command = menuBar()->addMenu(AppText(str::kMenuCommand));
  command->setObjectName(QStringLiteral("commandMenu"));
  command->addAction(a[C::Reset]);
  command->addSeparator();
  command->addAction(a[C::AddToStore]);
  command->addSeparator();
  command->addActions({a[C::CopyCommand], a[C::PasteCommand]});

  QMenu* help = menuBar()->addMenu(AppText(str::kMenuHelp));
  help->setObjectName(QStringLiteral("helpMenu"));
  help->addActions({a[C::HelpTopics], a[C::WhatsThis]});
  help->addSeparator();
  help->addAction(a[C::CheckForUpdates]);
  help->addSeparator();
  help->addAction(a[C::About]);
}

void MainWindow::ConnectCommands() {
  using C = CommandId;
  // The window is the context object of each connection, so the handlers are dropped together with
  // it.
  const auto on = [this](C id, auto handler) { connect(actions_->action(id), &QAction::triggered, this, handler); };
  RenameListView* list = panel_->listView();
  on(C::AddFiles, [this] { folders_->AddFiles(); });
  on(C::AddFolders, [this] { folders_->AddFolders(); });
  on(C::ClearList, [this] { panel_->ClearList(); });
  on(C::AutoSelect, [this] { panel_->AutoSelectFromSelection(); });
  // Works on every listed entry, where the command above starts from the selection.
  on(C::AutoSelectAll, [this] { panel_->AutoSelect(panel_->list().ListedEntries()); });
  on(C::Exclude, [this] { panel_->ExcludeSelected(); });
  on(C::ExcludeMatched, [this] { panel_->ExcludeMatched(); });
  on(C::ExcludeUnmatched, [this] { panel_->ExcludeUnmatched(); });
  on(C::ExcludeUnchanged, [this] { panel_->ExcludeUnchanged(); });
  on(C::RenameSingle, [this] { panel_->RenameSingleFile(); });
  on(C::RenameSelected, [this] { panel_->RenameSelectedFiles(); });
  on(C::Rename, [this] { panel_->RenameFiles(); });
  on(C::UndoRename, [this] { panel_->UndoRename(); });
  on(C::RenameHistory, [this] { ShowRenameHistory(); });
  // Goes through closeEvent, so leaving by the menu saves the same settings as closing the window.
  on(C::Exit, [this] { close(); });
  // The focus is looked up when the command runs, not when it is connected. Without a text field
  // there, nothing happens.
  on(C::EditCut, [] { RunEditCommand(EditCommand::Cut, QApplication::focusWidget()); });
  on(C::EditCopy, [] { RunEditCommand(EditCommand::Copy, QApplication::focusWidget()); });
  on(C::EditPaste, [] { RunEditCommand(EditCommand::Paste, QApplication::focusWidget()); });
  on(C::Options, [this] { RunOptions(this, {app_.options(), app_.recentFolders(), *panel_}); });
  on(C::StoredCommands, [this] { panel_->ShowStoredCommands(); });
  on(C::Reset, [this] { panel_->ResetCurrentType(); });
  on(C::AddToStore, [this] { panel_->AddToStore(); });
  on(C::CopyCommand, [this] { CopyCommand(this, *panel_); });
  on(C::PasteCommand, [this] { PasteCommand(this, *panel_); });
  on(C::HelpTopics, [this] { app_.ShowHelp(kDefaultHelpContext); });
  on(C::WhatsThis, [this] { app_.EnterWhatsThisMode(); });
  on(C::CheckForUpdates, [this] { app_.CheckForUpdates(); });
  on(C::About, [this] { app_.ShowAbout(this); });
  on(C::SelectAll, [list] { list->SelectAll(); });
  on(C::NextPane, [this] { SwitchPane(1); });
  on(C::PreviousPane, [this] { SwitchPane(-1); });
  // Ctrl+Z is taken here so that it never reaches a command: a text field still undoes
  // its own typing, everywhere else the key does nothing.
  on(C::EditUndo, [] {});
  on(C::Explore, [this] { folders_->Explore(); });
  on(C::ClearPart, [this] { panel_->ClearCurrentNamePart(); });
  on(C::ResetPart, [this] { panel_->ResetCurrentNamePart(); });
  on(C::ToggleFileSize, [list] { list->ToggleColumn(ListColumn::FileSize); });
  on(C::ToggleModified, [list] { list->ToggleColumn(ListColumn::Modified); });
  on(C::ToggleReadOnly, [list] { list->ToggleColumn(ListColumn::ReadOnly); });
  on(C::ToggleDateTaken, [list] { list->ToggleColumn(ListColumn::DateTaken); });
}

RenameHistoryWindow* MainWindow::historyWindow() const { return historyWindow_; }

void MainWindow::ShowRenameHistory() {
  // Made on first use and kept, so later calls bring the same window to the front.
  if (!historyWindow_) historyWindow_ = new RenameHistoryWindow(*panel_, this);
  historyWindow_->show();
  historyWindow_->raise();
  historyWindow_->activateWindow();
}

void MainWindow::RebuildRecentFolders() { recentMenu_->Rebuild(app_.recentFolders()); }

void MainWindow::ScheduleCommandStates() {
  // Several signals in one turn of the event loop lead to a single update: the first starts the
  // timer and the others return here.
  if (statesScheduled_) return;
  statesScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before the update, so that a change reported while it runs can schedule another.
    statesScheduled_ = false;
    UpdateCommandStates();
  });
}

void MainWindow::UpdateCommandStates() {
  using C = CommandId;
  const MainActions& a = *actions_;
  const RenameList& list = panel_->list();
  const bool listActive = activeView_ == ActiveView::List;
  // This test accepts any entry, so one listed file is enough, even an excluded one.
  a[C::ClearList]->setEnabled(AnyEntry(list, [](const RenameFile&) { return true; }));
  a[C::ExcludeMatched]->setEnabled(AnyEntry(list, [](const RenameFile& entry) { return entry.matched; }));
  // An entry that is already excluded does not count, as there would be nothing left to do for it.
  a[C::ExcludeUnmatched]->setEnabled(
      AnyEntry(list, [](const RenameFile& entry) { return !entry.matched && !entry.excluded; }));
  a[C::UndoRename]->setEnabled(panel_->CanUndo());
  // These follow the pane that was last active, not the focus of the moment, so opening a menu or
  // a dialog does not switch them off.
  a[C::AutoSelect]->setEnabled(listActive);
  a[C::Exclude]->setEnabled(listActive);
  a[C::SelectAll]->setEnabled(listActive);
  // With no row or with several selected, there is no single file to rename.
  a[C::RenameSingle]->setEnabled(listActive && panel_->listView()->SelectedEntries().size() == 1);
}

void MainWindow::TrackFocus(QWidget* now) {
  // Starts from the present view, so focus that goes to no pane at all leaves it unchanged.
  ActiveView view = activeView_;
  // The list is tested before the panel, so that a widget lying inside both counts as the list.
  if (Contains(panel_->listView(), now)) {
    view = ActiveView::List;
  } else if (Contains(panel_, now)) {
    view = ActiveView::Commands;
  } else if (Contains(folders_, now)) {
    view = ActiveView::Folders;
  }
  if (view == activeView_) return;
  activeView_ = view;
  ScheduleCommandStates();
}

void MainWindow::SwitchPane(int step) {
  const int count = splitter_->count();
  int current = -1;
  for (int index = 0; index < count; ++index) {
    if (Contains(splitter_->widget(index), QApplication::focusWidget())) current = index;
  }
  // Adding the count keeps the sum from going negative: with two panes, stepping back from pane 0
  // gives (0 - 1 + 2) % 2 = 1. When the focus is in neither pane, the first one gets it.
  const int next = current < 0 ? 0 : (current + step + count) % count;
  splitter_->widget(next)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::RestorePlacement(const ViewSettings& settings) {
  const WindowPlacement placement = ReadPlacement(settings);
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The fixed rectangle only serves when no primary screen is reported.
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // A place that lies on no screen any more (a screen taken away) is not used.
  setGeometry(placement.restored && OnSomeScreen(*placement.restored) ? *placement.restored
                                                                      : DefaultWindowRect(available));
  const int browserWidth = settings.Integer(names::kBrowserWidth).value_or(names::kDefaultBrowserWidth);
  // Comes after setGeometry because it uses the window's new width. A window 900 wide with a
  // browser width of 250 asks for 250 and 650; a stored width beyond the window still leaves the
  // other pane 1, not a negative size.
  splitter_->setSizes({browserWidth, std::max(1, width() - browserWidth)});
}

void MainWindow::ShowAsSaved(const ViewSettings& settings) {
  // RestorePlacement must have run before, so that a maximised window has its normal rectangle to
  // return to.
  if (ReadPlacement(settings).maximised) {
    showMaximized();
  } else {
    show();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  ViewSettings& settings = app_.viewSettings();
  const bool maximised = isMaximized();
  // A maximised, minimised or full-screen window saves the rectangle it would return to, not the
  // one it fills now. Only the maximised state is kept beside it, so a window closed while
  // minimised opens at its normal size.
  WritePlacement(settings, maximised || isMinimized() || isFullScreen() ? normalGeometry() : geometry(), maximised);
  settings.SetInteger(names::kBrowserWidth, splitter_->sizes().value(0, names::kDefaultBrowserWidth));
  // The views only put their values into the cached settings here; Application::Exit writes those
  // to the store after the event loop has ended.
  panel_->listView()->SaveSettings(settings);
  folders_->SaveSettings(settings);
  panel_->SaveOnClose();
  event->accept();
  // Sent last, because the application answers it by closing the help window and quitting.
  Q_EMIT closed();
}

}  // namespace velorin
