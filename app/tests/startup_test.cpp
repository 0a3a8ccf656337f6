// Start-up and exit of the program: the first run, the window's place and the folder
// pane's width kept between runs, the screen check, a damaged settings store.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QScrollArea>
#include <QTest>

#include "app/commandpanel/command_panel.h"
#include "app/folders/folder_browser_view.h"
#include "app/foldertree/folder_tree_view.h"
#include "app/listview/rename_list_view.h"
#include "app/main/window_placement.h"
#include "app/settings/settings_names.h"
#include "app/tests/app_test_support.h"
#include "app/tests/modal_support.h"
#include "commands/settings_keys.h"

namespace velorin::testing {

// The window took the default place: the default size, centred (the desktop may shift
// it by its frame to keep that on the screen).
void ExpectDefaultPlace(const MainWindow& window) {
  // The expected size and place come from the primary screen as it is now, so the check holds on a
  // desktop of another size. A failed check returns from this helper only; the calling test goes
  // on with its next line.
  const QRect expected = DefaultWindowRect(QGuiApplication::primaryScreen()->availableGeometry());
  QCOMPARE(window.size(), expected.size());
  // The distance is the sideways and downward shift added together: 3 pixels across and 5 down
  // give 8 and pass, 4 and 5 give 9 and fail.
  QVERIFY((window.geometry().center() - expected.center()).manhattanLength() <= 8);
}

// The tests work on a settings store inside a TestHome of their own: they prepare files or stored
// values, start the program on that home, look at its window, end it and read back what it saved.
// The home is declared before the program, so it outlives it.
class StartupTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Nothing is written to the settings before this start, so the values checked here are the
  // program's own defaults. The two files make the row count show that the Documents folder was
  // really read.
  void firstRunUsesDefaults() {
    TestHome home;
    home.File(QStringLiteral("Documents/a.txt"));
    home.File(QStringLiteral("Documents/b.txt"));
    auto app = StartProgram(home);
    QVERIFY(app);
    MainWindow& window = *app->mainWindow();

    QCOMPARE(window.windowTitle(), QStringLiteral("Velorin"));
    QVERIFY(!window.isMaximized());
    ExpectDefaultPlace(window);
    QCOMPARE(window.splitter()->sizes().value(0), 360);
    // The controls keep their width in the narrower pane beside it and scroll sideways,
    // their whole height shown.
    QWidget* controls = window.commandPanel()->controlsArea();
    auto* scroller = window.commandPanel()->findChild<QScrollArea*>(QStringLiteral("controlsScroller"));
    QVERIFY(scroller);
    // A viewport narrower than the controls' minimum width forces sideways scrolling, while one at
    // least as high as their minimum height needs no scrolling up and down.
    QVERIFY(scroller->viewport()->width() < controls->minimumSizeHint().width());
    QVERIFY(scroller->viewport()->height() >= controls->minimumSizeHint().height());
    QCOMPARE(window.commandPanel()->commandsType(), CommandsType::Stored);
    QCOMPARE(window.commandPanel()->renameType(), RenameType::ChangeText);
    QVERIFY(window.commandPanel()->store().count() > 0);  // default.cmds
    // The pane gives the selected folder with a slash at its end, so the slash is added before
    // comparing.
    QCOMPARE(window.folderBrowser()->SelectedFolderPath(), U16Path(home.documents() + QLatin1Char('/')));
    QCOMPARE(window.renameListView()->rowCount(), std::size_t{2});
    QVERIFY(window.idleLabel()->isVisible());
    QCOMPARE(window.idleLabel()->text(), QStringLiteral("For Help, press F1"));
    EndProgram(*app);
  }

  // With neither "Last folder" nor a Documents folder no folder is selected in the folder
  // pane, also after the tree took the focus; Add Files and Add Folders still open their
  // dialog, and its OK empties the list.
  void addingWithNoFolderSelectedStillOpensTheDialog_data() {
    QTest::addColumn<bool>("folders");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("rowsAfter");
    // One row is in the list before the dialog opens. OK without a chosen folder leaves 0 rows,
    // Cancel leaves that 1 row.
    QTest::newRow("Add Files, OK") << false << true << 0;
    QTest::newRow("Add Files, Cancel") << false << false << 1;
    QTest::newRow("Add Folders, OK") << true << true << 0;
    QTest::newRow("Add Folders, Cancel") << true << false << 1;
  }

  void addingWithNoFolderSelectedStillOpensTheDialog() {
    QFETCH(bool, folders);
    QFETCH(bool, ok);
    QFETCH(int, rowsAfter);
    TestHome home;
    // Documents has to go before the program starts, or the start would select it. The file is put
    // in another folder so that there is still something to add.
    QVERIFY(QDir(home.documents()).removeRecursively());
    home.File(QStringLiteral("elsewhere/a.txt"));
    auto app = StartProgram(home);
    QVERIFY(app);
    MainWindow& window = *app->mainWindow();
    QCOMPARE(window.renameListView()->rowCount(), std::size_t{0});
    // Adding by path needs no selected folder. It gives the list the one row that OK must remove
    // and Cancel must keep.
    window.commandPanel()->AddDropped({U16Path(home.path(QStringLiteral("elsewhere/a.txt")))});
    QCOMPARE(window.renameListView()->rowCount(), std::size_t{1});
    FolderBrowserView& pane = *window.folderBrowser();
    pane.tree()->setFocus(Qt::TabFocusReason);
    // Focus may arrive only after events are handled, so the check is retried instead of made
    // once.
    QTRY_VERIFY(pane.tree()->hasFocus());
    QVERIFY(pane.tree()->currentIndex().isValid());  // Qt makes the first folder current
    // A current index in the tree is not yet a selected folder: the view has the one here while
    // the pane still reports an empty path.
    QVERIFY(pane.SelectedFolderPath().empty());

    QStringList shown;
    // The answer is prepared before the dialog is opened, because AddFiles and AddFolders come
    // back only after the dialog has been closed.
    WhenModal<QDialog> answer([&](QDialog& dialog) {
      shown << dialog.windowTitle();
      ok ? dialog.accept() : dialog.reject();
    });
    folders ? pane.AddFolders() : pane.AddFiles();
    // Comparing the whole list of titles also proves that the dialog came up exactly once.
    QCOMPARE(shown, QStringList{folders ? "Add Folders to Rename List" : "Add Files to Rename List"});
    QCOMPARE(window.renameListView()->rowCount(), static_cast<std::size_t>(rowsAfter));
    EndProgram(*app);
  }

  void placementIsKeptBetweenRuns_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
  }

  // Two runs share one home. The first program is destroyed at the end of the inner block, so the
  // store is read, and the second run started, after it has gone.
  void placementIsKeptBetweenRuns() {
    QFETCH(bool, maximised);
    TestHome home;
    const QRect restored(60, 40, 700, 500);
    {
      auto app = StartProgram(home);
      QVERIFY(app);
      MainWindow& window = *app->mainWindow();
      window.setGeometry(restored);
      window.splitter()->setSizes({250, 450});
      if (maximised) {
        // Maximising after the geometry was set leaves 700 by 500 as the normal geometry, so both
        // rows expect the same four stored edges.
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
      }
      EndProgram(*app);
    }
    const SettingsStore store = home.Store();
    // ReadDword gives an optional, so a value that was not stored fails the comparison instead of
    // passing for zero.
    QCOMPARE(ReadDword(store, settings_keys::kSettings, names::kWindowLeft), std::optional<std::uint32_t>(60));
    QCOMPARE(ReadDword(store, settings_keys::kSettings, names::kWindowTop), std::optional<std::uint32_t>(40));
    // The stored right and bottom edges are left plus width and top plus height: 60 + 700 = 760
    // and 40 + 500 = 540. QRect::right() and bottom() would give one less, 759 and 539.
    QCOMPARE(ReadDword(store, settings_keys::kSettings, names::kWindowRight), std::optional<std::uint32_t>(760));
    QCOMPARE(ReadDword(store, settings_keys::kSettings, names::kWindowBottom), std::optional<std::uint32_t>(540));
    QCOMPARE(ReadDword(store, settings_keys::kSettings, names::kWindowMaximised),
             std::optional<std::uint32_t>(maximised ? 1 : 0));
    QCOMPARE(ReadDword(store, settings_keys::kSettings, names::kBrowserWidth), std::optional<std::uint32_t>(250));

    auto again = StartProgram(home);
    QVERIFY(again);
    MainWindow& window = *again->mainWindow();
    QCOMPARE(window.isMaximized(), maximised);
    QCOMPARE(window.splitter()->sizes().value(0), 250);
    if (maximised) {
      // A maximised window fills the screen, so the kept place is read from its normal geometry
      // first. Restoring it then lets both rows share the last check.
      QCOMPARE(window.normalGeometry(), restored);
      window.showNormal();
    }
    QTRY_COMPARE(window.geometry(), restored);
    EndProgram(*again);
  }

  // A stored screen of 1 by 1 cannot match the real one, so the stored numbers must be ignored,
  // while the last folder, which is text, must still be used.
  void anotherScreenSizeDropsNumbersButKeepsLastFolder() {
    TestHome home;
    home.File(QStringLiteral("photos/one.jpg"));
    {
      // The inner block ends this test's use of the store before the program opens it.
      const SettingsStore store = home.Store();
      const auto key = settings_keys::kSettings;
      SetDword(store, key, names::kScreenWidth, 1);
      SetDword(store, key, names::kScreenHeight, 1);
      SetDword(store, key, names::kWindowLeft, 10);
      SetDword(store, key, names::kWindowTop, 10);
      SetDword(store, key, names::kWindowRight, 500);
      SetDword(store, key, names::kWindowBottom, 400);
      SetDword(store, key, names::kBrowserWidth, 200);
      SetDword(store, key, u"RenameList col-shown 3", 1);
      SetString(store, key, names::kLastFolder, U16Path(home.path(QStringLiteral("photos/"))));
    }
    auto app = StartProgram(home);
    QVERIFY(app);
    MainWindow& window = *app->mainWindow();
    ExpectDefaultPlace(window);
    // 360 is the default; the 200 stored above would show here if the numbers had been taken over.
    QCOMPARE(window.splitter()->sizes().value(0), 360);
    QVERIFY(!window.renameListView()->IsColumnShown(ListColumn::FileSize));
    QCOMPARE(window.folderBrowser()->SelectedFolderPath(), U16Path(home.path(QStringLiteral("photos/"))));
    QCOMPARE(window.renameListView()->rowCount(), std::size_t{1});
    EndProgram(*app);
    // The screen it was closed on is recorded, so the next start keeps the numbers.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QCOMPARE(ReadDword(home.Store(), settings_keys::kSettings, names::kScreenWidth),
             std::optional<std::uint32_t>(screen.width()));
  }

  void aBadStoreIsReportedOnceAndTheProgramStarts_data() {
    QTest::addColumn<bool>("velorinStore");  // a damaged Velorin store, else a file of another kind
    QTest::addColumn<int>("message");
    QTest::newRow("damaged Velorin store") << true << 6350;
    QTest::newRow("not a settings store") << false << 6359;
  }

  // Both rows put an unusable file where the store belongs: the first half of a real store, or
  // 5000 letters. The program must start either way, but it may replace only a file that is its
  // own.
  void aBadStoreIsReportedOnceAndTheProgramStarts() {
    QFETCH(bool, velorinStore);
    QFETCH(int, message);
    TestHome home;
    const QString path = QString::fromStdString(home.storePath());
    QByteArray bytes(5000, 'z');
    if (velorinStore) {
      {
        const SettingsStore store = home.Store();
        auto key = store.CreateKey(u"Many");
        // 2000 values of 100 characters make at least 200,000 characters, so cutting the file in
        // half removes a large part of its contents.
        for (int i = 0; i < 2000; ++i) key->SetString(U16Path(QString::number(i)), std::u16string(100, u'x'));
        QVERIFY(key->Close());
      }
      QFile whole(path);
      QVERIFY(whole.open(QIODevice::ReadOnly));
      bytes = whole.readAll();
      bytes.truncate(bytes.size() / 2);
      // These side files belong to the whole store. Without them the next start has only the
      // shortened main file to go by.
      for (const char* suffix : {"-wal", "-shm"}) QFile::remove(path + QLatin1String(suffix));
    }
    QFile file(path);
    // Opening for writing alone empties the file first, so it ends up holding exactly these bytes,
    // however long it was before.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    // This must exist before the start, as the message can come up while the program is still
    // starting.
    ModalAnswers answers;
    auto app = StartProgram(home);
    QVERIFY(app);
    QVERIFY(answers.WaitFor(1));
    QCOMPARE(answers.seen().front().helpContext, message);
    QVERIFY(answers.seen().front().text.contains(path));
    QVERIFY(app->mainWindow()->isVisible());
    // Handling the waiting events once more gives a second message the chance to appear before the
    // messages are counted.
    QCoreApplication::processEvents();
    QCOMPARE(answers.seen().size(), std::size_t{1});
    EndProgram(*app);
    if (velorinStore) {
      // Kept aside, and a fresh store took this run's settings.
      QVERIFY(QFile::exists(path + QStringLiteral(".damaged")));
      QVERIFY(ReadDword(home.Store(), settings_keys::kSettings, names::kBrowserWidth));
    } else {
      // Another file is left exactly as it was.
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), bytes);
    }
  }

  void aMissingDefaultCommandsFileIsReported() {
    TestHome home;
    // The old value is put back straight after the start, before the first check that can leave
    // the test, so a failure here does not take default.cmds away from later tests.
    const QByteArray programs = qgetenv("VELORIN_BIN_DIR");
    qputenv("VELORIN_BIN_DIR", home.path().toLocal8Bit());  // a folder without default.cmds
    ModalAnswers answers;
    auto app = StartProgram(home);
    qputenv("VELORIN_BIN_DIR", programs);
    QVERIFY(app);
    QVERIFY(answers.WaitFor(1));
    QCOMPARE(answers.seen().front().helpContext, 5044);
    // Only the text up to the opening bracket is compared; the reason that follows it is left
    // open.
    QVERIFY(answers.seen().front().text.startsWith(QStringLiteral("Failed to read the commands from the file \"") +
                                                   home.path() + QStringLiteral("/default.cmds\"\n(")));
    QCOMPARE(app->mainWindow()->commandPanel()->store().count(), std::size_t{0});
    EndProgram(*app);
  }
};

}  // namespace velorin::testing

// QTEST_MAIN supplies main() and runs the private slots, feeding a test from the slot of the same
// name with _data at its end. The class is declared in a .cpp file, so its moc output has to be
// included here.
QTEST_MAIN(velorin::testing::StartupTest)
#include "startup_test.moc"
