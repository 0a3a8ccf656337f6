// The Options sheet: what it shows, what OK writes, what Cancel keeps, the range check
// and the Clear buttons.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/commandpanel/command_panel.h"
#include "app/listview/rename_list_view.h"
#include "app/main/main_actions.h"
#include "app/options/column_options_page.h"
#include "app/options/explorer_options_page.h"
#include "app/options/general_options_page.h"
#include "app/options/options_command.h"
#include "app/options/options_dialog.h"
#include "app/settings/settings_names.h"
#include "app/tests/app_test_support.h"
#include "commands/settings_keys.h"

namespace velorin::testing {
namespace {

using Step = std::function<void(OptionsDialog&)>;

// Opens View > Options..., lets `step` work the sheet, then presses `button`.
void RunOptionsWith(MainWindow& window, const Step& step, QDialogButtonBox::StandardButton button) {
  // Set only when the sheet was found, so a command that opens nothing fails the test instead of
  // passing without a check.
  bool ran = false;
  // The sheet is modal and trigger() does not return until it is closed, so the work is queued
  // beforehand and runs in the sheet's own event loop. A QVERIFY that fails inside `step` leaves
  // only `step`; the button is still pressed and the sheet closes.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    ran = true;
    step(*dialog);
    dialog->buttons()->button(button)->click();
  });
  window.actions()[CommandId::Options]->trigger();
  QVERIFY(ran);
}

void AddRecentCommands(CommandPanel& panel, int count) {
  for (int i = 0; i < count; ++i) {
    // The number makes each text different, "*0", "*1" and so on, so that `count` calls give as
    // many separate entries.
    panel.recentCommands().AddRecent(u"*" + Utf8ToUtf16(std::to_string(i)), false, {NamePart::Wild()}, u"");
  }
}

}  // namespace

// The tests set values straight in the settings store, or in the list view for the columns, work
// the sheet through RunOptionsWith, and then read the store, the panel and the view again. What
// the sheet shows and what it writes are thus checked against something other than the sheet
// itself.
class OptionsTest : public ProgramTest {
  Q_OBJECT

 private Q_SLOTS:
  void theSheetShowsTheStoredValues() {
    const SettingsStore& store = app().store();
    // The values must be stored before the sheet opens. For the context menu, 0 is off, 1 is on
    // without the submenu and 2 is on with it, so the 1 below checks "Enable" but not the submenu
    // box.
    SetDword(store, settings_keys::kOptions, names::kRecentFolderCount, 7);
    SetDword(store, settings_keys::kOptions, names::kShellContextMenu, 1);
    SetDword(store, settings_keys::kOptions, names::kShellContextMenuIcon, 0);
    window().renameListView()->SetColumnShown(ListColumn::ReadOnly, true);
    RunOptionsWith(
        window(),
        [](OptionsDialog& dialog) {
          QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
          QCOMPARE(dialog.pages()->count(), 3);
          QCOMPARE(dialog.pages()->tabText(0), QStringLiteral("General"));
          QCOMPARE(dialog.pages()->tabText(1), QStringLiteral("Columns"));
          QCOMPARE(dialog.pages()->tabText(2), QStringLiteral("Explorer"));
          // button() gives null for a button the box does not have, so changes can only be taken
          // with OK.
          QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Apply));
          QCOMPARE(dialog.generalPage()->folderCountEdit()->text(), QStringLiteral("7"));
          // No command count was stored, so the field shows the default of 10.
          QCOMPARE(dialog.generalPage()->commandCountEdit()->text(), QStringLiteral("10"));
          QVERIFY(dialog.columnsPage()->readOnlyBox()->isChecked());
          QVERIFY(!dialog.columnsPage()->fileSizeBox()->isChecked());
          QVERIFY(dialog.explorerPage()->enableBox()->isChecked());
          QVERIFY(!dialog.explorerPage()->submenuBox()->isChecked());
          QVERIFY(!dialog.explorerPage()->iconBox()->isChecked());
          // Unchecked is not disabled: the submenu box can be used as long as "Enable" is checked.
          QVERIFY(dialog.explorerPage()->submenuBox()->isEnabled());
        },
        QDialogButtonBox::Cancel);
  }

  void okWritesWhatChanged() {
    CommandPanel& panel = *window().commandPanel();
    AddRecentCommands(panel, 3);
    RunOptionsWith(
        window(),
        [](OptionsDialog& dialog) {
          // A count of 0 takes effect with OK at once: the three commands added above are dropped
          // from the panel's list, not merely kept out in future.
          dialog.generalPage()->commandCountEdit()->setText(QStringLiteral("0"));
          dialog.columnsPage()->modifiedBox()->setChecked(true);
        },
        QDialogButtonBox::Ok);
    const SettingsStore& store = app().store();
    // ReadDword gives an empty optional when nothing is stored, so comparing with a filled one
    // proves both that the value was written and that it is right.
    QCOMPARE(ReadDword(store, settings_keys::kOptions, settings_keys::kRecentCommandCount),
             std::optional<std::uint32_t>(0));
    QCOMPARE(panel.recentCommands().commands().count(), std::size_t{0});
    // An unchanged count is not written; the context-menu values always are.
    QVERIFY(!ReadDword(store, settings_keys::kOptions, names::kRecentFolderCount));
    // Neither box was touched: 2 and 1 are the defaults the sheet showed, submenu and icon both
    // on.
    QCOMPARE(ReadDword(store, settings_keys::kOptions, names::kShellContextMenu), std::optional<std::uint32_t>(2));
    QCOMPARE(ReadDword(store, settings_keys::kOptions, names::kShellContextMenuIcon), std::optional<std::uint32_t>(1));
    QVERIFY(window().renameListView()->IsColumnShown(ListColumn::Modified));
  }

  void theColumnsPageTurnsTheDateTakenColumnOn() {
    RenameListView& list = *window().renameListView();
    QVERIFY(!list.IsColumnShown(ListColumn::DateTaken));
    RunOptionsWith(
        window(),
        [](OptionsDialog& dialog) {
          QCheckBox* box = dialog.columnsPage()->dateTakenBox();
          QCOMPARE(box->text(), QStringLiteral("Date Taken"));
          QVERIFY(!box->isChecked());
          box->setChecked(true);
        },
        QDialogButtonBox::Ok);
    QVERIFY(list.IsColumnShown(ListColumn::DateTaken));
    // The view's own hidden flag is checked as well, so the column is really on the screen and not
    // just noted as shown.
    QVERIFY(!list.isColumnHidden(static_cast<int>(ListColumn::DateTaken)));
    // Opening the sheet a second time shows that the box reads the present state of the list.
    // Cancel leaves that state alone.
    RunOptionsWith(
        window(), [](OptionsDialog& dialog) { QVERIFY(dialog.columnsPage()->dateTakenBox()->isChecked()); },
        QDialogButtonBox::Cancel);
    list.SetColumnShown(ListColumn::DateTaken, false);
  }

  void explorerBoxesFollowTheFirstOne_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("writtenMode");
    QTest::addColumn<int>("writtenIcon");
    // Unchecking "Enable" unchecks the others; checking it checks both.
    QTest::newRow("uncheck enable") << 2 << 1 << 0 << 0;
    QTest::newRow("check enable") << 0 << 0 << 2 << 1;
  }

  void explorerBoxesFollowTheFirstOne() {
    QFETCH(int, mode);
    QFETCH(int, icon);
    QFETCH(int, writtenMode);
    QFETCH(int, writtenIcon);
    const SettingsStore& store = app().store();
    SetDword(store, settings_keys::kOptions, names::kShellContextMenu, static_cast<std::uint32_t>(mode));
    SetDword(store, settings_keys::kOptions, names::kShellContextMenuIcon, static_cast<std::uint32_t>(icon));
    RunOptionsWith(
        window(),
        [&](OptionsDialog& dialog) {
          ExplorerOptionsPage& page = *dialog.explorerPage();
          // The Explorer page is brought to the front first, as a click needs a box that is
          // visible.
          dialog.pages()->setCurrentWidget(&page);
          // Traced for "uncheck enable": mode 2 starts with the submenu box enabled, the click
          // turns "Enable" off, and the submenu box ends disabled and unchecked with the icon box
          // unchecked. OK then writes 0 and 0.
          QCOMPARE(page.submenuBox()->isEnabled(), mode != 0);
          QTest::mouseClick(page.enableBox(), Qt::LeftButton);
          QCOMPARE(page.submenuBox()->isEnabled(), writtenMode != 0);
          QCOMPARE(page.submenuBox()->isChecked(), writtenMode == 2);
          QCOMPARE(page.iconBox()->isChecked(), writtenIcon == 1);
        },
        QDialogButtonBox::Ok);
    QCOMPARE(ReadDword(store, settings_keys::kOptions, names::kShellContextMenu),
             std::optional<std::uint32_t>(writtenMode));
    QCOMPARE(ReadDword(store, settings_keys::kOptions, names::kShellContextMenuIcon),
             std::optional<std::uint32_t>(writtenIcon));
  }

  void cancelKeepsTheListsClearedAtOnce() {
    CommandPanel& panel = *window().commandPanel();
    AddRecentCommands(panel, 2);
    app().recentFolders().Add(U16Path(home().documents()));
    RunOptionsWith(
        window(),
        [](OptionsDialog& dialog) {
          // A typed count waits for OK, while the Clear buttons act when pressed. After Cancel the
          // 9 is therefore not stored, but both lists stay empty. Neither button closes the sheet.
          dialog.generalPage()->folderCountEdit()->setText(QStringLiteral("9"));
          QTest::mouseClick(dialog.generalPage()->clearFoldersButton(), Qt::LeftButton);
          QTest::mouseClick(dialog.generalPage()->clearCommandsButton(), Qt::LeftButton);
          QVERIFY(dialog.isVisible());
        },
        QDialogButtonBox::Cancel);
    QVERIFY(app().recentFolders().empty());
    QCOMPARE(panel.recentCommands().commands().count(), std::size_t{0});
    QVERIFY(!ReadDword(app().store(), settings_keys::kOptions, names::kRecentFolderCount));
  }

  void countsOutsideTheRangeKeepTheSheetOpen_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("text");
    // 16 is the highest count allowed, so 17 is the first one refused. An empty field is no number
    // at all and gets a message of its own.
    QTest::newRow("17") << "17" << 6352 << "Please enter an integer between 0 and 16.";
    QTest::newRow("many digits") << "99999" << 6352 << "Please enter an integer between 0 and 16.";
    QTest::newRow("empty") << "" << 6351 << "Please enter an integer.";
  }

  void countsOutsideTheRangeKeepTheSheetOpen() {
    QFETCH(QString, typed);
    QFETCH(int, message);
    QFETCH(QString, text);
    // Created before the sheet opens, so that it is there for the message that the OK inside the
    // step brings up.
    ModalAnswers answers;
    bool stayedOpen = false;
    bool focused = false;
    RunOptionsWith(
        window(),
        [&](OptionsDialog& dialog) {
          // The test starts on the Explorer page, so that finding the General page in front
          // afterwards shows that the sheet itself turned to the bad field.
          dialog.pages()->setCurrentIndex(2);
          dialog.generalPage()->commandCountEdit()->setText(typed);
          // This OK has to be refused. The sheet is closed by the Cancel that RunOptionsWith
          // presses after the step, so what is seen in between is kept in variables and checked at
          // the end.
          dialog.buttons()->button(QDialogButtonBox::Ok)->click();
          stayedOpen = dialog.isVisible();
          // The field to mend is shown and takes the keys (once its window is active again).
          focused = dialog.pages()->currentWidget() == dialog.generalPage() &&
                    dialog.focusWidget() == dialog.generalPage()->commandCountEdit();
        },
        QDialogButtonBox::Cancel);
    QCOMPARE(answers.seen().size(), std::size_t{1});
    QCOMPARE(answers.seen().front().helpContext, message);
    QCOMPARE(answers.seen().front().text, text);
    QVERIFY(stayedOpen);
    QVERIFY(focused);
    QVERIFY(!ReadDword(app().store(), settings_keys::kOptions, settings_keys::kRecentCommandCount));
  }
};

}  // namespace velorin::testing

// As with the menu test, this makes the main(), and the moc file has to follow the class declared
// above it.
QTEST_MAIN(velorin::testing::OptionsTest)
#include "options_test.moc"
