// The stored commands dialogs in the running program: storing the current command under
// a name, and ordering, renaming, deleting, importing and exporting in "Stored Commands".
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSizeGrip>
#include <QTest>
#include <QToolButton>

#include "app/commandpanel/command_controls.h"
#include "app/commandpanel/command_panel.h"
#include "app/storedcommands/change_command_name_dialog.h"
#include "app/storedcommands/store_command_dialog.h"
#include "app/storedcommands/stored_commands_dialog.h"
#include "app/tests/app_test_support.h"
#include "app/tests/modal_support.h"
#include "commands/stored_commands.h"
#include "engine/command_text.h"

namespace velorin::testing {
namespace {

// If the text cannot be read, the command comes back without its name, so a mistake in a test's
// command text shows up when names are compared. The name is set after reading the text.
RenameCommand Named(std::u16string name, std::u16string_view text = u"{*} {#}") {
  RenameCommand command;
  if (!ReadCommandText(text, command)) return command;
  command.name = std::move(name);
  return command;
}

// The names keep the store's order, so one comparison checks the contents and the order together.
QStringList Names(const CommandStore& store) {
  QStringList names;
  for (const RenameCommand& command : store.commands()) names << QString::fromStdU16String(command.name);
  return names;
}

// This reads what the dialog shows, which may differ from the panel's store until the dialog is
// accepted.
QStringList Items(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

// Answers the name dialog with `name` and OK.
void EnterName(StoreCommandDialog& dialog, const QString& name) {
  // Clicking the OK button, rather than calling accept(), sends the name through the dialog's own
  // checks, including messages 5042 and 5043. The dialog for changing a name is passed here as
  // well.
  dialog.nameEdit()->setText(name);
  dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

}  // namespace

// The same commands are looked at in up to three places: the panel's store in memory, the saved
// settings store and the list in an open dialog. Tests act through the panel, the dialog or the
// command line, then compare these places. ProgramTest provides the home and the window.
class StoredCommandsTest : public ProgramTest {
  Q_OBJECT

 private:
  CommandPanel& panel() { return *window().commandPanel(); }

  // Gives a test three known commands in place of those loaded at the start. They are saved as
  // well as set in memory, so the panel, the saved store and the command box begin with the same
  // list. Beta has a text of its own, so it can be told from the other two.
  void PutThree() {
    CommandStore& store = panel().store();
    store.commands() = {Named(u"Alpha"), Named(u"Beta", u"{*} {'_' ' '}"), Named(u"Gamma")};
    QVERIFY(SaveStoredCommands(home().Store(), store));
    // The box is refilled last because it has to show the commands just put into the store.
    panel().RefillCommandBox();
  }

  // Stores the current command under `name`, answering 5042 with `answer`.
  std::vector<SeenBox> Store(const QString& name, QDialogButtonBox::StandardButton answer = QDialogButtonBox::Ok) {
    // Both helpers must be in place before AddToStore, which opens the dialog and returns only
    // once it is closed.
    const ModalAnswers answers(answer);
    WhenModal<StoreCommandDialog> act([&](StoreCommandDialog& dialog) {
      EnterName(dialog, name);
      // If OK did not close the dialog, it is rejected here so that AddToStore can return.
      if (dialog.isVisible()) dialog.reject();
    });
    panel().AddToStore();
    return answers.seen();
  }

 private Q_SLOTS:
  void storingOverAnExistingNameMovesItToTheEnd_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("same name") << "Alpha";
    QTest::newRow("other case") << "alpha";
  }

  void storingOverAnExistingNameMovesItToTheEnd() {
    QFETCH(QString, name);
    PutThree();
    // The new command has a different text from Alpha, so the later comparison of parts shows that
    // the contents were replaced and not just the name.
    panel().ApplyCommand(Named(u"", u"{'IMG_' 'Photo_'} {#}"));
    // The blanks around the name must be dropped: both the message and the stored name are
    // compared with the bare name.
    const std::vector<SeenBox> seen = Store(QStringLiteral("  ") + name + QStringLiteral(" "));
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].helpContext, 5042);
    QVERIFY(seen[0].text.contains(QLatin1Char('\'') + name + QLatin1Char('\'')));
    // Storing "alpha" over Alpha, Beta, Gamma gives Beta, Gamma, alpha: names match whatever their
    // case, the old entry goes, and the new one has the spelling that was typed.
    QCOMPARE(Names(panel().store()), (QStringList{"Beta", "Gamma", name}));
    QCOMPARE(panel().store().commands().back().parts, panel().CurrentCommand().parts);
    // Saved: a new start reads the same order.
    CommandStore reread;
    // The result of loading is true when there is an error, so the check is that there is none.
    QVERIFY(!LoadStoredCommands(SettingsStore::Open(home().storePath()), reread, {}));
    QCOMPARE(Names(reread), (QStringList{"Beta", "Gamma", name}));
    // The command box shows the stored command.
    QCOMPARE(panel().controls()->commandBox()->currentText(), name);
  }

  void commandsAnotherProgramStoredMeanwhileAreKeptByF9AndF10() {
    PutThree();
    // Taken before the command line writes, this is the base from which the later saves are
    // counted.
    const std::uint32_t revision = panel().store().revision();
    QCOMPARE(RunCli(home(), {"commands", "add", "FromCli", "{*} {'a' 'b'}"}).exitCode, 0);
    QCOMPARE(RunCli(home(), {"commands", "add", "FromCli2", "{*} {'c' 'd'}"}).exitCode, 0);

    panel().ApplyCommand(Named(u"", u"{'IMG_' 'Photo_'} {#}"));
    // Delta is a new name, so no question may come up, even though the saved store has changed
    // since the panel's own save.
    QVERIFY(Store(QStringLiteral("Delta")).empty());
    // The two commands from the other program stand before Delta: they were saved first, and the
    // new command goes to the end.
    const QStringList expected{"Alpha", "Beta", "Gamma", "FromCli", "FromCli2", "Delta"};
    QCOMPARE(Names(panel().store()), expected);
    const CliRun listed = RunCli(home(), {"commands", "list"});
    QCOMPARE(listed.exitCode, 0);
    for (const QString& name : expected) QVERIFY2(listed.output.contains(name), qPrintable(listed.output));
    CommandStore stored;
    QVERIFY(!LoadStoredCommands(home().Store(), stored, {}));
    // Two saves by the command line and one by the panel make 3.
    QCOMPARE(stored.revision(), revision + 3);  // past the other writer's two saves

    // The dialog deletes Alpha while the command line adds one more.
    QCOMPARE(RunCli(home(), {"commands", "add", "Late", "{*} {'e' 'f'}"}).exitCode, 0);
    // Row 0 is Alpha. Only this deletion may reach the saved store; Late, added by the command
    // line, must survive the OK.
    WhenModal<StoredCommandsDialog> act([&](StoredCommandsDialog& dialog) {
      dialog.list()->setCurrentRow(0);
      dialog.button(StoredCommandsDialog::Delete)->click();
      dialog.accept();
    });
    panel().ShowStoredCommands();
    const QStringList after{"Beta", "Gamma", "FromCli", "FromCli2", "Delta", "Late"};
    QCOMPARE(Names(panel().store()), after);
    QVERIFY(!LoadStoredCommands(home().Store(), stored, {}));
    QCOMPARE(Names(stored), after);
    // Adding Late and accepting the dialog are the fourth and fifth saves since the base was
    // taken.
    QCOMPARE(stored.revision(), revision + 5);
  }

  // Refusing to replace Beta must lead back to the open name dialog with the typed name still in
  // it, so that another name can be tried.
  void cancelIn5042KeepsTheDialogOpenAndTheStore() {
    PutThree();
    bool stayedOpen = false;
    const ModalAnswers answers(QDialogButtonBox::Cancel);
    WhenModal<StoreCommandDialog> act([&](StoreCommandDialog& dialog) {
      EnterName(dialog, QStringLiteral("Beta"));
      // The state is noted while the dialog exists and checked after AddToStore has returned.
      stayedOpen = dialog.isVisible();
      QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("Beta"));
      dialog.reject();
    });
    panel().AddToStore();
    QVERIFY(stayedOpen);
    QCOMPARE(answers.seen().size(), std::size_t{1});
    QCOMPARE(Names(panel().store()), (QStringList{"Alpha", "Beta", "Gamma"}));
  }

  void anEmptyNameIsRefusedWith5043() {
    PutThree();
    panel().ApplyCommand(panel().store().commands()[1]);  // its name starts the edit
    bool stayedOpen = false;
    QString shown;
    const ModalAnswers answers;
    WhenModal<StoreCommandDialog> act([&](StoreCommandDialog& dialog) {
      QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("Beta"));
      // The whole name is selected, so typing replaces it at once.
      QCOMPARE(dialog.nameEdit()->selectedText(), QStringLiteral("Beta"));
      // A name made only of blanks counts as empty.
      EnterName(dialog, QStringLiteral("   "));
      stayedOpen = dialog.isVisible();
      shown = dialog.nameEdit()->text();
      dialog.reject();
    });
    panel().AddToStore();
    QVERIFY(stayedOpen);
    QCOMPARE(answers.seen().size(), std::size_t{1});
    QCOMPARE(answers.seen()[0].helpContext, 5043);
    QCOMPARE(shown, QStringLiteral("Beta"));  // the name shown at first comes back
  }

  void storedCommandsDialogLooksAndSelects() {
    PutThree();
    panel().controls()->commandBox()->setCurrentIndex(2);
    WhenModal<StoredCommandsDialog> act([&](StoredCommandsDialog& dialog) {
      // The dialog opens on the command chosen in the box, here index 2, Gamma.
      QCOMPARE(dialog.list()->currentRow(), 2);
      QCOMPARE(dialog.button(StoredCommandsDialog::Import)->toolTip(), QStringLiteral("Import Stored Commands"));
      QCOMPARE(dialog.button(StoredCommandsDialog::Export)->toolTip(), QStringLiteral("Export Stored Commands"));
      QCOMPARE(dialog.button(StoredCommandsDialog::MoveUp)->toolTip(), QStringLiteral("Move Up"));
      QCOMPARE(dialog.button(StoredCommandsDialog::MoveDown)->toolTip(), QStringLiteral("Move Down"));
      QCOMPARE(dialog.button(StoredCommandsDialog::Delete)->toolTip(), QStringLiteral("Delete"));
      QCOMPARE(dialog.button(StoredCommandsDialog::ChangeName)->toolTip(), QStringLiteral("Change Name"));
      // The numbers 0 to 5 stand for the six buttons whose tips were checked above, so a button
      // added to the enum also needs this limit raised.
      for (int button = 0; button < 6; ++button) {
        QVERIFY(!dialog.button(static_cast<StoredCommandsDialog::Button>(button))->icon().isNull());
      }
      QVERIFY(dialog.isSizeGripEnabled());
      QVERIFY(dialog.findChild<QSizeGrip*>());
      QCOMPARE(dialog.minimumSize(), QSize(300, 200));
      // Qt holds a resize to the minimum size, so asking for 100 by 100 must still leave at least
      // 300 by 200.
      dialog.resize(100, 100);
      QVERIFY(dialog.width() >= 300 && dialog.height() >= 200);
      dialog.reject();
    });
    panel().ShowStoredCommands();
    // The checks above run only if the dialog opens. Without this count the test would pass even
    // if it never did.
    QCOMPARE(act.handled(), 1);
  }

  void moveDeleteAndOkReplaceTheStore() {
    PutThree();
    panel().controls()->commandBox()->setCurrentIndex(1);  // "Beta"
    WhenModal<StoredCommandsDialog> act([&](StoredCommandsDialog& dialog) {
      dialog.list()->setCurrentRow(0);
      dialog.button(StoredCommandsDialog::MoveUp)->click();  // the first stays
      QCOMPARE(Items(dialog.list()), (QStringList{"Alpha", "Beta", "Gamma"}));
      dialog.list()->setCurrentRow(2);
      dialog.button(StoredCommandsDialog::MoveDown)->click();  // the last stays
      QCOMPARE(dialog.list()->currentRow(), 2);
      // Gamma moves from row 2 to row 1, and the selection goes with it, so pressing the button
      // again would move the same command.
      dialog.button(StoredCommandsDialog::MoveUp)->click();
      QCOMPARE(Items(dialog.list()), (QStringList{"Alpha", "Gamma", "Beta"}));
      QCOMPARE(dialog.list()->currentRow(), 1);
      dialog.list()->setCurrentRow(0);
      // Deleting Alpha in row 0 leaves the selection on row 0, which is now Gamma.
      dialog.button(StoredCommandsDialog::Delete)->click();
      QCOMPARE(Items(dialog.list()), (QStringList{"Gamma", "Beta"}));
      QCOMPARE(dialog.list()->currentRow(), 0);
      dialog.accept();
    });
    panel().ShowStoredCommands();
    QCOMPARE(Names(panel().store()), (QStringList{"Gamma", "Beta"}));
    // Comparing the texts shows that Beta kept its own command while the rows were moved and not
    // only its name.
    QCOMPARE(WriteCommandText(panel().store().commands()[1]), WriteCommandText(Named(u"Beta", u"{*} {'_' ' '}")));
    // The command box was refilled and shows "Beta" again.
    QCOMPARE(panel().controls()->commandBox()->count(), 2);
    QCOMPARE(panel().controls()->commandBox()->currentText(), QStringLiteral("Beta"));
  }

  void renamingOntoAnotherNameRemovesTheOther() {
    PutThree();
    WhenModal<StoredCommandsDialog> act([&](StoredCommandsDialog& dialog) {
      const ModalAnswers answers;
      // The second dialog opens inside the click below, while the first is still open, so its
      // answer and the one for the message are set up here, within the first dialog's answer.
      WhenModal<ChangeCommandNameDialog> rename([&](ChangeCommandNameDialog& named) {
        QCOMPARE(named.nameEdit()->text(), QStringLiteral("Alpha"));
        EnterName(named, QStringLiteral("GAMMA"));
      });
      dialog.list()->setCurrentRow(0);
      dialog.button(StoredCommandsDialog::ChangeName)->click();
      QCOMPARE(rename.handled(), 1);
      QCOMPARE(answers.seen().size(), std::size_t{1});
      QCOMPARE(answers.seen()[0].helpContext, 5042);
      // The renamed command stays in row 0 and the old Gamma in row 2 disappears: Alpha, Beta,
      // Gamma becomes GAMMA, Beta. The names clash although their case differs.
      QCOMPARE(Items(dialog.list()), (QStringList{"GAMMA", "Beta"}));
      QCOMPARE(dialog.list()->currentRow(), 0);
      dialog.accept();
    });
    panel().ShowStoredCommands();
    QCOMPARE(Names(panel().store()), (QStringList{"GAMMA", "Beta"}));
    QCOMPARE(panel().store().commands()[0].parts, Named(u"Alpha").parts);
  }

  void changingOnlyTheCaseAsks5042AndKeepingTheNameDoesNot() {
    PutThree();
    // The dialog is built directly on row 1, Beta, and shown without blocking, so the test can
    // call its methods one after another.
    StoredCommandsDialog dialog(panel().store().commands(), 1);
    dialog.show();
    {
      // Each half has its own record of messages, so the first can be checked for none and the
      // second for exactly one.
      const ModalAnswers answers;
      WhenModal<ChangeCommandNameDialog> rename(
          [](ChangeCommandNameDialog& named) { EnterName(named, named.nameEdit()->text()); });
      dialog.RenameSelected();
      QVERIFY(answers.seen().empty());
    }
    {
      const ModalAnswers answers;
      WhenModal<ChangeCommandNameDialog> rename(
          [](ChangeCommandNameDialog& named) { EnterName(named, QStringLiteral("BETA")); });
      dialog.RenameSelected();
      // Beta and BETA count as the same name, so the question comes up even though the only match
      // is the command being renamed.
      QCOMPARE(answers.seen().size(), std::size_t{1});
    }
    QCOMPARE(Items(dialog.list()), (QStringList{"Alpha", "BETA", "Gamma"}));
  }

  // A file that cannot be read is reported and changes nothing: OK then keeps every
  // stored command.
  void importOfAnUnreadableFileKeepsTheListAndOkKeepsTheStore() {
    PutThree();
    // No header line: not a commands file, so it cannot be imported.
    home().File(QStringLiteral("broken.cmds"), QByteArray("\xff\xfe\x00 nothing here", 16));
    const QString broken = home().path(QStringLiteral("broken.cmds"));
    WhenModal<StoredCommandsDialog> act([&](StoredCommandsDialog& dialog) {
      const ModalAnswers answers;
      WhenModal<QFileDialog> choose([&](QFileDialog& files) {
        QCOMPARE(files.nameFilters().join(QString()), QStringLiteral("Rename Commands File (*.cmds)"));
        QCOMPARE(files.defaultSuffix(), QStringLiteral("cmds"));
        files.selectFile(broken);
        // accept() is protected in QFileDialog but public in QDialog, so the call goes through the
        // base class; being virtual, it still runs the file dialog's own version.
        static_cast<QDialog&>(files).accept();
        if (files.isVisible()) files.reject();  // the file was not taken: the test fails below
      });
      dialog.button(StoredCommandsDialog::Import)->click();
      QCOMPARE(choose.handled(), 1);
      QCOMPARE(answers.seen().size(), std::size_t{1});
      // The list must be unchanged before OK is pressed, since OK stores what the list holds.
      QCOMPARE(Items(dialog.list()), (QStringList{"Alpha", "Beta", "Gamma"}));
      dialog.accept();
    });
    panel().ShowStoredCommands();
    QCOMPARE(Names(panel().store()), (QStringList{"Alpha", "Beta", "Gamma"}));
  }

  void exportThenImportGivesTheSameList() {
    PutThree();
    const QString file = home().path(QStringLiteral("mine.cmds"));
    StoredCommandsDialog dialog(panel().store().commands(), 0);
    dialog.show();
    QVERIFY(dialog.ExportTo(file));
    // With Alpha deleted only Beta and Gamma are left, so all three names in their old order can
    // come only from the import.
    dialog.DeleteSelected();
    dialog.ImportFrom(file);
    QCOMPARE(Items(dialog.list()), (QStringList{"Alpha", "Beta", "Gamma"}));
    // The whole command is compared, which shows that its text went through the file unchanged and
    // not just its name.
    QCOMPARE(dialog.commands()[1], Named(u"Beta", u"{*} {'_' ' '}"));
    // Export asks before a file is overwritten.
    WhenModal<QFileDialog> choose([&](QFileDialog& files) {
      QCOMPARE(files.acceptMode(), QFileDialog::AcceptSave);
      QVERIFY(!files.testOption(QFileDialog::DontConfirmOverwrite));
      // Rejecting the dialog ends the export before a file is chosen; only the dialog's settings
      // matter here.
      files.reject();
    });
    dialog.button(StoredCommandsDialog::Export)->click();
    QCOMPARE(choose.handled(), 1);
  }
};

}  // namespace velorin::testing

// This program has its own main() and its own moc output, so it runs apart from the start-up
// tests.
QTEST_MAIN(velorin::testing::StoredCommandsTest)
#include "stored_commands_test.moc"
