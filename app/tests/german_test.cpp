// The program in the user's language: the language module chosen from the environment,
// the German window (menus, command panel and its wider layout, a dialog with Qt's own
// buttons, the default commands' German names) and English when no module serves.
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <memory>

#include "app/commandpanel/change_text_panel.h"
#include "app/commandpanel/command_controls.h"
#include "app/commandpanel/command_panel.h"
#include "app/listview/rename_list_view.h"
#include "app/main/window_placement.h"
#include "app/storedcommands/change_command_name_dialog.h"
#include "app/storedcommands/store_command_dialog.h"
#include "app/storedcommands/stored_commands_dialog.h"
#include "app/strings/qt_translations.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "app/tests/app_test_support.h"
#include "app/tests/modal_support.h"
#include "engine/command_text.h"
#include "platform/settings_paths.h"
#include "engine/engine_strings.h"
#include "renamelist/list_messages.h"
#include "renamelist/list_strings.h"

namespace velorin::testing {
namespace {

// Loads a language from a made-up environment and compares texts, layout sizes, stored names and
// help output with literal German and English. UseLanguage loads the module first and then brings
// Qt's translations in line with the code that load settled on; tests that open a window or dialog
// call it before building one. The loaded language is shared by the whole process, so cleanup()
// drops it after each run of a test. Tests that start the program in-process keep a TestHome alive
// around it and finish with EndProgram, while the --help test runs the binary as a separate
// process.
std::string ModuleFolder() { return ProgramFolder() + "/"; }

// The language of the texts as the program picks it at start-up, Qt's texts included.
void UseLanguage(const std::string& folder, const QString& language, const QString& lang = {}) {
  // Only the two variables given here are set; whatever else the structure holds keeps its
  // default, so the tester's own locale is not copied in. An empty `lang` stands for a variable
  // without a value.
  LanguageEnvironment environment;
  environment.language = language.toStdString();
  environment.lang = lang.toStdString();
  LoadProgramLanguage(folder, environment, nullptr);
  // Comes after the load because LanguageCode() reports its result, which may differ from the
  // language asked for: a German user without a module gets "en", and Qt's texts must then be
  // English too.
  InstallQtTranslations(LanguageCode());
}

// Builds a stored command around one fixed, readable command text, since these tests look at the
// name alone. If the text did not read, the command would come back without its name and the name
// comparisons would fail.
RenameCommand Named(std::u16string name) {
  RenameCommand command;
  if (!ReadCommandText(u"{*} {#}", command)) return command;
  command.name = std::move(name);
  return command;
}

// Row order is kept, so comparing the result with a list checks the sequence of the entries as
// well as their texts.
QStringList Items(const QComboBox* box) {
  QStringList texts;
  for (int row = 0; row < box->count(); ++row) texts << box->itemText(row);
  return texts;
}

QStringList Items(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

// Searches all descendants, not just direct children, and takes the first exact match. Callers
// pass a text of the loaded language and must check for null, which means that no label shows it.
QLabel* LabelWithText(const QWidget& parent, const QString& text) {
  for (QLabel* label : parent.findChildren<QLabel*>()) {
    if (label->text() == text) return label;
  }
  return nullptr;
}

// The name as each row of the default commands stores it, and as German shows it.
const std::vector<std::pair<std::u16string, QString>> kGermanNames{
    {u"Strip spaces", QStringLiteral("Leerzeichen entfernen")},
    {u"MP3 track -  title", QStringLiteral("MP3-Track - Titel")},
    {u"strip spaces", QStringLiteral("strip spaces")},  // not the stored name exactly
    {u"My own", QStringLiteral("My own")},
};

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in `_data` fills the table for the slot
// of the same name, which then runs once per row, fetching columns by the names and types declared
// there.
class GermanTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test calls this after every test function and every data row, also when a check failed and
  // returned early, so a German module cannot leak into the next run.
  void cleanup() {
    FreeProgramLanguage();
    // Asks for the code only after the module is freed, so that Qt's translations follow the
    // language left without it.
    InstallQtTranslations(LanguageCode());
  }

  void theLanguageModuleFollowsTheEnvironment_data() {
    QTest::addColumn<QString>("language");  // LANGUAGE
    QTest::addColumn<QString>("lang");      // LANG
    QTest::addColumn<QString>("folder");    // "program", "empty" or "local" (a VelorinLOC.so only)
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("module");
    QTest::newRow("LANGUAGE=de") << "de"
                                 << ""
                                 << "program"
                                 << "de"
                                 << "VelorinDEU.so";
    QTest::newRow("LANG=de_AT.UTF-8") << ""
                                      << "de_AT.UTF-8"
                                      << "program"
                                      << "de"
                                      << "VelorinDEU.so";
    // The list in LANGUAGE is tried in order: "fr" has no module in the program folder, so the
    // next entry, "de", supplies it.
    QTest::newRow("no French module: German next") << "fr:de"
                                                   << ""
                                                   << "program"
                                                   << "de"
                                                   << "VelorinDEU.so";
    QTest::newRow("LANGUAGE=en") << "en"
                                 << ""
                                 << "program"
                                 << "en"
                                 << "";
    QTest::newRow("LANG=C") << ""
                            << "C"
                            << "program"
                            << "en"
                            << "";
    // The code must be "en" here although "de" was asked for: it names the language in effect, not
    // the one wished for.
    QTest::newRow("German user, no module: English") << "de"
                                                     << ""
                                                     << "empty"
                                                     << "en"
                                                     << "";
    // The local module is a copy of the German one, so an English user gets code "de" and German
    // texts. This shows that the file was chosen by its name, ahead of the language asked for.
    QTest::newRow("VelorinLOC.so wins over English") << "en"
                                                     << ""
                                                     << "local"
                                                     << "de"
                                                     << "VelorinLOC.so";
  }

  void theLanguageModuleFollowsTheEnvironment() {
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QString, folder);
    QFETCH(QString, code);
    QFETCH(QString, module);
    QTemporaryDir other;
    std::string path = ModuleFolder();
    // Both other kinds of folder start as the empty temporary one; "local" then gets its single
    // file below. The slash is added because the folder is handed over in the same form as
    // ModuleFolder() returns it.
    if (folder != QLatin1String("program")) path = other.path().toStdString() + "/";
    if (folder == QLatin1String("local")) {
      QVERIFY(QFile::copy(QString::fromStdString(ModuleFolder()) + "VelorinDEU.so", other.filePath("VelorinLOC.so")));
    }
    UseLanguage(path, language, lang);
    QCOMPARE(LanguageCode(), code);
    // Without a module the expected name is empty, and QFileInfo gives an empty file name for an
    // empty path, so the English rows need no case of their own.
    QCOMPARE(QFileInfo(QString::fromStdString(ProgramLanguageFile())).fileName(), module);
    // Taken from the expected code rather than from `language`, because the two differ in the rows
    // with the empty folder and with the local module.
    const bool german = code == QLatin1String("de");
    QCOMPARE(AppText(str::kRenameFilesButton), german ? "Dateien umbenennen" : "Rename Files");
    // A text of the rename list, shown by the program, follows by number.
    QCOMPARE(AppText(list_message::kNoFilesToRename).left(13), german ? "Es gibt keine" : "There are no ");
    // The rename list and the engine format their own messages (an entry's tip, a rename's
    // problem) from the same texts.
    QCOMPARE(QString::fromStdU16String(std::u16string(ListString(5079))), AppText(5079));
    // The text is fetched raw, so its placeholder %1 is still in it; the check covers the
    // translation and not the filling in of a value.
    QCOMPARE(QString::fromStdU16String(std::u16string(EngineString(5047))),
             german ? "Unbekanntes MP3-Tag „%1“." : "Unknown MP3 tag '%1'.");
    // Qt's own texts follow the same language: an edit's context menu.
    QLineEdit edit;
    // The caller owns the menu createStandardContextMenu() returns, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QVERIFY(!menu->actions().isEmpty());
    // An action's text carries a mnemonic mark and may carry a shortcut after a tab.
    // "&Undo\tCtrl+Z" loses the ampersand, then section() keeps the part before the tab, leaving
    // "Undo".
    QCOMPARE(menu->actions().front()->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0),
             german ? "Rückgängig" : "Undo");
  }

  // The inserted count selects the wording: "1" needs the singular and "3" the plural. Each
  // message is checked at its start and again further on, because verb and pronoun must both
  // agree: "konnte" with "ihr Name", "konnten" with "ihre Namen".
  void germanMessagesTakeTheirCountedFormsAndInserts() {
    UseLanguage(ModuleFolder(), QStringLiteral("de"));
    QVERIFY(AppMessage(str::kUndoFailures, {"1"}).startsWith("1 Datei konnte nicht zurückbenannt werden."));
    QVERIFY(AppMessage(str::kUndoFailures, {"1"}).contains("sobald ihr Name frei ist"));
    QVERIFY(AppMessage(str::kUndoFailures, {"3"}).startsWith("3 Dateien konnten nicht"));
    QVERIFY(AppMessage(str::kUndoFailures, {"3"}).contains("sobald ihre Namen frei sind"));
    // An engine text as the insert of a rename-list text, both German.
    QVERIFY(AppMessage(5016, {AppText(5133)})
                .startsWith("Mindestens eine Datei kann wegen eines Namenskonflikts mit einer anderen Datei nicht "
                            "umbenannt werden."));
  }

  void theWindowSpeaksItsLanguageAndLaysItselfOutForIt_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QStringList>("renameTypes");
    // The expected sizes are pixel minimums. `labelColumn` is the width of the grid's first
    // column; the label itself is expected to be 10 narrower.
    QTest::addColumn<int>("labelColumn");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<int>("radioWidth");
    QTest::newRow("de") << "de" << QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "Be&fehl", "&Hilfe"}
                        << "Umbenennen &rückgängig machen"
                        << QStringList{"Text ändern", "Nummer ändern", "Auto-Text", "Erweitert"} << 120 << 150 << 90;
    QTest::newRow("en") << "en" << QStringList{"&File", "&Edit", "&View", "&Command", "&Help"} << "&Undo Rename"
                        << QStringList{"Change Text", "Change Number", "Auto Text", "Advanced"} << 90 << 100 << 60;
  }

  void theWindowSpeaksItsLanguageAndLaysItselfOutForIt() {
    QFETCH(QString, language);
    QFETCH(QStringList, menus);
    QFETCH(QString, undo);
    QFETCH(QStringList, renameTypes);
    QFETCH(int, labelColumn);
    QFETCH(int, buttonWidth);
    QFETCH(int, radioWidth);
    UseLanguage(ModuleFolder(), language);
    // Declared before the program so that it is destroyed after it: the home has to outlast the
    // program that was started with it.
    const TestHome home;
    const auto app = StartProgram(home);
    QVERIFY(app);
    MainWindow& window = *app->mainWindow();

    QStringList titles;
    QStringList fileMenu;
    for (QAction* top : window.menuBar()->actions()) {
      titles << top->text();
      // Alt and a letter reach one item of a menu only.
      QSet<QChar> keys;
      // Separators and items without a mnemonic have no ampersand and are passed over. Keys are
      // gathered afresh for each top-level menu, so the same letter may serve in two different
      // menus.
      for (QAction* item : top->menu()->actions()) {
        // The file menu is recognised by its position as the first action, which holds in both
        // languages. Its texts are gathered before the mnemonic test can skip an item.
        if (top == window.menuBar()->actions().front()) fileMenu << item->text();
        const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= item->text().size()) continue;
        // Lower case makes "&S" and "&s" count as the same key, as they are for Alt. "Umbenennen
        // &rückgängig machen" yields 'r'.
        const QChar key = item->text()[amp + 1].toLower();
        QVERIFY2(!keys.contains(key), qPrintable(item->text()));
        keys.insert(key);
      }
    }
    QCOMPARE(titles, menus);
    QVERIFY2(fileMenu.contains(undo), qPrintable(fileMenu.join('|')));

    CommandControls& controls = *window.commandPanel()->controls();
    QCOMPARE(Items(controls.typeBox()), renameTypes);
    QCOMPARE(controls.renameButton()->text(), AppText(str::kRenameFilesButton));
    QCOMPARE(window.commandPanel()->accessibleName(), AppText(str::kCommandPaneName));
    // The layout variant of the language: wider labels, buttons and radios for German.
    QCOMPARE(controls.renameButton()->minimumWidth(), buttonWidth);
    QCOMPARE(controls.addToStoreButton()->minimumWidth(), buttonWidth);
    QCOMPARE(controls.storedButton()->minimumWidth(), radioWidth);
    QCOMPARE(controls.recentButton()->minimumWidth(), radioWidth);
    // Looked up by its text in the loaded language, so a label left in the other language would be
    // reported as missing.
    QLabel* typeLabel = LabelWithText(controls, AppText(str::kRenameTypeLabel));
    QVERIFY(typeLabel);
    // With 120 for German the label must be 110 wide in a column of 120; with 90 for English it
    // must be 80.
    QCOMPARE(typeLabel->minimumWidth(), labelColumn - 10);
    auto* grid = qobject_cast<QGridLayout*>(controls.changeText()->layout());
    QVERIFY(grid);
    QCOMPARE(grid->columnMinimumWidth(0), labelColumn);
    // Every rename type's controls fit the window of a first start on a small screen
    // without scrolling sideways, the widest panel of each language included.
    window.resize(DefaultWindowRect(QRect(0, 0, 1024, 768)).size());
    // Every optional column, once shown at its default width, shows its whole heading.
    RenameListView& list = *window.renameListView();
    for (const ListColumn column : {ListColumn::FileSize, ListColumn::Modified, ListColumn::ReadOnly,
                                    ListColumn::DateTaken}) {
      // Showing the column comes first, because a hidden section has width 0 and would fail the
      // comparison with its heading's size hint.
      list.SetColumnShown(column, true);
      const int section = static_cast<int>(column);
      QVERIFY2(list.columnWidth(section) >= list.horizontalHeader()->sectionSizeHint(section),
               qPrintable(list.model()->headerData(section, Qt::Horizontal).toString()));
    }
    // A QScrollArea makes its widget a child of the viewport, and the viewport is a child of the
    // area, so the area is two parents up. Another widget put in between would make the cast
    // return null.
    auto* scroller = qobject_cast<QScrollArea*>(controls.parentWidget()->parentWidget());
    QVERIFY(scroller);
    QCoreApplication::processEvents();  // the layouts follow the new size
    // Compared with the viewport rather than the whole area, since a frame and a vertical scroll
    // bar take width away from the controls. On failure both widths are printed.
    QVERIFY2(controls.minimumSizeHint().width() <= scroller->viewport()->width(),
             qPrintable(
                 QStringLiteral("%1 > %2").arg(controls.minimumSizeHint().width()).arg(scroller->viewport()->width())));
    EndProgram(*app);
  }

  void storedCommandsShowTheirGermanNamesAndKeepTheStoredOnes() {
    UseLanguage(ModuleFolder(), QStringLiteral("de"));
    const TestHome home;
    const auto app = StartProgram(home);
    QVERIFY(app);
    CommandPanel& panel = *app->mainWindow()->commandPanel();
    std::vector<RenameCommand> commands;
    QStringList shown;
    for (const auto& [stored, german] : kGermanNames) {
      commands.push_back(Named(stored));
      shown << german;
    }
    // The list is written straight into the store, so the box is then refilled explicitly. Its
    // texts must match German where the stored name is exactly a default one, and the stored name
    // otherwise.
    panel.store().commands() = commands;
    panel.RefillCommandBox();
    QCOMPARE(Items(panel.controls()->commandBox()), shown);

    StoredCommandsDialog dialog(commands, 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Gespeicherte Befehle"));
    QCOMPARE(Items(dialog.list()), shown);
    // The translation is for display only: the list shows "Leerzeichen entfernen" while the
    // command still carries "Strip spaces", the name it is saved and looked up by.
    QCOMPARE(dialog.commands().front().name, std::u16string(u"Strip spaces"));
    // Qt's own button texts come from Qt's German translation.
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QVERIFY(buttons->button(QDialogButtonBox::Cancel));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));
    EndProgram(*app);
  }

  void storingUnderADefaultNameSelectsItsGermanName() {
    UseLanguage(ModuleFolder(), QStringLiteral("de"));
    const TestHome home;
    const auto app = StartProgram(home);
    QVERIFY(app);
    CommandPanel& panel = *app->mainWindow()->commandPanel();
    // The default commands are stored already: storing over one is asked about first.
    const ModalAnswers replace(QDialogButtonBox::Ok);
    // Has to be in place before AddToStore(), because that call opens the dialog and does not
    // return until it is answered. The name typed is the stored one, not its German form.
    WhenModal<StoreCommandDialog> name([](StoreCommandDialog& dialog) {
      dialog.nameEdit()->setText(QStringLiteral("Strip spaces"));
      dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    panel.AddToStore();
    QCOMPARE(name.handled(), 1);
    // Exactly one question must have come up, the one about replacing; none would mean that the
    // name was not recognised as taken.
    QCOMPARE(replace.seen().size(), std::size_t{1});
    // The replaced command is expected at the end of the list, and under its stored name, although
    // the box shows the German one.
    QCOMPARE(panel.store().commands().back().name, std::u16string(u"Strip spaces"));
    QCOMPARE(panel.controls()->commandBox()->currentText(), QStringLiteral("Leerzeichen entfernen"));
    EndProgram(*app);
  }

  void aCommandShownInGermanIsRenamedByItsStoredName() {
    UseLanguage(ModuleFolder(), QStringLiteral("de"));
    StoredCommandsDialog dialog({Named(u"Strip spaces"), Named(u"MP3 track -  title"), Named(u"My own")}, 0);
    // Runs one rename through the dialog with answers of its own, so the counts start at zero each
    // time. A failed check returns from this lambda only; the test is marked as failed but carries
    // on with the next rename.
    const auto rename = [&](int row, const QString& startName, const QString& newName) {
      QString offered;
      // Answered whatever it offers: a failed comparison in here would leave it open.
      WhenModal<ChangeCommandNameDialog> answer([&](ChangeCommandNameDialog& named) {
        offered = named.nameEdit()->text();
        named.nameEdit()->setText(newName);
        named.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      });
      const ModalAnswers questions;
      // RenameSelected() works on the list's current row, so the row is set first.
      dialog.list()->setCurrentRow(row);
      dialog.RenameSelected();
      QCOMPARE(answer.handled(), 1);
      QCOMPARE(offered, startName);
      QVERIFY(questions.seen().empty());  // neither name belongs to another command
    };
    // Keeping the name unchanged must raise no question: a command does not clash with itself. The
    // edit has to offer the stored name, although the row shows German.
    rename(0, QStringLiteral("Strip spaces"), QStringLiteral("Strip spaces"));
    // Renaming to a default name turns the row German as well: "Capitalize" appears as "Erster
    // Buchstabe groß", while "Capitalize" is what gets stored.
    rename(2, QStringLiteral("My own"), QStringLiteral("Capitalize"));
    QCOMPARE(Items(dialog.list()),
             (QStringList{"Leerzeichen entfernen", "MP3-Track - Titel", "Erster Buchstabe groß"}));
    QCOMPARE(dialog.commands()[0].name, std::u16string(u"Strip spaces"));
    QCOMPARE(dialog.commands()[2].name, std::u16string(u"Capitalize"));
  }

  void theProgramAnswersHelpInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("start");
    QTest::newRow("LANGUAGE=de") << "de"
                                 << "Aufruf: velorin [OPTION]... [DATEI]...";
    QTest::newRow("LANGUAGE=en") << "en"
                                 << "Usage: velorin [OPTION]... [FILE]...";
  }

  void theProgramAnswersHelpInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, start);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    // The tester's own locale variables are taken out so that LANGUAGE decides the outcome on
    // every machine.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(QLatin1String(name));
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("VELORIN_BIN_DIR") + QStringLiteral("/velorin"), {QStringLiteral("--help")});
    // False after 30 seconds without an end, and also when the program could not be started, for
    // example because the folder variable is unset.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    // The answer alone: no "Lang:" or "Loaded:" lines before it.
    QVERIFY2(output.startsWith(start), qPrintable(output.left(80)));
  }
};

}  // namespace velorin::testing

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(velorin::testing::GermanTest)
#include "german_test.moc"
