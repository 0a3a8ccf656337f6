// Renaming in the window on real files: F5 with its journal, Undo Rename by the program
// or by velorin-cli, the selected files, one file by a typed name, auto-select's Stop,
// and the adding dialogs.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <random>
#include <sys/stat.h>

#include "app/adding/add_files_dialog.h"
#include "app/autoselect/auto_selecting_dialog.h"
#include "app/commandpanel/advanced_panel.h"
#include "app/commandpanel/change_text_panel.h"
#include "app/commandpanel/command_controls.h"
#include "app/folders/folder_browser_view.h"
#include "app/main/command_ids.h"
#include "app/main/main_actions.h"
#include "app/renaming/single_rename_dialog.h"
#include "app/tests/app_test_support.h"
#include "app/tests/list_test_support.h"
#include "commands/recent_commands.h"
#include "commands/settings_keys.h"
#include "engine/command_text.h"
#include "platform/settings_paths.h"

namespace velorin::testing {
namespace {

// Calls `answer` with the first modal dialog of type T that appears while it lives.
template <class T>
class DialogAnswer {
 public:
  // Polls every 5 ms instead of looking once, because the dialog may come late, as the auto-select
  // one does. The connection captures `this` and ends with timer_, so the answer cannot be called
  // after this object is gone.
  explicit DialogAnswer(std::function<void(T&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // The cast gives null for other modal windows, such as message boxes, so those are left for
      // a ModalAnswers living at the same time.
      auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible() || answered_) return;
      // Set before the call: the answer may open another event loop, for example through a message
      // box, and the timer would then call it a second time for the same dialog.
      answered_ = true;
      answer_(*dialog);
    });
    timer_.start(5);
  }
  // Callers check this after the action, since checks inside the answer prove nothing if the
  // dialog never appeared.
  bool answered() const { return answered_; }

 private:
  std::function<void(T&)> answer_;
  QTimer timer_;
  bool answered_ = false;
};

// Sorted by name, so results can be compared with literal lists. Folders are listed too, so an
// unexpected one makes a comparison fail.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The cases type into the real controls, trigger the window's actions and compare two things: the
// names on disk through FilesIn, and the rows still in the list through OldNames. The two differ
// on purpose, because a renamed file leaves the list.
class RenameTest : public ProgramTest {
  Q_OBJECT

 protected:
  // The expected lists in the cases below are built on these three files: two share an extension
  // and the third has another, so a Find for ".txt" leaves one file alone.
  void PrepareHome(const TestHome& home) override {
    for (const char* name : {"a.txt", "b.txt", "c.log"}) home.File(QStringLiteral("Documents/") + name);
  }
  QString documents() { return home().documents(); }
  CommandPanel& panel() { return *window().commandPanel(); }
  RenameListView& view() { return *window().renameListView(); }
  // Only sets up the command and its preview; nothing on disk changes until a rename is triggered.
  void Find(const QString& find, const QString& replace) {
    TypeInto(panel().controls()->changeText()->findEdit(), find);
    TypeInto(panel().controls()->changeText()->replaceEdit(), replace);
  }
  // The states are refreshed first, so that the action is triggered in the state the current list,
  // selection and history give it.
  void Trigger(CommandId id) {
    window().UpdateCommandStates();
    window().actions()[id]->trigger();
  }
  bool UndoEnabled() {
    window().UpdateCommandStates();
    return window().actions()[CommandId::UndoRename]->isEnabled();
  }
  // Selects rows by their old names. The names must be in the list: a missing one gives row -1,
  // which selects nothing.
  void SelectRows(const QStringList& names) {
    view().setFocus();  // the list's own commands need it
    // Focus may arrive only after some events have been handled, so this waits for it instead of
    // checking once.
    QTRY_VERIFY(view().hasFocus());
    view().clearSelection();
    const QStringList rows = OldNames(view());
    for (const QString& name : names) {
      view().selectionModel()->select(view().listModel().index(static_cast<int>(rows.indexOf(name)), 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }

 private Q_SLOTS:
  void renameAllThenUndoRenameInTheWindow() {
    QVERIFY(!UndoEnabled());
    Find(QStringLiteral(".txt"), QStringLiteral(".md"));
    QCOMPARE(NewNameOf(view(), QStringLiteral("a.txt")), QStringLiteral("a.md"));
    // Renames every row whose new name differs. c.log does not contain ".txt", so it keeps its
    // name and its row.
    Trigger(CommandId::Rename);
    QCOMPARE(FilesIn(documents()), (QStringList{"a.md", "b.md", "c.log"}));
    QCOMPARE(OldNames(view()), QStringList{"c.log"});  // renamed files leave the list
    QVERIFY(UndoEnabled());
    QCOMPARE(panel().recentCommands().commands().count(), std::size_t{1});

    // Undo replaces the rows instead of adding to them: c.log was still listed before it and is
    // gone afterwards.
    Trigger(CommandId::UndoRename);
    QCOMPARE(FilesIn(documents()), (QStringList{"a.txt", "b.txt", "c.log"}));
    QCOMPARE(OldNames(view()), (QStringList{"a.txt", "b.txt"}));  // exactly the restored files
    QVERIFY(!UndoEnabled());
  }

  void theRecentCommandIsStoredWhenTheRenameStartsBesideTheCommandLines() {
    // Reads a fresh copy from the store each time, not the panel's list in memory, so it sees what
    // both the window and the command line wrote. A key that does not exist yet gives an empty
    // list, and commands are turned into their text so that they compare as strings.
    const auto storedRecent = [this] {
      RecentCommandList recent;
      if (auto key = home().Store().OpenKey(settings_keys::kRecentCommands, KeyAccess::Read)) {
        recent.LoadFromRegistry(*key);
      }
      QStringList texts;
      for (const RenameCommand& command : recent.commands().commands()) {
        texts << QString::fromStdU16String(WriteCommandText(command));
      }
      return texts;
    };
    Find(QStringLiteral(".txt"), QStringLiteral(".md"));
    Trigger(CommandId::Rename);
    // In the store at once: a program killed now keeps it.
    const QStringList first = storedRecent();
    QCOMPARE(first.size(), 1);

    // A separate process renames c.log and records its command in the same store while the window
    // is still running.
    const CliRun cli = RunCli(home(), {"rename", "--change-text", ".log", ".text", documents()});
    QCOMPARE(cli.exitCode, 0);
    QCOMPARE(FilesIn(documents()), (QStringList{"a.md", "b.md", "c.text"}));
    // The command line has to add to the window's entry, not replace it.
    QCOMPARE(storedRecent().size(), 2);

    // The program's next rename merges with what the command line recorded (its files
    // are gone from the list, so it renames nothing, but it is recorded all the same).
    Find(QStringLiteral(".md"), QStringLiteral(".txt"));
    // Answers any box that the rename with nothing to do may raise, which would otherwise hold up
    // the trigger.
    const ModalAnswers answers;
    Trigger(CommandId::Rename);
    const QStringList merged = storedRecent();
    QCOMPARE(merged.size(), 3);
    // The oldest command comes last: after the merge the order is .md to .txt, .log to .text, then
    // .txt to .md, which was recorded first.
    QCOMPARE(merged.back(), first.front());
    // The panel's own list has taken over the command line's entry too, so memory and store agree.
    QCOMPARE(panel().recentCommands().commands().count(), std::size_t{3});
  }

  void theWindowsRenameIsUndoneByTheCommandLine() {
    Find(QStringLiteral("b"), QStringLiteral("a"));  // b.txt -> a.txt clashes
    const ModalAnswers answers;
    Trigger(CommandId::Rename);
    // One clash stops the whole run before any file is touched, and so there is nothing to undo
    // either.
    QCOMPARE(answers.seen().size(), std::size_t{1});
    QCOMPARE(answers.seen().front().helpContext, 5016);
    QCOMPARE(FilesIn(documents()), (QStringList{"a.txt", "b.txt", "c.log"}));
    QVERIFY(!UndoEnabled());
    QCOMPARE(panel().recentCommands().commands().count(), std::size_t{1});  // recorded all the same

    // Change Text works on the whole name, extension included, so all three files change: a.txt
    // becomes a_txt.
    Find(QStringLiteral("."), QStringLiteral("_"));
    Trigger(CommandId::Rename);
    QCOMPARE(FilesIn(documents()), (QStringList{"a_txt", "b_txt", "c_log"}));

    QProcess cli;
    // VELORIN_BIN_DIR has to name the folder that holds velorin-cli. The undo takes no arguments
    // and finds the window's last run in the history they share.
    cli.start(qEnvironmentVariable("VELORIN_BIN_DIR") + QStringLiteral("/velorin-cli"), {QStringLiteral("undo")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(FilesIn(documents()), (QStringList{"a.txt", "b.txt", "c.log"}));
    // The one run is undone: once the history's watch reports it, nothing is left to undo.
    QTRY_VERIFY(!UndoEnabled());
  }

  // Two runs touch different files, so the names on disk show which of them an undo has taken
  // back.
  void theWindowUndoesItsRunsNewestFirstAndTheHistoryNamesThem() {
    Find(QStringLiteral(".txt"), QStringLiteral(".md"));
    Trigger(CommandId::Rename);
    Find(QStringLiteral(".log"), QStringLiteral(".md"));
    Trigger(CommandId::Rename);
    QCOMPARE(FilesIn(documents()), (QStringList{"a.md", "b.md", "c.md"}));

    // Takes back only the second run: c.md becomes c.log again while a.md and b.md stay.
    Trigger(CommandId::UndoRename);
    QCOMPARE(FilesIn(documents()), (QStringList{"a.md", "b.md", "c.log"}));
    QCOMPARE(OldNames(view()), QStringList{"c.log"});
    QVERIFY(UndoEnabled());  // the first run is still in effect
    Trigger(CommandId::UndoRename);
    QCOMPARE(FilesIn(documents()), (QStringList{"a.txt", "b.txt", "c.log"}));
    QVERIFY(!UndoEnabled());

    QProcess cli;
    cli.start(qEnvironmentVariable("VELORIN_BIN_DIR") + QStringLiteral("/velorin-cli"),
              {QStringLiteral("history"), QStringLiteral("--json")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    // The output has one JSON object per line; the empty part after the last line break is dropped
    // so that it is not counted.
    const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Undone runs stay in the history and are marked, so both are still listed.
    QCOMPARE(lines.size(), 2);
    for (const QString& line : lines) {
      QVERIFY2(line.contains(QStringLiteral("\"frontEnd\":\"velorin\"")), qPrintable(line));
      QVERIFY2(line.contains(QStringLiteral("\"state\":\"undone\"")), qPrintable(line));
    }
  }

  // Each new name is the old name of the next file. Renaming 1.txt first would meet the 2.txt that
  // is still there, so the order matters in both directions.
  void aChainIsRenamedAndUndoneInOrder() {
    for (const char* name : {"chain/1.txt", "chain/2.txt"}) home().File(QString::fromLatin1(name));
    const QString chain = home().path(QStringLiteral("chain"));
    QVERIFY(OpenFolder(window(), U16Path(chain)));
    panel().ChooseRenameType(RenameType::ChangeNumber);
    // An offset of 1 turns 1 into 2 and 2 into 3.
    TypeInto(panel().controls()->findChild<QLineEdit*>(QStringLiteral("offsetEdit")), QStringLiteral("1"));
    QCOMPARE(NewNames(view()), (QStringList{"2.txt", "3.txt"}));
    Trigger(CommandId::Rename);  // 2 -> 3 first, then 1 -> 2
    QCOMPARE(FilesIn(chain), (QStringList{"2.txt", "3.txt"}));
    Trigger(CommandId::UndoRename);  // last-first: 2 -> 1, then 3 -> 2
    QCOMPARE(FilesIn(chain), (QStringList{"1.txt", "2.txt"}));
    QCOMPARE(OldNames(view()), (QStringList{"1.txt", "2.txt"}));
  }

  void renameSelectedAsksAboutReadOnlyFilesAndFailures() {
    Find(QStringLiteral(".txt"), QStringLiteral(".md"));
    const QByteArray aPath = QFile::encodeName(documents() + QStringLiteral("/a.txt"));
    // Mode 0444 takes away write permission. The list learned the file's state when it read the
    // folder, so the folder is read again below.
    QCOMPARE(::chmod(aPath.constData(), 0444), 0);
    window().folderBrowser()->ReadFolder(false);
    QVERIFY(FolderReadEnded(window()));
    Find(QStringLiteral(".txt"), QStringLiteral(".md"));
    SelectRows({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    {
      // Cancel at the question about read-only files gives up the whole selection: b.txt can be
      // written and still keeps its name.
      const ModalAnswers cancel(QDialogButtonBox::Cancel);
      Trigger(CommandId::RenameSelected);
      QCOMPARE(cancel.seen().size(), std::size_t{1});
      QCOMPARE(cancel.seen().front().helpContext, 5077);
    }
    QCOMPARE(FilesIn(documents()), (QStringList{"a.txt", "b.txt", "c.log"}));

    // The list does not know of this file, so the preview sees no clash and the failure comes only
    // when a.txt is about to be moved.
    home().File(QStringLiteral("Documents/a.md"));  // taken after the listing was read
    {
      ModalAnswers ok;
      Trigger(CommandId::RenameSelected);
      // Two boxes in a fixed order: first the question about the read-only file, then the failure
      // that names a.txt.
      QVERIFY(ok.WaitFor(2));
      QCOMPARE(ok.seen()[0].helpContext, 5077);
      QCOMPARE(ok.seen()[1].helpContext, 5019);
      QVERIFY(ok.seen()[1].text.contains(QStringLiteral("a.txt")));
    }
    // The failure was passed over; b.txt was renamed and left the list.
    QCOMPARE(FilesIn(documents()), (QStringList{"a.md", "a.txt", "b.md", "c.log"}));
    QVERIFY(!OldNames(view()).contains(QStringLiteral("b.txt")));
    QVERIFY(OldNames(view()).contains(QStringLiteral("a.txt")));
    QVERIFY(!UndoEnabled());  // renaming the selection keeps no undo record
  }

  // "message" is the help context of the expected box, with 0 for no box. "files" is the folder
  // afterwards; its first entry also tells the test whether a.txt was renamed.
  void renameSingleFile_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("message");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("new name") << "z.txt" << 0 << QStringList{"b.txt", "c.log", "z.txt"};
    QTest::newRow("same name") << "a.txt" << 0 << QStringList{"a.txt", "b.txt", "c.log"};
    QTest::newRow("case only") << "A.txt" << 0 << QStringList{"A.txt", "b.txt", "c.log"};
    QTest::newRow("empty") << "" << 5021 << QStringList{"a.txt", "b.txt", "c.log"};
    QTest::newRow("taken") << "b.txt" << 5020 << QStringList{"a.txt", "b.txt", "c.log"};
  }

  void renameSingleFile() {
    QFETCH(QString, typed);
    QFETCH(int, message);
    QFETCH(QStringList, files);
    // Gives a.txt the new name q.txt in the preview, which is the name the dialog has to offer.
    Find(QStringLiteral("a"), QStringLiteral("q"));
    SelectRows({QStringLiteral("a.txt")});
    QString offered;
    DialogAnswer<SingleRenameDialog> answer([&](SingleRenameDialog& dialog) {
      offered = dialog.toEdit()->text();
      // The offered name is selected as a whole, so typing replaces it.
      QCOMPARE(dialog.toEdit()->selectedText(), offered);
      dialog.toEdit()->setText(typed);
      dialog.accept();
    });
    const ModalAnswers boxes;
    Trigger(CommandId::RenameSingle);
    QVERIFY(answer.answered());
    QCOMPARE(offered, QStringLiteral("q.txt"));
    QCOMPARE(boxes.seen().size(), static_cast<std::size_t>(message ? 1 : 0));
    if (message) QCOMPARE(boxes.seen().front().helpContext, message);
    QCOMPARE(FilesIn(documents()), files);
    // The comparison respects case, so A.txt counts as renamed and its old row has to be gone.
    const bool renamed = files.first() != QStringLiteral("a.txt");
    QCOMPARE(OldNames(view()).contains(QStringLiteral("a.txt")), !renamed);
  }

  void autoSelectShowsItsDialogLateAndStopsAtOnce() {
    // Long names of two letters keep the search busy for seconds.
    std::mt19937 random(7);
    // The generator's seed is fixed, so each run makes the same eight names of 60 letters.
    for (int file = 0; file < 8; ++file) {
      QString name;
      for (int i = 0; i < 60; ++i) name += (random() & 1) ? QLatin1Char('a') : QLatin1Char('b');
      home().File(QStringLiteral("slow/") + name);
    }
    QVERIFY(OpenFolder(window(), U16Path(home().path(QStringLiteral("slow")))));
    QCOMPARE(view().rowCount(), std::size_t{8});
    QElapsedTimer shown;
    QString bestWhenStopped;
    DialogAnswer<AutoSelectingDialog> stop([&](AutoSelectingDialog& dialog) {
      bestWhenStopped = dialog.bestEdit()->text();
      // Started just before Stop is pressed, so the time checked below runs from the press to the
      // return of the search.
      shown.start();
      dialog.stopButton()->click();
    });
    QElapsedTimer started;
    started.start();
    // Does not return until the search ends or is stopped; the answer above runs meanwhile from
    // its timer.
    panel().AutoSelectFromSelection();
    QVERIFY(stop.answered());
    // The dialog may appear only after this delay, so that a short search does not flash it up.
    QVERIFY(started.elapsed() >= AutoSelectingDialog::kShowAfterMs);
    QVERIFY(shown.elapsed() < 1000);  // honoured at once, not at the end of the search
    // Stopping is not cancelling: the best pattern found so far is still put into the Advanced
    // panel.
    QCOMPARE(panel().renameType(), RenameType::Advanced);
    const QString pattern = panel().controls()->advanced()->selectorEdit()->text();
    QVERIFY(!pattern.isEmpty());
    QCOMPARE(MatchedNames(view()).size(), 8);  // the best so far covers every name
  }

  void autoSelectOfPhotosFindsTheirPattern() {
    for (const char* name : {"IMG_0001.JPG", "IMG_0002.JPG", "IMG_1234.jpg"}) {
      home().File(QStringLiteral("photos/") + QString::fromLatin1(name));
    }
    QVERIFY(OpenFolder(window(), U16Path(home().path(QStringLiteral("photos")))));
    window().actions()[CommandId::AutoSelectAll]->trigger();
    // "IMG_" is common to the three names, the differing digits become "#", and the extension is
    // written in lower case. The last check shows that .JPG files match it as well.
    QCOMPARE(panel().controls()->advanced()->selectorEdit()->text(), QStringLiteral("IMG_#.jpg"));
    // The pattern includes the extension, so the box for it has to be ticked along with it.
    QVERIFY(panel().controls()->advanced()->extensionBox()->isChecked());
    QCOMPARE(MatchedNames(view()).size(), 3);
  }

  void addFilesDialogEnablingAndDepth() {
    // The dialog is built but never shown; its enabling rules and choice() can be checked without
    // running it.
    AddFilesDialog dialog(documents());
    QVERIFY(dialog.subfoldersBox()->isChecked());
    QVERIFY(dialog.limitBox()->isEnabled());
    QVERIFY(!dialog.limitBox()->isChecked());
    QVERIFY(!dialog.depthBox()->isEnabled());
    // choice().depth is -1 for no limit, the number in the box when the limit is on, and 0 when
    // subfolders are left out.
    QCOMPARE(dialog.choice().depth, -1);
    dialog.limitBox()->setChecked(true);
    QVERIFY(dialog.depthBox()->isEnabled());
    dialog.depthBox()->setValue(2);
    QCOMPARE(dialog.choice().depth, 2);
    // Switching subfolders off overrides the limit: the box still holds 2, but the depth becomes
    // 0.
    dialog.subfoldersBox()->setChecked(false);
    QVERIFY(!dialog.limitBox()->isEnabled());
    QVERIFY(!dialog.depthBox()->isEnabled());
    QCOMPARE(dialog.choice().depth, 0);
    QVERIFY(!dialog.excludeEdit()->isEnabled());
    dialog.excludeBox()->setChecked(true);
    QVERIFY(dialog.excludeEdit()->isEnabled());
    dialog.excludeEdit()->setText(QStringLiteral("thumb*"));
    dialog.includeEdit()->setText(QStringLiteral("*.jpg"));
    QCOMPARE(dialog.choice().include, std::u16string(u"*.jpg"));
    QCOMPARE(dialog.choice().exclude, std::u16string(u"thumb*"));
    // The field still holds "*.jpg". An unticked box makes choice() give an empty filter whatever
    // its field says.
    dialog.includeBox()->setChecked(false);
    QVERIFY(dialog.choice().include.empty());
  }

  // With a depth of 1 the file one/1.jpg is taken and one/two/2.jpg is too deep. THUMB* leaves out
  // thumb.jpg, so the filter does not look at case.
  void addFilesThroughTheDialogLimitsTheDepth() {
    for (const char* name : {"Documents/one/1.jpg", "Documents/one/two/2.jpg", "Documents/one/thumb.jpg"}) {
      home().File(QString::fromLatin1(name));
    }
    window().folderBrowser()->ReadFolder(false);  // the folder as it is now
    QVERIFY(FolderReadEnded(window()));
    DialogAnswer<AddFilesDialog> answer([](AddFilesDialog& dialog) {
      dialog.limitBox()->setChecked(true);
      dialog.depthBox()->setValue(1);
      dialog.excludeBox()->setChecked(true);
      dialog.excludeEdit()->setText(QStringLiteral("THUMB*"));
      dialog.accept();
    });
    window().actions()[CommandId::AddFiles]->trigger();
    QVERIFY(answer.answered());
    // The three files already listed appear once each, and the new one is added after them.
    QCOMPARE(OldNames(view()), (QStringList{"a.txt", "b.txt", "c.log", "1.jpg"}));
    // The rows now come from two folders, so the Folder column has to be shown to tell them apart.
    QVERIFY(view().IsColumnShown(ListColumn::Folder));
  }
};

}  // namespace
}  // namespace velorin::testing

QTEST_MAIN(velorin::testing::RenameTest)
#include "rename_test.moc"
