// Renders the main window, its menus and every dialog of the program into PNG files, so
// the program can be looked at without a display:
//   velorin_screenshots OUTPUT_FOLDER FIXTURE_FOLDER [--dark]
// The fixture folder is shown as the selected folder; the settings store is the one
// $VELORIN_USER_STORE names (scripts/screenshots.sh makes a fresh one).
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <cstdio>
#include <string>

#include "app/about/about_dialog.h"
#include "app/autotextwizard/auto_text_wizard.h"
#include "app/autotextwizard/text_item_strip.h"
#include "app/autotextwizard/wizard_memory.h"
#include "app/folders/folder_browser_view.h"
#include "app/nameparts/change_name_dialog.h"
#include "app/nameparts/change_number_dialog.h"
#include "app/nameparts/change_wild_dialog.h"
#include "app/nameparts/name_part_item.h"
#include "app/nameparts/name_parts_window.h"
#include "app/storedcommands/change_command_name_dialog.h"
#include "app/storedcommands/store_command_dialog.h"
#include "app/storedcommands/stored_commands_dialog.h"
#include "engine/command_text.h"
#include "app/adding/add_files_dialog.h"
#include "app/adding/add_folders_dialog.h"
#include "app/adding/adding_files_dialog.h"
#include "app/autoselect/auto_selecting_dialog.h"
#include "app/commandpanel/auto_text_panel.h"
#include "app/commandpanel/change_number_panel.h"
#include "app/commandpanel/change_text_panel.h"
#include "app/commandpanel/command_controls.h"
#include "app/commandpanel/command_panel.h"
#include "app/listview/rename_list_view.h"
#include "app/renaming/renaming_files_dialog.h"
#include "app/renaming/single_rename_dialog.h"
#include "app/help/help_topics.h"
#include "app/help/help_window.h"
#include "app/history/rename_history_window.h"
#include "app/history/run_list_model.h"
#include "app/main/application.h"
#include "app/main/context_menus.h"
#include "app/main/recent_folders_menu.h"
#include "app/main/renamer_document.h"
#include "app/main/main_window.h"
#include "app/main/version.h"
#include "app/messages/message_dialog.h"
#include "app/options/options_command.h"
#include "app/options/options_dialog.h"
#include "app/settings/startup_args.h"
#include "app/strings/qt_translations.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "app/style/app_icon.h"
#include "platform/settings_paths.h"
#include "platform/ui_languages.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// setColor without a group sets the role for active, inactive and disabled widgets alike. The
// lines for QPalette::Disabled must therefore stay last, or the general colours would overwrite
// them.
QPalette DarkPalette() {
  QPalette palette;
  const QColor window(45, 45, 48);
  const QColor base(30, 30, 32);
  const QColor text(220, 220, 220);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::ToolTipBase, base);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, QColor(140, 140, 140));
  palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, QColor(110, 170, 255));
  // The bevels a dark desktop theme gives; Fusion draws disabled text with the light one.
  palette.setColor(QPalette::Light, QColor(70, 70, 74));
  palette.setColor(QPalette::Midlight, QColor(58, 58, 62));
  palette.setColor(QPalette::Mid, QColor(36, 36, 38));
  palette.setColor(QPalette::Dark, QColor(25, 25, 27));
  palette.setColor(QPalette::Shadow, QColor(10, 10, 10));
  // In the window's own colour, the light copy that Fusion draws of disabled text vanishes into
  // the background instead of showing as a bright double.
  palette.setColor(QPalette::Disabled, QPalette::Light, window);
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
  return palette;
}

// Saves widgets as PNG files in one folder. A picture that cannot be written sets a flag and does
// not stop the run, so the others are still made; Run turns the flag into its exit code at the
// end.
class Shooter {
 public:
  // mkpath also makes missing parent folders. If it cannot, the failure shows up as pictures that
  // could not be written.
  explicit Shooter(QString folder) : folder_(std::move(folder)) { QDir().mkpath(folder_); }

  // The widget stays visible afterwards. Callers hide it themselves, because some of them take a
  // tip or a child dialog from it first.
  void Shoot(QWidget* widget, const QString& name) {
    widget->show();
    // Layout and first painting run on posted events, so a grab straight after show could catch
    // the widget before it has its final geometry.
    Settle();
    const QString path = folder_ + QLatin1Char('/') + name + QStringLiteral(".png");
    // grab renders the widget itself instead of copying the screen, so windows lying over it do
    // not matter. The file's ending selects the PNG format.
    if (!widget->grab().save(path)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      failed_ = true;
    } else {
      std::printf("%s\n", qPrintable(path));
    }
  }

  // The tool tip the list shows for one row, as hovering it would.
  void ShootRowTip(RenameListView& view, int row, const QString& name) {
    // The tip text is asked of the model for column 0, so it is the text for the command and list
    // as they are at this moment.
    const QModelIndex index = view.model()->index(row, 0);
    const QString tip = view.model()->data(index, Qt::ToolTipRole).toString();
    const QPoint at = view.viewport()->mapToGlobal(view.visualRect(index).center());
    QToolTip::showText(at, tip, view.viewport());
    Settle();
    // Qt's tip label is a private class, so it can only be found by its class name among the
    // top-level widgets. For an empty tip Qt shows no label, and then no picture is written.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->inherits("QTipLabel") && widget->isVisible()) Shoot(widget, name);
    }
    QToolTip::hideText();
  }

  void ShootMenu(QMenu* menu, QWidget* window, const QString& name) {
    // popup returns at once, whereas exec would wait here until someone closed the menu.
    menu->popup(window->mapToGlobal(QPoint(20, 30)));
    Shoot(menu, name);
    menu->hide();
  }

  // The tool tip a widget shows, as hovering it would.
  void ShootTip(QWidget* widget, const QString& name) {
    // The text is the widget's own toolTip, shown at its centre. The widget must be visible by
    // then, so that its place on the screen is the real one.
    QToolTip::showText(widget->mapToGlobal(widget->rect().center()), widget->toolTip(), widget);
    Settle();
    for (QWidget* shown : QApplication::topLevelWidgets()) {
      if (shown->inherits("QTipLabel") && shown->isVisible()) Shoot(shown, name);
    }
    QToolTip::hideText();
  }

  // Handling one event can post further ones, such as a layout that leads to a repaint, hence
  // several rounds. This does not wait for work that takes longer: folder and history reading have
  // waits of their own.
  static void Settle() {
    for (int round = 0; round < 5; ++round) QCoreApplication::processEvents();
  }

  bool failed() const { return failed_; }

 private:
  QString folder_;
  bool failed_ = false;
};

// The comparison is exact. A name that is not in the list gives row 0, so the caller gets the
// first row's picture and no error.
int RowOf(const RenameListView& view, std::u16string_view name) {
  for (std::size_t row = 0; row < view.rows().size(); ++row) {
    if (view.rows()[row]->name == name) return static_cast<int>(row);
  }
  return 0;
}

// Each rename type's panel with what it does to the fixture's names, a command that a
// file name cannot carry, and the list of two folders with their optional columns.
void ShootCommandPanels(Shooter& shooter, MainWindow& window, const QString& fixture) {
  CommandPanel& panel = *window.commandPanel();
  CommandControls& controls = *panel.controls();
  RenameListView& view = *window.renameListView();
  // Taken before the panel is touched, so the tip still belongs to the command Run passed in its
  // StartupArgs.
  shooter.ShootRowTip(view, RowOf(view, u"IMG_0002.jpg"), QStringLiteral("tip_duplicate_name"));

  panel.ChooseRenameType(RenameType::ChangeText);
  controls.changeText()->findEdit()->setText(QStringLiteral("IMG_"));
  controls.changeText()->replaceEdit()->setText(QStringLiteral("Harbour "));
  shooter.Shoot(&window, QStringLiteral("panel_change_text"));
  // The bar makes the command one that file names cannot carry. The next two shots show this state
  // in the panel and in a row's tip.
  controls.changeText()->replaceEdit()->setText(QStringLiteral("Harbour|"));
  shooter.Shoot(&window, QStringLiteral("panel_change_text_invalid"));
  shooter.ShootRowTip(view, 0, QStringLiteral("tip_invalid_command"));
  // The valid text returns before the type changes, so the broken command does not carry over into
  // the following pictures.
  controls.changeText()->replaceEdit()->setText(QStringLiteral("Harbour "));

  panel.ChooseRenameType(RenameType::ChangeNumber);
  controls.changeNumber()->offsetEdit()->setText(QStringLiteral("+100"));
  // click sends the same signals as a user's click, which setting the checked state alone would
  // not do.
  controls.changeNumber()->addButton()->click();
  controls.changeNumber()->digitsEdit()->setText(QStringLiteral("5"));
  shooter.Shoot(&window, QStringLiteral("panel_change_number"));

  panel.ChooseRenameType(RenameType::AutoText);
  controls.autoText()->positionButton(0)->click();
  controls.autoText()->textEdit()->setText(QStringLiteral("<1:3> "));
  shooter.Shoot(&window, QStringLiteral("panel_auto_text"));

  panel.ChooseRenameType(RenameType::Advanced);
  shooter.Shoot(&window, QStringLiteral("panel_advanced"));

  // Every level of the fixture: a second folder brings the Folder column.
  panel.AddFiles(Utf8ToUtf16(fixture.toStdString() + "/"), AddFilesChoice{.depth = -1, .include = {}, .exclude = {}});
  view.SetColumnShown(ListColumn::FileSize, true);
  view.SetColumnShown(ListColumn::Modified, true);
  view.SetColumnShown(ListColumn::ReadOnly, true);
  view.SortByColumnClick(ListColumn::FileSize);
  view.SortByColumnClick(ListColumn::FileSize);
  // The list has the focus only in the active window; a tool tip shot above took that.
  window.activateWindow();
  // Activation arrives as an event, so it has to be handled before the focus is set and the
  // picture taken.
  Shooter::Settle();
  view.setFocus();
  // Row 1 becomes both selected and current. The second picture below parts the two: row 1 stays
  // selected while row 3 becomes current, which needs a list of at least four rows.
  view.selectRow(1);
  // Wide enough for every column.
  const QSize size = window.size();
  window.resize(1700, size.height());
  shooter.Shoot(&window, QStringLiteral("list_two_folders_by_size"));
  // As Ctrl+Down does: the current row moves away from the selection, framed.
  view.selectionModel()->setCurrentIndex(view.model()->index(3, 0), QItemSelectionModel::NoUpdate);
  shooter.Shoot(&window, QStringLiteral("list_current_row"));
  // Size, columns and selection go back to what the later pictures expect. The files added here
  // and the sorting are not undone and stay in the list for the rest of the run.
  window.resize(size);
  view.SetColumnShown(ListColumn::FileSize, false);
  view.SetColumnShown(ListColumn::Modified, false);
  view.SetColumnShown(ListColumn::ReadOnly, false);
  view.clearSelection();
}

// The dialogs of adding, renaming and auto-select, as they look while they work.
void ShootListDialogs(Shooter& shooter, MainWindow& window, const QString& fixture) {
  // The dialogs here live on the stack and are only shown, never run with exec, so nothing waits
  // for an answer. They are destroyed when the function returns, before their parent window, so
  // the parent does not delete them. The slash is added because the fixture path comes without
  // one.
  AddFilesDialog addFiles(fixture + QLatin1Char('/'), &window);
  shooter.Shoot(&addFiles, QStringLiteral("dialog_add_files"));
  addFiles.hide();
  AddFoldersDialog addFolders(fixture + QLatin1Char('/'), &window);
  shooter.Shoot(&addFolders, QStringLiteral("dialog_add_folders"));
  addFolders.hide();
  AddingFilesDialog adding(&window);
  adding.SetText(AppMessage(5025, {fixture + QStringLiteral("/Beach/")}).toStdU16String());
  shooter.Shoot(&adding, QStringLiteral("dialog_adding_files"));
  adding.hide();

  RenamingFilesDialog renaming(&window);
  renaming.SetRange(8);
  // Three steps in a range of eight leave the bar partly filled. The dialog is driven by hand and
  // no file is renamed.
  for (int step = 0; step < 3; ++step) renaming.Step();
  renaming.SetCurrent(QStringLiteral("IMG_0017.jpg  -  ") + fixture + QLatin1Char('/'));
  shooter.Shoot(&renaming, QStringLiteral("dialog_renaming_files"));
  // The renaming dialog is the parent of this message, so the message is hidden first and its
  // parent after it.
  MessageDialog failed(&renaming, 5019,
                       AppMessage(5019, {fixture + QStringLiteral("/IMG_0017.jpg"), QStringLiteral("File exists")}),
                       MessageIcon::Warning, MessageButtons::OkCancel);
  shooter.Shoot(&failed, QStringLiteral("message_rename_failed"));
  failed.hide();
  renaming.hide();

  // This text is not made up: it is the problem the list has with the command and files that
  // ShootCommandPanels left behind, so the picture depends on that order.
  MessageDialog problem(&window, 5016, QString::fromStdU16String(window.commandPanel()->list().ProblemText()),
                        MessageIcon::Warning, MessageButtons::Ok);
  shooter.Shoot(&problem, QStringLiteral("message_rename_problem"));
  problem.hide();

  SingleRenameDialog single(QStringLiteral("IMG_0017.jpg"), QStringLiteral("Harbour 0017.jpg"), &window);
  shooter.Shoot(&single, QStringLiteral("dialog_rename_file"));
  single.hide();

  AutoSelectingDialog autoSelecting(&window);
  // Hands the dialog a pattern directly; no search is running behind it.
  autoSelecting.BestSoFar(u"IMG_#.jpg");
  shooter.Shoot(&autoSelecting, QStringLiteral("dialog_auto_selecting"));
  autoSelecting.hide();
}

// The name parts window with parts of every kind and state, the three part dialogs, the
// Auto Text wizard on each of its pages, the folder tree and the stored commands dialogs.
void ShootPartsWizardAndStore(Shooter& shooter, MainWindow& window) {
  CommandPanel& panel = *window.commandPanel();
  RenameCommand command;
  // The command is named Holiday and has two literal parts, one of them replaced by nothing, then
  // a number and a wild part. The dialogs below need each of the three kinds at least once.
  ReadCommandText(u"'Holiday' E '' {'IMG' 'Harbour <d:yyyy-mm-dd> '} {'_' ''} {# +5 +0(4)} {* X12 T 'tri' 'trip'}",
                  command);
  panel.ApplyCommand(command);
  NamePartsWindow& parts = *panel.namePartsWindow();
  parts.SelectPart(1);
  shooter.Shoot(&window, QStringLiteral("panel_advanced_parts"));
  QWidget* area = parts.parentWidget();
  shooter.Shoot(area, QStringLiteral("name_parts"));
  // Only the first wild part is taken, since every picture in this loop would go to the same file.
  for (int index = 0; index < parts.count(); ++index) {
    if (parts.parts()[static_cast<std::size_t>(index)].kind == NamePartKind::Wild) {
      shooter.ShootTip(parts.item(index), QStringLiteral("tip_name_part"));
      break;
    }
  }

  AutoTextWizardMemory memory;
  // One slot for each kind, empty at first. All three are dereferenced below without a check, so
  // the command above must fill them. They point into parts.parts(), so the parts must not change
  // before the dialogs are built.
  const NamePart* byKind[3] = {};
  for (const NamePart& part : parts.parts()) {
    const NamePart*& slot = byKind[static_cast<int>(part.kind)];
    // The first part of a kind takes the slot, but a literal without text gives way to the first
    // one that has some. Literals with the texts "", "A" and "B" would leave "A": it replaces the
    // empty one, and "B" finds a slot that already has text.
    if (!slot || (part.kind == NamePartKind::Literal && !part.text.empty() && slot->text.empty())) slot = &part;
  }
  ChangeNameDialog changeName(*byKind[static_cast<int>(NamePartKind::Literal)], parts.parts(), memory, &window);
  shooter.Shoot(&changeName, QStringLiteral("dialog_change_name"));
  changeName.hide();
  ChangeNumberDialog changeNumber(*byKind[static_cast<int>(NamePartKind::Number)], &window);
  shooter.Shoot(&changeNumber, QStringLiteral("dialog_change_number"));
  changeNumber.hide();
  ChangeWildDialog changeWild(*byKind[static_cast<int>(NamePartKind::Wild)], &window);
  shooter.Shoot(&changeWild, QStringLiteral("dialog_change_wild"));
  changeWild.hide();

  // The text holds one item for each wizard page, in the order of the names in pages: plain text
  // first, then number, time, size, folder, tag and name part. The pictures are named by position,
  // so both orders must change together.
  AutoTextWizard wizard(QStringLiteral("Trip <1,2:3f> <d:yyyy-mm-dd> <s:k> <f> <mp3:artist> <n:2>"), parts.parts(),
                        memory, &window);
  const char* pages[] = {"plain_text", "auto_number", "file_time", "file_size", "folder_name", "mp3_tag", "name_part"};
  int page = 0;
  // page counts the pictures taken, not the items passed. Item 0, "Trip ", is plain text and is
  // taken because page is still 0; from then on only items starting with "<" count. The limit of 7
  // is the number of names in pages.
  for (int item = 0; item < wizard.strip()->count() && page < 7; ++item) {
    const QString text = wizard.strip()->text(item);
    if (page > 0 && !text.startsWith(QLatin1Char('<'))) continue;  // the blanks between the items
    wizard.strip()->Select(item);
    shooter.Shoot(&wizard, QStringLiteral("wizard_") + QLatin1String(pages[page++]));
  }
  wizard.hide();

  shooter.Shoot(window.folderBrowser(), QStringLiteral("folder_tree"));

  CommandStore& store = panel.store();
  // The dialog opens on entry 0 and front() is called on its commands further down, so the store
  // must not be empty.
  if (store.commands().empty()) store.commands().push_back(command);
  StoredCommandsDialog stored(store.commands(), 0, &window);
  shooter.Shoot(&stored, QStringLiteral("dialog_stored_commands"));
  // Needs the Stored Commands dialog still on the screen, which is why it is hidden only after its
  // child dialog for changing a name.
  shooter.ShootTip(stored.button(StoredCommandsDialog::Import), QStringLiteral("tip_import_commands"));
  StoreCommandDialog storeCommand(QStringLiteral("Holiday"), store, &window);
  shooter.Shoot(&storeCommand, QStringLiteral("dialog_store_command"));
  storeCommand.hide();
  // Offered as stored, as Stored Commands offers it, whatever name the list shows.
  ChangeCommandNameDialog rename(QString::fromStdU16String(stored.commands().front().name), store, &stored);
  shooter.Shoot(&rename, QStringLiteral("dialog_change_command_name"));
  rename.hide();
  stored.hide();
  MessageDialog exists(&window, 5042, AppMessage(5042, {QStringLiteral("Holiday")}), MessageIcon::Question,
                       MessageButtons::OkCancel);
  shooter.Shoot(&exists, QStringLiteral("message_command_exists"));
  exists.hide();
  MessageDialog badName(&window, 5032, AppText(5032), MessageIcon::Warning, MessageButtons::Ok);
  shooter.Shoot(&badName, QStringLiteral("message_name_characters"));
  badName.hide();
}

// The Rename History window on the history scripts/screenshots.sh made, with the run
// whose preview holds a file that cannot move back chosen.
void ShootRenameHistory(Shooter& shooter, MainWindow& window) {
  window.ShowRenameHistory();
  RenameHistoryWindow& history = *window.historyWindow();
  // Handles events until reading has ended and at least one run is listed. After five seconds it
  // gives up, so a history without runs costs the full wait but still yields a picture instead of
  // a hang.
  const auto settle = [&history] {
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && (history.reading() || history.runs().rowCount() == 0)) {
      // Each pass handles events for at most 20 ms, so the deadline is looked at often even when
      // many events arrive.
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  };
  settle();
  for (const HistoryEntry& run : history.runs().runs()) {
    // Folders can be empty, so that is checked before front(). The loop does not stop at a match:
    // the last run whose first folder is a Notes folder ends up chosen, and without one the choice
    // stays as it was.
    if (!run.folders.empty() && run.folders.front().ends_with(u"/Notes/")) history.ChooseRun(run.id);
  }
  // Waits once more, for any reading that the choice of a run has started.
  settle();
  shooter.Shoot(&history, QStringLiteral("rename_history"));
  history.hide();
}

// Returns 2 for missing arguments, 1 if the program does not start or a picture could not be
// written, and 0 otherwise. The helpers share one window and build on the state left by those
// before them, so the order of the calls matters.
int Run(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: velorin_screenshots OUTPUT_FOLDER FIXTURE_FOLDER [--dark]\n", stderr);
    return 2;
  }
  // The option counts only as the third argument; other text there is ignored.
  const bool dark = argc > 3 && std::string(argv[3]) == "--dark";
  // The user's language, as the program takes it from the modules in its own folder.
  const QString programs = qEnvironmentVariable("VELORIN_BIN_DIR");
  LoadProgramLanguage((programs.isEmpty() ? ProgramFolder() : programs.toStdString()) + "/",
                      LanguageEnvironment::FromProcess(), nullptr);
  QApplication qt(argc, argv);
  QApplication::setWindowIcon(AppIcon());
  // Comes after both steps it needs: the language must be loaded for LanguageCode to name it, and
  // Qt installs translators on an existing application object.
  InstallQtTranslations(LanguageCode());
  if (dark) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Set after the style, so that the colours a style brings along cannot replace these.
    QApplication::setPalette(DarkPalette());
  }
  Shooter shooter(QString::fromLocal8Bit(argv[1]));
  // Made absolute because the helpers build other paths by adding to it, and a relative argument
  // would depend on the working folder.
  const QString fixture = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();

  StartupArgs args;
  // Gives the list new names from the first picture on. The number part adds 10 and fills up to
  // three digits, so a 7 becomes 017, and E '' keeps the extension out of it.
  args.commandText = u"<<< 'Renumber' E '' {*} {# +0(3) +10} {*} >>>";
  Application app(args);
  if (!app.Start()) return 1;
  MainWindow& window = *app.mainWindow();
  window.resize(1000, 680);
  // Puts an entry into the recent folders, so that their menu, rebuilt further down, has something
  // to show.
  app.recentFolders().Add(Utf8ToUtf16(fixture.toStdString()));
  window.document().OpenFolder(Utf8ToUtf16(fixture.toStdString()));
  // The pictures and row lookups that follow need the folder's files in the list, so reading has
  // to end first.
  window.folderBrowser()->WaitForFolderRead();
  shooter.Shoot(&window, QStringLiteral("main_window"));
  ShootCommandPanels(shooter, window, fixture);

  // Only the bar's own menus are taken; submenus are not direct children. The picture's name is
  // the object name without its last four letters, so "fileMenu" would become "menu_file".
  for (QMenu* menu : window.menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!menu->objectName().endsWith(QStringLiteral("Menu"))) continue;  // the bar's own overflow menu
    shooter.ShootMenu(menu, &window, QStringLiteral("menu_") + menu->objectName().chopped(4));
  }
  window.RebuildRecentFolders();
  shooter.ShootMenu(window.recentFoldersMenu(), &window, QStringLiteral("menu_recent_folders"));
  window.UpdateCommandStates();
  shooter.ShootMenu(window.contextMenus().filesMenu(), &window, QStringLiteral("context_files"));
  shooter.ShootMenu(window.contextMenus().folderMenu(), &window, QStringLiteral("context_folder"));
  shooter.ShootMenu(window.contextMenus().tokenMenu(), &window, QStringLiteral("context_name_part"));
  shooter.ShootMenu(window.contextMenus().columnMenu(), &window, QStringLiteral("context_columns"));

  const OptionsTargets targets{app.options(), app.recentFolders(), *window.commandPanel()};
  OptionsDialog options(ReadOptions(targets), &window);
  // One name for each page of the dialog, in tab order. The loop runs to the dialog's page count,
  // so a new page needs a name here as well.
  const char* pages[] = {"options_general", "options_columns", "options_explorer"};
  for (int page = 0; page < options.pages()->count(); ++page) {
    options.pages()->setCurrentIndex(page);
    shooter.Shoot(&options, QString::fromLatin1(pages[page]));
  }
  options.hide();

  AboutDialog about(app.versionText(), &window);
  shooter.Shoot(&about, QStringLiteral("about"));
  about.hide();

  HelpWindow help(HelpFolder(), LanguageCode());
  help.ShowTopic(HelpContentsTopic());
  shooter.Shoot(&help, QStringLiteral("help_contents"));
  help.navigation()->setCurrentIndex(2);
  // A search of words the pages of the shown language hold.
  help.searchEdit()->setText(LanguageCode() == QLatin1String("de") ? QStringLiteral("führende Nullen")
                                                                     : QStringLiteral("auto number"));
  help.RunSearch();
  // Called after the search, so the page in the picture is the one for message 5017, whatever the
  // search itself opened.
  help.ShowTopic(HelpTopicFor(5017));
  shooter.Shoot(&help, QStringLiteral("help_search_message_topic"));
  help.hide();

  // The messages are built directly from their numbers and texts, so the actions that normally
  // lead to them need not happen.
  MessageDialog copied(&window, str::kCommandCopied, AppText(str::kCommandCopied), MessageIcon::Information,
                       MessageButtons::Ok);
  shooter.Shoot(&copied, QStringLiteral("message_command_copied"));
  copied.hide();
  MessageDialog range(&window, str::kIntegerRange, AppMessage(str::kIntegerRange, {"0", "16"}), MessageIcon::Warning,
                      MessageButtons::Ok);
  shooter.Shoot(&range, QStringLiteral("message_range"));
  range.hide();
  MessageDialog readOnly(&window, 5077, AppText(5077), MessageIcon::Question, MessageButtons::OkCancel);
  shooter.Shoot(&readOnly, QStringLiteral("message_read_only"));
  readOnly.hide();

  // This must run before the name parts pictures: its problem message reads the list's current
  // state, and ShootPartsWizardAndStore replaces the command.
  ShootListDialogs(shooter, window, fixture);
  ShootPartsWizardAndStore(shooter, window);
  ShootRenameHistory(shooter, window);

  window.close();
  app.Exit();
  return shooter.failed() ? 1 : 0;
}

}  // namespace
}  // namespace velorin

int main(int argc, char** argv) { return velorin::Run(argc, argv); }
