// The command line: how words are read, what they do at start-up, and the answers
// that need no display.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "app/commandpanel/command_panel.h"
#include "app/folders/folder_browser_view.h"
#include "app/listview/rename_list_view.h"
#include "app/settings/settings_names.h"
#include "app/tests/app_test_support.h"
#include "commands/settings_keys.h"
#include "renamelist/rename_list.h"

namespace velorin::testing {
namespace {

// The data tables keep their words as QStringList, which QFETCH can hand over, and they become
// UTF-16 strings here because that is what ParseCommandLine takes.
std::vector<std::u16string> Words(const QStringList& words) {
  std::vector<std::u16string> result;
  for (const QString& word : words) result.push_back(word.toStdU16String());
  return result;
}

// Keeps the order of the rows, so a comparison with the result checks their order as well as which
// files are listed.
QStringList Names(const std::vector<RenameFile*>& rows) {
  QStringList names;
  for (const RenameFile* row : rows) names.push_back(QString::fromStdU16String(row->name.str()));
  return names;
}

// Depends on VELORIN_BIN_DIR. When it is unset the path becomes "/velorin", and the tests that
// start a process fail at their waitForFinished check.
QString ProgramPath() { return qEnvironmentVariable("VELORIN_BIN_DIR") + QStringLiteral("/velorin"); }

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void wordsAreRead_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("files");
    // Gives the brace lists below a type to convert to, and streams the values in the order the
    // columns were added, which QTest requires.
    const auto row = [](const char* name, QStringList words, QString stored, QString text, QStringList files) {
      QTest::newRow(name) << words << stored << text << files;
    };
    row("s and e both kept", {"-s", "Dashes", "-e", "{*}"}, "Dashes", "{*}", {});
    // Only the first -s takes a value. The second is dropped without consuming its word, so B is
    // read as a plain word and becomes a file.
    row("second s leaves its word a file", {"-s", "A", "-s", "B"}, "A", "", {"B"});
    row("trailing e ignored", {"a.txt", "-e"}, "", "", {"a.txt"});
    row("library's slash forms", {"/s", "A", "/e", "{*}"}, "A", "{*}", {});
    // A leading slash alone does not make an option, so the path stays a file. The closing /s has
    // no word after it and is ignored like the trailing -e above.
    row("absolute paths are files", {"/home/me/a.txt", "/s"}, "", "", {"/home/me/a.txt"});
    row("other slash words are files", {"/x", "/S"}, "", "", {"/x", "/S"});
    // An unknown option takes no value: -x is dropped but "a" remains a file. A lone "-" is
    // dropped as well.
    row("unknown options ignored", {"-x", "a", "-"}, "", "", {"a"});
    row("option letters are exact", {"-S", "A", "-ee", "B"}, "", "", {"A", "B"});
    // The word after -e is taken without looking at it. Here "-s" becomes the command text, so x
    // is a file and not a stored command's name.
    row("value may look like an option", {"-e", "-s", "x"}, "", "-s", {"x"});
    // Percent escapes are decoded and the host "localhost" counts as this machine. A URI that
    // names another host is kept exactly as written.
    row("local file URIs are paths", {"file:///tmp/a%20b.txt", "file://localhost/c", "file://host/d"}, "", "",
        {"/tmp/a b.txt", "/c", "file://host/d"});
  }

  void wordsAreRead() {
    QFETCH(QStringList, words);
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QFETCH(QStringList, files);
    const StartupArgs args = ParseCommandLine(Words(words));
    QCOMPARE(QString::fromStdU16String(args.storedCommandName), stored);
    QCOMPARE(QString::fromStdU16String(args.commandText), text);
    QStringList paths;
    for (const auto& path : args.filePaths) paths.push_back(QString::fromStdU16String(path));
    QCOMPARE(paths, files);
  }

  void programOptions() {
    // -s stands directly before --version on purpose, to show that taking a value comes before
    // recognising an option, while the options on either side still count.
    const StartupArgs args = ParseCommandLine(Words({"--help", "-s", "--version", "--quit-after-paint"}));
    QVERIFY(args.showHelp);
    QVERIFY(!args.showVersion);  // it was the name of a stored command
    QVERIFY(args.quitAfterPaint);
    QCOMPARE(args.storedCommandName, u"--version");
  }

  // Rows with applied set to false leave name and pattern empty because the test does not compare
  // them. The stored rows need a new TestHome to offer a command called "Strip spaces" with the
  // pattern "* *".
  void startupCommand_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("stored command, any case") << QStringList{"-s", "STRIP spaces"} << true << "Strip spaces"
                                              << "* *";
    // The text after -e is valid and comes first, yet the stored command is used, so the choice
    // does not depend on the order of the words.
    QTest::newRow("stored command wins over e")
        << QStringList{"-e", "<<< 'Other' E '' {*#*} >>>", "-s", "Strip spaces"} << true << "Strip spaces"
        << "* *";
    QTest::newRow("unknown stored command changes nothing") << QStringList{"-s", "No such command"} << false << ""
                                                            << "";
    // The expected pattern joins what the three brace groups match: {*}, {# ...} and {*} give
    // "*#*". The spaces between the groups and the counter's settings are not part of it.
    QTest::newRow("command text") << QStringList{"-e", "'Renumber' E '' {*} {# +0(3) +10} {*}"} << true << "Renumber"
                                  << "*#*";
    QTest::newRow("command text in its wrapper") << QStringList{"/e", "<<< 'Wrapped' E '' {*} >>>"} << true << "Wrapped"
                                                 << "*";
    // The brace is never closed, so the text is no command. The program must start as if -e had
    // not been given, and without a message box.
    QTest::newRow("invalid command text ignored") << QStringList{"-e", "<<< {* >>>"} << false << ""
                                                  << "";
  }

  void startupCommand() {
    QFETCH(QStringList, words);
    QFETCH(bool, applied);
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    // Declared before the program so that it is destroyed after it; the home folder has to exist
    // for as long as the program may use it.
    TestHome home;
    ModalAnswers answers;  // nothing is expected; an unexpected box must not hang the test
    auto app = StartProgram(home, ParseCommandLine(Words(words)));
    QVERIFY(app);
    const CommandPanel& panel = *app->mainWindow()->commandPanel();
    if (applied) {
      QCOMPARE(panel.renameType(), RenameType::Advanced);
      QCOMPARE(QString::fromStdU16String(panel.currentName()), name);
      QCOMPARE(QString::fromStdU16String(panel.CurrentCommand().pattern), pattern);
    } else {
      // With no command applied the panel stays on its start-up rename type, with no command name.
      QCOMPARE(panel.renameType(), RenameType::ChangeText);
      QVERIFY(panel.currentName().empty());
    }
    QCOMPARE(panel.commandsType(), CommandsType::Stored);
    // The program is ended before the answers are looked at, so a box that appears while closing
    // fails the test too.
    EndProgram(*app);
    QVERIFY(answers.seen().empty());
  }

  void filesGoIntoTheListAndTheirFolderIsShown() {
    TestHome home;
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) home.File(QStringLiteral("shots/") + QLatin1String(name));
    home.File(QStringLiteral("Documents/other.txt"));
    // A bare name stands for that name in the folder of the path before it.
    const QString first = home.path(QStringLiteral("shots/a.txt"));
    auto app = StartProgram(home, ParseCommandLine(Words({first, "c.txt", "-e", "{*}"})));
    QVERIFY(app);
    MainWindow& window = *app->mainWindow();
    // b.txt lies in the same folder but was not named, so its absence shows that the folder is
    // displayed without its files being read into the list.
    QCOMPARE(Names(window.renameListView()->rows()), (QStringList{"a.txt", "c.txt"}));
    QCOMPARE(window.folderBrowser()->SelectedFolderPath(), U16Path(home.path(QStringLiteral("shots/"))));
    EndProgram(*app);
  }

  void helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("help") << "--help"
                          << "Usage: velorin [OPTION]... [FILE]...";
    QTest::newRow("version") << "--version"
                             << "velorin 0.1.0";
  }

  void helpAndVersionNeedNoDisplay() {
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the child from using the display or platform plugin of the session that runs the
    // tests, so the answer has to come without either.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(ProgramPath(), {option});
    // Also returns false when the program could not be started, so the exit code below is read
    // only from a process that ran.
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput()).startsWith(expected));
  }

  void quitAfterPaintEndsTheProgram() {
    TestHome home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The store and HOME both point into the test's own folder, so the child neither reads nor
    // changes the settings of the user running the tests, and the check at the end knows where to
    // look.
    environment.insert(QStringLiteral("VELORIN_USER_STORE"), QString::fromStdString(home.storePath()));
    environment.insert(QStringLiteral("HOME"), home.path());
    process.setProcessEnvironment(environment);
    process.start(ProgramPath(), {QStringLiteral("--quit-after-paint")});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    // It ended the normal way, writing its settings.
    QVERIFY(ReadDword(home.Store(), settings_keys::kSettings, names::kScreenWidth));
  }
};

}  // namespace velorin::testing

QTEST_MAIN(velorin::testing::CommandLineTest)
#include "command_line_test.moc"
