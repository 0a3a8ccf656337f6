// The main menu and the window's keys: texts, keys and prompts of the commands, the
// enabling rules, Edit on text fields only, F6, Ctrl+Z, the recent folders, the
// context menus and context help.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

#include "app/commandpanel/command_panel.h"
#include "app/folders/folder_browser_view.h"
#include "app/help/context_help.h"
#include "app/help/help_window.h"
#include "app/listview/rename_list_model.h"
#include "app/listview/rename_list_view.h"
#include "app/main/context_menus.h"
#include "app/main/main_actions.h"
#include "app/main/recent_folders_menu.h"
#include "app/strings/string_ids.h"
#include "app/tests/app_test_support.h"
#include "engine/command_text.h"
#include "renamelist/run_history.h"

namespace velorin::testing {
namespace {

// The lookup goes through the window's own actions, so a test holds the same QAction object that
// the menus list and the shortcuts fire.
QAction* Command(MainWindow& window, CommandId id) { return window.actions().action(id); }

// The text is parsed first and reaches the panel only if it reads as a rename command. QVERIFY
// returns from this helper alone, so a text that does not parse marks the test failed while the
// calling test goes on.
void Apply(CommandPanel& panel, const char16_t* commandText) {
  RenameCommand command;
  QVERIFY(ReadCommandText(commandText, command));
  panel.ApplyCommand(command);
}

// A text field in the command panel's area, standing in for the rename types' fields.
QLineEdit* AddTextField(MainWindow& window) {
  // The controls area is the parent and deletes the field with itself, so no test has to. A child
  // added to a parent that is already visible stays hidden until show(), and a hidden field could
  // not take the focus the tests give it.
  auto* edit = new QLineEdit(window.commandPanel()->controlsArea());
  edit->setAccessibleName(QStringLiteral("test field"));
  edit->show();
  return edit;
}

}  // namespace

// ProgramTest supplies the home, the program and the window, and this class decides what the home
// holds. Most tests reach a command through Command(), change focus, list or history, and then
// look at the action, the list view or the status bar. Checks with QTRY_ wait for effects that
// arrive through the event loop; plain ones expect the effect to be there when the call returns.
class MenuTest : public ProgramTest {
  Q_OBJECT

  void PrepareHome(const TestHome& home) override {
    // These three files are the list each test begins with, hence the row counts of 3 below. Two
    // names end in .jpg and one in .txt, so a selector on '.jpg' leaves both matched and unmatched
    // entries.
    for (const char* name : {"IMG_1.jpg", "IMG_2.jpg", "notes.txt"}) {
      home.File(QStringLiteral("Documents/") + QLatin1String(name));
    }
  }

  // A rename in the history with a move to give back, as another front end left it.
  void RecordRunToUndo() {
    // The history is opened by its path under the test's home, apart from the window's own
    // objects, so the window can learn of the run only from the disk. undoFollowsTheHistoryOnDisk
    // takes the run away again by removing the "history" folder below this path.
    const RunHistory history(home().path(QStringLiteral("state/velorin")).toStdString());
    // The plan has one move, from "a" to "b" in /elsewhere/. It is only written to the journal
    // here; no file of that name has to exist.
    const std::vector<PlannedMove> plan{{u"/elsewhere/", u"a", u"b"}};
    int error = 0;
    std::string path;
    std::optional<StartedRun> run = history.StartRun(RunInfo{u"velorin-cli", u"cmd", 1}, plan, error, path);
    QVERIFY(run);
    // Index 0 is the plan's single move, and its result has to be recorded before the journal is
    // finished. A default MoveResult is enough to leave something to undo, which the enabling
    // tests rely on.
    run->journal.Record(0, MoveResult());
    QCOMPARE(run->journal.Finish(), 0);
  }

 private Q_SLOTS:
  // Each row holds what one action must say: its text with the mnemonic, its shortcuts, and the
  // status bar prompt. An empty string is a demand too: no key, or no prompt. The id is stored as
  // an int and cast back to CommandId in the test.
  void commandsHaveTheirTextsKeysAndPrompts_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("prompt");
    const auto row = [](CommandId id, const char* text, const char* keys, const char* prompt) {
      // The row is named by the command's number, which keeps names distinct even where texts are
      // alike, and tells which command failed.
      QTest::addRow("%d", static_cast<int>(id))
          << static_cast<int>(id) << QString::fromUtf8(text) << QString::fromUtf8(keys) << QString::fromUtf8(prompt);
    };
    using C = CommandId;
    row(C::AddFiles, "Add Files to Rename List...", "F2", "Bring up Add Files panel");
    row(C::AddFolders, "Add Folders to Rename List...", "F3", "Bring up Add Folders panel");
    row(C::ClearList, "Clear List", "Esc", "Clear the files list");
    row(C::AutoSelect, "Auto &Select", "", "Set the selector using the selected files");
    row(C::Exclude, "&Exclude", "", "Exclude the selected files");
    row(C::ExcludeMatched, "Exclude Matched", "", "Excludes files matched by the selector");
    row(C::ExcludeUnmatched, "Exclude Un&matched", "", "Exclude files not matched by the selector");
    row(C::ExcludeUnchanged, "Exclude Un&changed", "",
        "Exclude all files that would not be changed by the current rename command");
    row(C::RenameSingle, "&Rename Single File...", "", "Rename a single file");
    row(C::Rename, "Rename", "F5", "Rename all the files in the list");
    row(C::UndoRename, "&Undo Rename", "", "Undo the last rename operation");
    row(C::RenameHistory, "Rename &History...", "Ctrl+H", "Show the renames of the history and undo one of them");
    row(C::Exit, "E&xit", "", "Quit the application");
    // Where a command has two shortcuts their order counts: the first is the one the menu item
    // reports, as the "Ctrl+X" expected for Cut in the accessibility test shows.
    row(C::EditCut, "Cu&t", "Ctrl+X, Shift+Del", "Cut the selected text and put it on the Clipboard");
    row(C::EditCopy, "&Copy", "Ctrl+C, Ctrl+Ins", "Copy the selected text and put it on the Clipboard");
    row(C::EditPaste, "&Paste", "Ctrl+V, Shift+Ins", "Insert Clipboard contents");
    row(C::Options, "&Options...", "", "Bring up the Options panel");
    row(C::StoredCommands, "&Stored Commands...", "F10", "Bring up the Stored Commands panel");
    row(C::Reset, "&Reset", "", "Reset the current rename command");
    row(C::AddToStore, "&Add To Store...", "F9", "Add the current rename command to the stored commands");
    row(C::CopyCommand, "&Copy Command", "Ctrl+Shift+C", "Copy the current rename command to the clipboard as text");
    row(C::PasteCommand, "&Paste Command", "Ctrl+Shift+V",
        "Paste the command on the clipboard to replace the current rename command");
    row(C::HelpTopics, "&Help Topics", "", "List help topics");
    row(C::WhatsThis, "What's This?", "Shift+F1", "Display help for clicked on buttons, menus and windows");
    row(C::CheckForUpdates, "Chec&k for Updates", "", "");
    row(C::About, "&About Velorin...", "", "Display program information, version number and copyright");
    // The commands from here to the end of the table have a key but no item in the menu bar, so
    // menusHoldTheirCommandsInOrder does not mention them. Select All is still offered by the
    // context menu of the files.
    row(C::SelectAll, "Select All", "Ctrl+A", "Select all files in the list");
    row(C::NextPane, "Next Pane", "F6", "Switch to the next window pane");
    row(C::PreviousPane, "Previous Pane", "Shift+F6", "Switch back to the previous window pane");
    row(C::EditUndo, "Undo", "Ctrl+Z", "");
  }

  void commandsHaveTheirTextsKeysAndPrompts() {
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, prompt);
    QAction* action = Command(window(), static_cast<CommandId>(id));
    // Checked before the first use, so an id without an action fails its row instead of crashing
    // the whole run.
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QStringList shortcuts;
    // toString() gives the portable form by default, so "Ctrl+H" is expected on every platform and
    // in every language. An action without shortcuts joins to an empty string, which is what its
    // row holds.
    for (const QKeySequence& key : action->shortcuts()) shortcuts.push_back(key.toString());
    QCOMPARE(shortcuts.join(QStringLiteral(", ")), keys);
    QCOMPARE(action->statusTip(), prompt);
  }

  // Each menu is flattened to one string, its title, a colon and its items joined by '|', with "-"
  // for a separator; the Edit menu becomes "&Edit: Cu&t|&Copy|&Paste". Comparing whole strings
  // checks order, grouping and mnemonics at once, so a command added or moved needs its change
  // here. A submenu such as Recent Folders counts as one item by its own title.
  void menusHoldTheirCommandsInOrder() {
    QStringList menus;
    for (QAction* top : window().menuBar()->actions()) {
      QStringList items;
      for (QAction* item : top->menu()->actions()) items.push_back(item->isSeparator() ? "-" : item->text());
      menus.push_back(top->text() + ": " + items.join('|'));
    }
    QCOMPARE(menus, (QStringList{
                        "&File: Add Files to Rename List...|Add Folders to Rename List...|-|Clear List|-|"
                        "Auto &Select|-|&Exclude|Exclude Matched|Exclude Un&matched|Exclude Un&changed|-|"
                        "&Rename Single File...|Rename|&Undo Rename|Rename &History...|-|Recent &Folders|-|E&xit",
                        "&Edit: Cu&t|&Copy|&Paste",
                        "&View: &Options...|&Stored Commands...",
                        "&Command: &Reset|-|&Add To Store...|-|&Copy Command|"
                        "&Paste Command",
                        "&Help: &Help Topics|What's This?|-|Chec&k for Updates|-|&About Velorin...",
                    }));
  }

  // A screen reader takes an item's name from its text and its key from the action's
  // shortcut, so the text carries no "\t<key>" of its own.
  void menuItemsAreNamedByTheirLabelAndTellTheirKey_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    using C = CommandId;
    QTest::newRow("Rename") << static_cast<int>(C::Rename) << "Rename"
                            << "F5";
    QTest::newRow("Add Files") << static_cast<int>(C::AddFiles) << "Add Files to Rename List..."
                               << "F2";
    QTest::newRow("Clear List") << static_cast<int>(C::ClearList) << "Clear List"
                                << "Esc";
    // The name loses the mnemonic mark, "Cu&t" being read as "Cut", and of the two shortcuts the
    // first is told. A shortcut wins over the mnemonic: the key is "Ctrl+X" and not "Alt+T".
    QTest::newRow("Cut") << static_cast<int>(C::EditCut) << "Cut"
                         << "Ctrl+X";
    QTest::newRow("Paste Command") << static_cast<int>(C::PasteCommand) << "Paste Command"
                                   << "Ctrl+Shift+V";
    QTest::newRow("What's This") << static_cast<int>(C::WhatsThis) << "What's This?"
                                 << "Shift+F1";
    // Exclude has no shortcut, so the key told is the one made from the mnemonic in "&Exclude".
    QTest::newRow("Exclude, by its mnemonic") << static_cast<int>(C::Exclude) << "Exclude"
                                              << "Alt+E";
  }

  void menuItemsAreNamedByTheirLabelAndTellTheirKey() {
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QAction* action = Command(window(), static_cast<CommandId>(id));
    // Stays null until a menu is found that holds the action, which lets the check after the loop
    // tell a command missing from the menu bar from one with a wrong name.
    QAccessibleInterface* item = nullptr;
    for (QAction* top : window().menuBar()->actions()) {
      // The interface belongs to Qt's accessibility cache and must not be deleted here.
      QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(top->menu());
      QVERIFY(menu);
      // The accessible children of a menu follow its actions one for one, separators included, so
      // the action's index serves as the child's index. indexOf() gives -1 for a menu without the
      // action, and that menu is passed over.
      const int index = static_cast<int>(top->menu()->actions().indexOf(action));
      if (index >= 0) item = menu->child(index);
    }
    QVERIFY2(item, "not in the main menu");
    QCOMPARE(item->text(QAccessible::Name), name);
    QCOMPARE(item->text(QAccessible::Accelerator), key);
  }

  void noActionTextHoldsATab() {
    // The recent folders menu is filled on demand, so it is brought up to date before the search.
    // findChildren() looks through all levels below the window, which takes in actions that no
    // menu of the menu bar shows.
    window().RebuildRecentFolders();
    for (const QAction* action : window().findChildren<QAction*>()) {
      QVERIFY2(!action->text().contains(QLatin1Char('\t')), qPrintable(action->text()));
    }
  }

  // Each row sets up one state and lists the rule-bound commands that must be enabled in it; the
  // ones not listed must be disabled. The names stand in the order of the rules table in the test,
  // because the two are compared as joined strings.
  void enablingRules_data() {
    QTest::addColumn<QString>("command");  // applied command text, empty: the first run's
    QTest::addColumn<bool>("emptyList");
    QTest::addColumn<bool>("undo");
    QTest::addColumn<QString>("focus");    // "list", "folders" or "panel"
    QTest::addColumn<QString>("enabled");  // the enabled ones among the rule-bound commands
    QTest::newRow("empty list") << "" << true << false << "folders"
                                << "";
    // With the command the window starts with, all three files are matched, so Exclude Unmatched
    // has nothing to work on and stays off.
    QTest::newRow("every entry matched") << "" << false << false << "folders"
                                         << "clear matched";
    QTest::newRow("some unmatched") << "'' E '.jpg' {*}" << false << false << "panel"
                                    << "clear matched unmatched";
    QTest::newRow("none matched") << "'' E '' {'zzz'} {*}" << false << false << "folders"
                                  << "clear unmatched";
    // The list is emptied as well, so Undo Rename is seen to depend on the history alone and not
    // on entries in the list.
    QTest::newRow("undo journal") << "" << true << true << "folders"
                                  << "undo";
    // Only the focus differs from the "every entry matched" row. It adds Auto Select, Exclude and
    // Select All, which are therefore bound to the rename list being the active pane.
    QTest::newRow("rename list active") << "" << false << false << "list"
                                        << "clear matched autoselect exclude selectall";
  }

  void enablingRules() {
    QFETCH(QString, command);
    QFETCH(bool, emptyList);
    QFETCH(bool, undo);
    QFETCH(QString, focus);
    QFETCH(QString, enabled);
    MainWindow& window = this->window();
    CommandPanel& panel = *window.commandPanel();
    // utf16() is terminated by a zero and stays valid as long as `command` is unchanged, which
    // covers the call. An empty text leaves the command of the first run in place.
    if (!command.isEmpty()) Apply(panel, reinterpret_cast<const char16_t*>(command.utf16()));
    if (emptyList) panel.ClearList();
    if (undo) RecordRunToUndo();
    // The casts give the branches one common type, as the two views are different classes.
    // Anything but "list" or "folders" means the command panel.
    QWidget* target = focus == "list"      ? static_cast<QWidget*>(window.renameListView())
                      : focus == "folders" ? static_cast<QWidget*>(window.folderBrowser())
                                           : window.commandPanel()->controlsArea();
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    // The history is watched: the journal written here is seen when the watch reports it.
    if (undo) QTRY_VERIFY(Command(window, CommandId::UndoRename)->isEnabled());
    // The states are worked out anew once list, history and focus are all in place, so the result
    // does not depend on which of them the window has reacted to by itself.
    window.UpdateCommandStates();
    using C = CommandId;
    // The names are gathered in this order, so an expected string has to follow it: "clear matched
    // autoselect exclude selectall". No row expects "single", which makes each row check that
    // Rename Single File is disabled.
    const std::pair<const char*, C> rules[] = {
        {"clear", C::ClearList},     {"matched", C::ExcludeMatched}, {"unmatched", C::ExcludeUnmatched},
        {"undo", C::UndoRename},     {"autoselect", C::AutoSelect},  {"exclude", C::Exclude},
        {"selectall", C::SelectAll}, {"single", C::RenameSingle},
    };
    QStringList actual;
    for (const auto& [name, id] : rules) {
      if (Command(window, id)->isEnabled()) actual.push_back(QString::fromLatin1(name));
    }
    QCOMPARE(actual.join(' '), enabled);
    // Commands without a rule are always enabled.
    for (C id : {C::AddFiles, C::Rename, C::ExcludeUnchanged, C::Options, C::CopyCommand, C::PasteCommand}) {
      QVERIFY(Command(window, id)->isEnabled());
    }
  }

  // A run recorded by another program enables Undo Rename by itself, and it goes again
  // with the history, whether the history folder was there when the window started or
  // appeared later.
  void undoFollowsTheHistoryOnDisk_data() {
    QTest::addColumn<bool>("folderFirst");
    QTest::newRow("history folder made with the journal") << false;
    QTest::newRow("history folder made before the journal") << true;
  }

  void undoFollowsTheHistoryOnDisk() {
    QFETCH(bool, folderFirst);
    QAction* undo = Command(window(), CommandId::UndoRename);
    const QString folder = home().path(QStringLiteral("state/velorin/history"));
    // Both rows need a start without the folder and with the command off; otherwise the later
    // change to enabled would prove nothing.
    QVERIFY(!QDir(folder).exists());
    QVERIFY(!undo->isEnabled());
    if (folderFirst) QVERIFY(QDir().mkpath(folder));
    RecordRunToUndo();
    // UpdateCommandStates() is left out on purpose here: the command has to change through the
    // watch on the disk alone. Notices of file changes come through the event loop, hence the
    // wait, and the same holds after the removal.
    QTRY_VERIFY(undo->isEnabled());
    QVERIFY(QDir(folder).removeRecursively());
    QTRY_VERIFY(!undo->isEnabled());
  }

  void escapeClearsTheListOnlyWhenItHoldsEntries() {
    MainWindow& window = this->window();
    window.folderBrowser()->setFocus();
    QCOMPARE(window.renameListView()->rowCount(), std::size_t{3});
    // The key is sent to the folder pane, not to the list, which shows that Esc works as a key of
    // the window and does not need the list to be active.
    QTest::keyClick(window.folderBrowser(), Qt::Key_Escape);
    QCOMPARE(window.renameListView()->rowCount(), std::size_t{0});
    // The second Esc must find the command already disabled, so the test waits for that first.
    QTRY_VERIFY(!Command(window, CommandId::ClearList)->isEnabled());
    // The spy is made after the first Esc and so counts the second alone. A disabled action does
    // not emit triggered(), and the count stays 0.
    QSignalSpy cleared(Command(window, CommandId::ClearList), &QAction::triggered);
    QTest::keyClick(window.folderBrowser(), Qt::Key_Escape);
    QCOMPARE(cleared.count(), 0);
  }

  void statusBarShowsTheHighlightedCommandsPrompt() {
    MainWindow& window = this->window();
    QMenu* file = window.menuBar()->actions().front()->menu();
    // popup() returns at once, while exec() would hold the test until the menu closed.
    // Highlighting waits until the menu is on the screen.
    file->popup(window.mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    file->setActiveAction(Command(window, CommandId::AddFiles));
    QTRY_COMPARE(window.statusBar()->currentMessage(), QStringLiteral("Bring up Add Files panel"));
    // The idle label and a command's prompt take turns: the label gives way while a prompt is
    // shown and comes back when the menu has closed and the message is empty.
    QVERIFY(!window.idleLabel()->isVisible());
    file->setActiveAction(Command(window, CommandId::Exit));
    QTRY_COMPARE(window.statusBar()->currentMessage(), QStringLiteral("Quit the application"));
    file->hide();
    QTRY_VERIFY(window.statusBar()->currentMessage().isEmpty());
    QVERIFY(window.idleLabel()->isVisible());
  }

  void editCommandsWorkOnTextFieldsOnly() {
    MainWindow& window = this->window();
    QLineEdit* field = AddTextField(window);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("pasted"));
    // The edit commands act on whatever has the focus, so the field must really have it before the
    // first trigger.
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    Command(window, CommandId::EditPaste)->trigger();
    QCOMPARE(field->text(), QStringLiteral("pasted"));
    field->selectAll();
    Command(window, CommandId::EditCut)->trigger();
    QCOMPARE(field->text(), QString());
    QCOMPARE(clipboard->text(), QStringLiteral("pasted"));

    // A new text makes stray effects visible. A cut or copy on the list would replace "kept" on
    // the clipboard, and a paste that still reached the field would put "kept" into it, where the
    // cut left nothing.
    clipboard->setText(QStringLiteral("kept"));
    window.renameListView()->setFocus();
    QTRY_VERIFY(window.renameListView()->hasFocus());
    for (CommandId id : {CommandId::EditCut, CommandId::EditCopy, CommandId::EditPaste}) Command(window, id)->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));
    QCOMPARE(field->text(), QString());
  }

  void f6MovesBetweenThePanes() {
    MainWindow& window = this->window();
    window.folderBrowser()->setFocus();
    QTRY_VERIFY(window.folderBrowser()->hasFocus());
    // Each key goes to the widget that has the focus at that moment, as F6 has just moved it. From
    // the folder pane F6 leads to the command panel and from there back, so the rename list is not
    // a stop. Shift+F6 from the folder pane wraps round to the command panel.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTRY_VERIFY(window.commandPanel()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTRY_VERIFY(window.folderBrowser()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    QTRY_VERIFY(window.commandPanel()->isAncestorOf(QApplication::focusWidget()));
  }

  void ctrlZReachesNoCommand() {
    MainWindow& window = this->window();
    RecordRunToUndo();
    window.UpdateCommandStates();
    // Ctrl+Z belongs to a command of its own, EditUndo, and must never set off Undo Rename, which
    // would move files on the disk. The spy counts presses on the list as well as those in the
    // text field further down.
    QSignalSpy undone(Command(window, CommandId::UndoRename), &QAction::triggered);
    window.renameListView()->setFocus();
    QTRY_VERIFY(window.renameListView()->hasFocus());
    QTest::keyClick(window.renameListView(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(undone.count(), 0);
    QCOMPARE(window.renameListView()->rowCount(), std::size_t{3});
    // A text field still takes back its own typing.
    QLineEdit* field = AddTextField(window);
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("abc"));
    // A line edit joins typing in one go into a single undo step, so one Ctrl+Z takes back all of
    // "abc".
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), QString());
    QCOMPARE(undone.count(), 0);
  }

  void recentFoldersOpenTheirFolder() {
    MainWindow& window = this->window();
    window.RebuildRecentFolders();
    // Without recent folders the submenu's own item is disabled, so an empty menu cannot be
    // opened.
    QVERIFY(!window.recentFoldersMenu()->menuAction()->isEnabled());
    home().File(QStringLiteral("music/one.mp3"));
    home().File(QStringLiteral("music/two.mp3"));
    const std::u16string music = U16Path(home().path(QStringLiteral("music")));
    // Folders clicked in the folder pane are the recent ones; Ctrl+click adds to the list.
    QVERIFY(OpenFolder(window, music));
    // The last argument stands for the Ctrl key. The first call replaced the list with the two
    // music files, and this one adds the three of Documents, which makes 5.
    QVERIFY(OpenFolder(window, U16Path(home().documents()), true));
    QCOMPARE(window.renameListView()->rowCount(), std::size_t{5});
    // A folder that cannot be opened gives false and is not remembered: the next line still finds
    // two folders, the latest first.
    QVERIFY(!window.folderBrowser()->OpenClickedFolder(music + u"-gone", false));
    QCOMPARE(app().recentFolders().folders(), (std::vector<std::u16string>{U16Path(home().documents()), music}));
    window.RebuildRecentFolders();
    RecentFoldersMenu* menu = window.recentFoldersMenu();
    QVERIFY(menu->menuAction()->isEnabled());
    QCOMPARE(menu->actions().size(), 2);
    // Items are numbered from 1 with the number as mnemonic, so index 1 reads "&2 " and then the
    // path. Music stands second because Documents was opened after it.
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("&2 ") + home().path(QStringLiteral("music")));
    QCOMPARE(menu->actions().at(1)->statusTip(), QStringLiteral("Select this folder"));
    menu->actions().at(1)->trigger();
    // The rows are counted only once the folder has been read. Choosing a recent folder replaces
    // the list, which goes from 5 rows to 2, and moves the folder to the front of the recent ones.
    QVERIFY(FolderReadEnded(window));
    // The folder pane gives its path with a closing slash, while the recent folders are kept
    // without one.
    QCOMPARE(window.folderBrowser()->SelectedFolderPath(), music + u"/");
    QCOMPARE(window.renameListView()->rowCount(), std::size_t{2});
    QCOMPARE(app().recentFolders().folders().front(), music);
  }

  // A recent folder removed since is named in a message, and neither the folder pane
  // nor the list leaves the folder shown before.
  void aRecentFolderThatIsGoneChangesNothing() {
    MainWindow& window = this->window();
    const QString gone = home().path(QStringLiteral("gone"));
    // The folder exists while it is added and is gone when the menu is built, so the menu offers
    // an item that can no longer be opened.
    QVERIFY(QDir().mkpath(gone));
    app().recentFolders().Add(U16Path(gone));
    QVERIFY(QDir(gone).removeRecursively());
    window.RebuildRecentFolders();
    const std::u16string shown = window.folderBrowser()->SelectedFolderPath();
    QCOMPARE(shown, U16Path(home().documents()) + u"/");
    QCOMPARE(window.renameListView()->rowCount(), std::size_t{3});
    // A count of 3 would not tell whether the list had been emptied and filled again with the same
    // files. The model's reset signal does, so it must not come at all.
    const QSignalSpy resets(&window.renameListView()->listModel(), &QAbstractItemModel::modelAboutToBeReset);

    // Has to be in place before the trigger, because the message is modal and is shown while
    // trigger() is still running.
    const ModalAnswers answers;
    window.recentFoldersMenu()->actions().at(0)->trigger();
    QCOMPARE(answers.seen().size(), std::size_t{1});
    QCOMPARE(answers.seen()[0].helpContext, str::kFolderNotFound);
    QVERIFY2(answers.seen()[0].text.contains(gone), qPrintable(answers.seen()[0].text));
    QCOMPARE(window.folderBrowser()->SelectedFolderPath(), shown);
    QCOMPARE(window.renameListView()->rowCount(), std::size_t{3});
    QCOMPARE(resets.count(), 0);
  }

  void contextMenusShowTheirItemsAndRunTheirCommands() {
    MainWindow& window = this->window();
    const auto texts = [](QMenu* menu) {
      QStringList items;
      for (QAction* item : menu->actions()) items.push_back(item->isSeparator() ? "-" : item->text());
      return items.join('|');
    };
    ContextMenus& menus = window.contextMenus();
    QCOMPARE(menus.filesMenu()->objectName(), QStringLiteral("FilesMenu"));
    QCOMPARE(texts(menus.filesMenu()),
             QStringLiteral("Auto Select|Exclude|Rename|-|Auto Select All|Select All|Clear List|"
                            "Exclude Matched|Exclude Unmatched|Exclude Unchanged"));
    QCOMPARE(texts(menus.folderMenu()), QStringLiteral("Add Files...|Add Folders...|Explore"));
    QCOMPARE(texts(menus.tokenMenu()), QStringLiteral("Clear|Reset"));
    QCOMPARE(texts(menus.columnMenu()), QStringLiteral("File Size|Modified Time|Read-Only|Date Taken"));
    // Separators count as items, so Clear List is at 6: three commands, the separator at 3, then
    // Auto Select All and Select All. A change to the text above moves this index too.
    QAction* clear = menus.filesMenu()->actions().at(6);
    QCOMPARE(clear->statusTip(), QStringLiteral("Clear the files list"));
    QVERIFY(clear->isEnabled());
    clear->trigger();
    QCOMPARE(window.renameListView()->rowCount(), std::size_t{0});
    QTRY_VERIFY(!clear->isEnabled());
    QAction* fileSize = menus.columnMenu()->actions().at(0);
    // The column items switch: one trigger shows the column and the next hides it, as Date Taken
    // goes through both ways below.
    fileSize->trigger();
    QVERIFY(window.renameListView()->IsColumnShown(ListColumn::FileSize));
    QAction* dateTaken = menus.columnMenu()->actions().at(3);
    dateTaken->trigger();
    QVERIFY(window.renameListView()->IsColumnShown(ListColumn::DateTaken));
    dateTaken->trigger();
    QVERIFY(!window.renameListView()->IsColumnShown(ListColumn::DateTaken));
  }

  void f1AndWhatsThisShowTheTopicOfWhatIsPointedAt() {
    MainWindow& window = this->window();
    window.folderBrowser()->setFocus();
    QTRY_VERIFY(window.folderBrowser()->hasFocus());
    QTest::keyClick(window.folderBrowser(), Qt::Key_F1);
    QVERIFY(app().helpWindow());
    QCOMPARE(app().helpWindow()->currentTopic(), QStringLiteral("folder_tree.html"));

    // The help window has just been opened and may have become the active one, so the main window
    // is made active again before it is clicked.
    window.activateWindow();
    Command(window, CommandId::WhatsThis)->trigger();
    QVERIFY(app().contextHelp().inWhatsThisMode());
    // In this mode the click asks for the list's topic, and the mode ends with that one click. The
    // next question needs the command again, which is why it is triggered a second time below.
    QTest::mouseClick(window.renameListView(), Qt::LeftButton);
    QVERIFY(!app().contextHelp().inWhatsThisMode());
    QCOMPARE(app().helpWindow()->currentTopic(), QStringLiteral("rename_list.html"));

    // A menu command chosen in that mode is explained, not run.
    QSignalSpy renamed(Command(window, CommandId::Rename), &QAction::triggered);
    Command(window, CommandId::WhatsThis)->trigger();
    QMenu* file = window.menuBar()->actions().front()->menu();
    file->popup(window.mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    // Menu items are not widgets, so the click goes to the menu itself, at the middle of the
    // rectangle it gives for the action.
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(Command(window, CommandId::Rename)).center());
    QCOMPARE(app().helpWindow()->currentTopic(), QStringLiteral("commands.html#c32793"));
    QCOMPARE(renamed.count(), 0);
    QVERIFY(!app().contextHelp().inWhatsThisMode());

    Command(window, CommandId::HelpTopics)->trigger();
    QCOMPARE(app().helpWindow()->currentTopic(), QStringLiteral("index.html"));
  }
};

}  // namespace velorin::testing

// Makes a main() that creates the application and runs the test slots. The class with Q_OBJECT is
// declared in this .cpp file, so the generated moc file has to be included after it.
QTEST_MAIN(velorin::testing::MenuTest)
#include "menu_test.moc"
