// The Rename History window on a real history: runs made by velorin-cli (the built
// program, run as a process), by the window's own F5 and by the shell library; what undo
// of each would move back; Undo refused, disabled and done; and the window following the
// history on disk while it is open.
#include <QAccessible>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/commandpanel/change_text_panel.h"
#include "app/commandpanel/command_controls.h"
#include "app/history/rename_history_window.h"
#include "app/history/run_list_model.h"
#include "app/history/undo_preview_model.h"
#include "app/main/command_ids.h"
#include "app/main/main_actions.h"
#include "app/strings/string_ids.h"
#include "app/tests/app_test_support.h"
#include "app/tests/list_test_support.h"
#include "renamelist/run_history.h"

namespace velorin::testing {
namespace {

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

QString AccessibleName(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

QString Cell(const QAbstractItemModel& model, int row, int column) {
  return model.data(model.index(row, column)).toString();
}

// The runs of the fixture's history, by number.
enum Run : int {
  kCliRun = 1,       // cli: a.txt b.txt -> .md; blocked by kLaterRun
  kWindowRun = 2,    // the window's F5 in Documents: x.log y.log -> .txt
  kLaterRun = 3,     // cli: a.md b.md -> .markdown
  kUndoneRun = 4,    // cli, undone by velorin-cli undo 4
  kFileGoneRun = 5,  // cli: g1.txt g2.txt -> .bak, then g1.bak deleted
  kTakenRun = 6,     // cli: t.txt -> t.md, then a new t.txt made
  kShellRun = 7,     // the shell library, in a folder that is gone
};
constexpr int kRuns = 7;

}  // namespace

class HistoryWindowTest : public ProgramTest {
  Q_OBJECT

 protected:
  void PrepareHome(const TestHome& home) override {
    for (const char* name : {"Documents/x.log", "Documents/y.log", "cli/a.txt", "cli/b.txt", "undone/u.txt",
                             "gone/g1.txt", "gone/g2.txt", "taken/t.txt"}) {
      home.File(QString::fromLatin1(name));
    }
  }

  QString Folder(const char* name) { return home().path(QString::fromLatin1(name)); }

  void Cli(const QStringList& arguments) {
    const CliRun run = RunCli(home(), arguments);
    QVERIFY2(run.exitCode == 0, qPrintable(arguments.join(' ') + ": " + run.output));
  }

  void CliRename(const char* folder, const char* find, const char* replace) {
    Cli({QStringLiteral("rename"), QStringLiteral("--change-text"), QString::fromLatin1(find),
         QString::fromLatin1(replace), Folder(folder)});
  }

  // Seven runs, one of each kind the window tells apart, numbered as `Run` says.
  void MakeHistory() {
    CliRename("cli", ".txt", ".md");
    CommandPanel& panel = *window().commandPanel();
    TypeInto(panel.controls()->changeText()->findEdit(), QStringLiteral(".log"));
    TypeInto(panel.controls()->changeText()->replaceEdit(), QStringLiteral(".txt"));
    window().UpdateCommandStates();
    window().actions()[CommandId::Rename]->trigger();
    QCOMPARE(FilesIn(home().documents()), (QStringList{"x.txt", "y.txt"}));
    CliRename("cli", ".md", ".markdown");
    CliRename("undone", ".txt", ".doc");
    Cli({QStringLiteral("undo"), QString::number(kUndoneRun)});
    CliRename("gone", ".txt", ".bak");
    QVERIFY(QFile::remove(Folder("gone/g1.bak")));
    CliRename("taken", ".txt", ".md");
    home().File(QStringLiteral("taken/t.txt"));
    // The shell library journals its runs through the same history; its folder went since.
    const RunHistory history = RunHistory::OfUser();
    const std::vector<PlannedMove> plan{{u"/no-such-folder/", u"p.jpg", u"q.jpg"}};
    int error = 0;
    std::string path;
    std::optional<StartedRun> run = history.StartRun(RunInfo{u"VeloDll", u"p.jpg -> q.jpg", 1}, plan, error, path);
    QVERIFY(run);
    QCOMPARE(run->id, std::uint64_t{kShellRun});
    run->journal.Record(0, MoveResult());
    QCOMPARE(run->journal.Finish(), 0);
  }

  // Opens the window from the File menu's command and waits for what it reads.
  RenameHistoryWindow* OpenHistory(int runs) {
    window().actions()[CommandId::RenameHistory]->trigger();
    RenameHistoryWindow* history = window().historyWindow();
    if (!history || !QTest::qWaitForWindowExposed(history)) return nullptr;
    if (!QTest::qWaitFor([&] { return !history->reading() && history->runs().rowCount() == runs; }, 5000)) {
      return nullptr;
    }
    return history;
  }

  // Chooses a run by a click on its row and waits for its preview.
  static bool Choose(RenameHistoryWindow& history, int id) {
    const int row = history.runs().RowOf(static_cast<std::uint64_t>(id));
    if (row < 0) return false;
    QTableView& list = *history.runList();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, 1)).center());
    return history.chosenRun() == static_cast<std::uint64_t>(id) &&
           QTest::qWaitFor([&] { return !history.reading(); }, 5000);
  }

  // "name now > name back: outcome" for each row of the preview.
  static QStringList PreviewRows(const RenameHistoryWindow& history) {
    QStringList rows;
    const UndoPreviewModel& model = history.preview();
    for (int row = 0; row < model.rowCount(); ++row) {
      rows << Cell(model, row, UndoPreviewModel::kNameNow) + " > " + Cell(model, row, UndoPreviewModel::kNameBack) +
                  ": " + Cell(model, row, UndoPreviewModel::kOutcome);
    }
    return rows;
  }

  QString StateOf(const RenameHistoryWindow& history, int id) {
    return Cell(history.runs(), history.runs().RowOf(static_cast<std::uint64_t>(id)), RunListModel::kState);
  }

 private Q_SLOTS:
  void listsEveryRunNewestFirstAsTheCommandLineDoes() {
    MakeHistory();
    RenameHistoryWindow* history = OpenHistory(kRuns);
    QVERIFY(history);
    const RunListModel& runs = history->runs();
    QStringList rows;
    for (int row = 0; row < runs.rowCount(); ++row) {
      rows << QStringList{Cell(runs, row, RunListModel::kRun), Cell(runs, row, RunListModel::kProgram),
                          Cell(runs, row, RunListModel::kMoves), Cell(runs, row, RunListModel::kState)}
                  .join(QStringLiteral(" | "));
    }
    QCOMPARE(rows, (QStringList{
                       "7 | VeloDll | 1 | done",
                       "6 | velorin-cli | 1 | done",
                       "5 | velorin-cli | 2 | done",
                       "4 | velorin-cli | 1 | undone",
                       "3 | velorin-cli | 2 | done",
                       "2 | velorin | 2 | done",
                       "1 | velorin-cli | 2 | cannot be undone: run 3 moved the same files since",
                   }));
    const int window = runs.RowOf(kWindowRun);
    QCOMPARE(Cell(runs, window, RunListModel::kFolders), home().documents() + '/');
    QVERIFY2(Cell(runs, window, RunListModel::kCommand).contains(QStringLiteral("'.log'")),
             qPrintable(Cell(runs, window, RunListModel::kCommand)));
    QVERIFY(QDateTime::fromString(Cell(runs, window, RunListModel::kTime), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                .isValid());
    // The newest run is chosen at first.
    QCOMPARE(history->chosenRun(), std::optional<std::uint64_t>(kShellRun));

    // What a screen reader calls the lists and buttons.
    QCOMPARE(AccessibleName(history->runList()), QStringLiteral("Renames in the history"));
    QCOMPARE(AccessibleName(history->previewList()), QStringLiteral("What undo would move back"));
    QCOMPARE(AccessibleName(history->undoButton()), QStringLiteral("Undo"));
    QStringList buttons;
    for (QPushButton* button : history->findChildren<QPushButton*>()) buttons << AccessibleName(button);
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Close", "Help", "Undo"}));
  }

  void theChosenRunShowsWhatUndoWouldMoveBack_data() {
    QTest::addColumn<int>("run");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<bool>("undo");
    QTest::newRow("the window's run") << int(kWindowRun)
                                      << QStringList{"y.txt > y.log: moves back", "x.txt > x.log: moves back"}
                                      << "Undo of rename 2 would move back 2 of 2 files." << true;
    QTest::newRow("blocked by a later run")
        << int(kCliRun)
        << QStringList{"b.md > b.txt: cannot move back: file gone", "a.md > a.txt: cannot move back: file gone"}
        << "cannot be undone: run 3 moved the same files since. Undo of rename 1 would move back 0 of 2 files." << true;
    QTest::newRow("undone") << int(kUndoneRun) << QStringList{} << "Rename 4 has nothing to undo." << false;
    QTest::newRow("a file gone") << int(kFileGoneRun)
                                 << QStringList{"g2.bak > g2.txt: moves back",
                                                "g1.bak > g1.txt: cannot move back: file gone"}
                                 << "Undo of rename 5 would move back 1 of 2 files." << true;
    QTest::newRow("its old name taken") << int(kTakenRun)
                                        << QStringList{"t.md > t.txt: cannot move back: name taken now"}
                                        << "Undo of rename 6 would move back 0 of 1 file." << true;
    QTest::newRow("its folder gone") << int(kShellRun) << QStringList{"q.jpg > p.jpg: cannot move back: folder gone"}
                                     << "Undo of rename 7 would move back 0 of 1 file." << true;
  }

  void theChosenRunShowsWhatUndoWouldMoveBack() {
    QFETCH(int, run);
    QFETCH(QStringList, rows);
    QFETCH(QString, summary);
    QFETCH(bool, undo);
    MakeHistory();
    RenameHistoryWindow* history = OpenHistory(kRuns);
    QVERIFY(history);
    QVERIFY(Choose(*history, run));
    QCOMPARE(PreviewRows(*history), rows);
    QCOMPARE(history->summary()->text(), summary);
    QCOMPARE(history->undoButton()->isEnabled(), undo);
  }

  void undoOfABlockedRunIsRefusedNamingTheLaterRun() {
    MakeHistory();
    RenameHistoryWindow* history = OpenHistory(kRuns);
    QVERIFY(history);
    QVERIFY(Choose(*history, kCliRun));
    ModalAnswers answers;
    history->undoButton()->click();
    QVERIFY(answers.WaitFor(1));
    QCOMPARE(answers.seen().front().helpContext, str::kUndoBlocked);
    QVERIFY2(answers.seen().front().text.startsWith(
                 QStringLiteral("Rename 1 can not be undone: later renames (3) moved the same files since.")),
             qPrintable(answers.seen().front().text));
    QCOMPARE(FilesIn(Folder("cli")), (QStringList{"a.markdown", "b.markdown"}));
  }

  // Undo takes the chosen run, not the newest: the window's own run in the middle of the
  // history goes back, the list shows its files, and the window shows it undone. Once the
  // later run is undone too, the run it blocked can go back.
  void undoMovesTheChosenRunBackAndEverythingShowsIt() {
    MakeHistory();
    RenameHistoryWindow* history = OpenHistory(kRuns);
    QVERIFY(history);
    QVERIFY(Choose(*history, kWindowRun));
    history->undoButton()->click();
    QCOMPARE(FilesIn(home().documents()), (QStringList{"x.log", "y.log"}));
    QCOMPARE(OldNames(*window().renameListView()), (QStringList{"x.log", "y.log"}));
    QTRY_COMPARE(StateOf(*history, kWindowRun), QStringLiteral("undone"));
    QCOMPARE(history->chosenRun(), std::optional<std::uint64_t>(kWindowRun));
    QTRY_VERIFY(!history->reading());
    QVERIFY(!history->undoButton()->isEnabled());
    QCOMPARE(PreviewRows(*history), QStringList{});

    QVERIFY(Choose(*history, kLaterRun));
    history->undoButton()->click();
    QTRY_COMPARE(StateOf(*history, kCliRun), QStringLiteral("done"));
    QVERIFY(Choose(*history, kCliRun));
    history->undoButton()->click();
    QCOMPARE(FilesIn(Folder("cli")), (QStringList{"a.txt", "b.txt"}));
    QTRY_COMPARE(StateOf(*history, kCliRun), QStringLiteral("undone"));
  }

  // A rename made meanwhile on the command line appears while the window stays open and
  // the run chosen stays chosen; a file that went away is seen when the window is
  // activated again, though the history did not change.
  void theWindowFollowsTheHistoryOnDisk() {
    RenameHistoryWindow* history = OpenHistory(0);
    QVERIFY(history);
    QCOMPARE(history->summary()->text(), QStringLiteral("No renames in the history."));
    QVERIFY(!history->undoButton()->isEnabled());
    CliRename("gone", ".txt", ".bak");
    QTRY_COMPARE(history->runs().rowCount(), 1);
    QTRY_COMPARE(PreviewRows(*history), (QStringList{"g2.bak > g2.txt: moves back", "g1.bak > g1.txt: moves back"}));
    QVERIFY(history->undoButton()->isEnabled());

    CliRename("cli", ".txt", ".md");
    QTRY_COMPARE(history->runs().rowCount(), 2);
    QCOMPARE(Cell(history->runs(), 0, RunListModel::kRun), QStringLiteral("2"));
    QCOMPARE(history->chosenRun(), std::optional<std::uint64_t>(1));

    QTRY_VERIFY(!history->reading());
    QVERIFY(QFile::remove(Folder("gone/g1.bak")));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(history, &activate);
    QTRY_COMPARE(PreviewRows(*history),
                 (QStringList{"g2.bak > g2.txt: moves back", "g1.bak > g1.txt: cannot move back: file gone"}));

    // Closed and opened again, it shows what happened meanwhile.
    history->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
    QVERIFY(!history->isVisible());
    CliRename("taken", ".txt", ".md");
    QCOMPARE(OpenHistory(3), history);
  }
};

}  // namespace velorin::testing

QTEST_MAIN(velorin::testing::HistoryWindowTest)
#include "history_window_test.moc"
