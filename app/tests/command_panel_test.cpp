// The command panel driven through its real controls: every edit recomputes the list at
// once, the panels' values are kept and saved, commands are applied and deselected.
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QAccessible>
#include <QTest>
#include <functional>

#include "app/adding/add_files_dialog.h"
#include "app/adding/add_folders_dialog.h"
#include "app/commandpanel/advanced_panel.h"
#include "app/commandpanel/auto_text_panel.h"
#include "app/commandpanel/change_number_panel.h"
#include "app/commandpanel/change_text_panel.h"
#include "app/commandpanel/command_controls.h"
#include "app/main/command_ids.h"
#include "app/main/main_actions.h"
#include "app/tests/app_test_support.h"
#include "app/tests/list_test_support.h"
#include "commands/settings_keys.h"
#include "engine/rename_command.h"
#include "renamelist/list_strings.h"

namespace velorin::testing {
namespace {

// Whether an icon draws nothing at all (fully transparent).
bool IsBlank(const QIcon& icon) {
  // A single pixel with some opacity is enough to make the icon visible.
  const QImage image = icon.pixmap(16).toImage();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) return false;
    }
  }
  // A null icon gives an image without pixels, so the loops find nothing to object to. It must
  // still not pass as blank: the tests want an icon that is there and draws nothing.
  return !icon.isNull();
}

// The tests work the panel's widgets and read the outcome from the list view, its model or the
// settings store. The four files made in PrepareHome are the rows, in the order holiday 7.png,
// IMG_0001.jpg, IMG_0002.jpg, notes.txt. Row numbers and expected lists rest on that order, so
// another file here would shift them.
class CommandPanelTest : public ProgramTest {
  Q_OBJECT

 protected:
  void PrepareHome(const TestHome& home) override {
    for (const char* name : {"IMG_0001.jpg", "IMG_0002.jpg", "holiday 7.png", "notes.txt"}) {
      home.File(QStringLiteral("Documents/") + QString::fromLatin1(name));
    }
  }
  CommandPanel& panel() { return *window().commandPanel(); }
  CommandControls& controls() { return *panel().controls(); }
  RenameListView& view() { return *window().renameListView(); }
  // Qt sends activated only when a user picks an entry, not for setCurrentIndex, so it is emitted
  // by hand to make the change count as the user's choice.
  void ChooseType(RenameType type) {
    QComboBox* box = controls().typeBox();
    box->setCurrentIndex(static_cast<int>(type));
    Q_EMIT box->activated(static_cast<int>(type));
  }
  // Reads the saved value, not the widget. The fallback text keeps a value that was never written
  // apart from one saved as empty.
  std::u16string Option(std::u16string_view name) {
    return ReadString(home().Store(), settings_keys::kOptions, name).value_or(u"<missing>");
  }

 private Q_SLOTS:
  void typingInFindNarrowsTheMatchedRows() {
    QCOMPARE(panel().renameType(), RenameType::ChangeText);
    QLineEdit* find = controls().changeText()->findEdit();
    QCOMPARE(MatchedNames(view()).size(), 4);  // an empty Find matches every name
    TypeInto(find, QStringLiteral("IMG"));
    QCOMPARE(MatchedNames(view()), (QStringList{"IMG_0001.jpg", "IMG_0002.jpg"}));
    // These keys are added to the IMG already there, so Find becomes IMG_0002 and one row is left.
    QTest::keyClicks(find, QStringLiteral("_0002"));
    QCOMPARE(MatchedNames(view()), QStringList{"IMG_0002.jpg"});
    TypeInto(controls().changeText()->replaceEdit(), QStringLiteral("x"));
    // Only the matched part is replaced and the extension stays, so IMG_0002.jpg becomes x.jpg.
    // Rows that do not match have an empty new name.
    QCOMPARE(NewNames(view()), (QStringList{"", "", "x.jpg", ""}));  // holiday 7.png sorts first
    TypeInto(find, QString());
    QCOMPARE(MatchedNames(view()).size(), 4);
  }

  // A keystroke changes names, statuses and matches of the rows, never the rows: they are
  // updated where they are, so a long list keeps its selection, current row and scroll.
  void editsUpdateTheRowsInPlace_data() {
    QTest::addColumn<bool>("inFind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("newNames");  // holiday 7.png, IMG_0001.jpg, IMG_0002.jpg, notes.txt
    QTest::newRow("replace") << false << "photo" << QStringList{"", "photo_0001.jpg", "photo_0002.jpg", ""};
    // The underscore is now part of what is found, so it goes too: IMG_0001 becomes pic0001, where
    // finding IMG gave pic_0001.
    QTest::newRow("find, same rows matched") << true << "IMG_" << QStringList{"", "pic0001.jpg", "pic0002.jpg", ""};
    // The set of matched rows changes completely: the two IMG rows lose their new names and the
    // two others get one.
    QTest::newRow("find, other rows matched") << true << "o" << QStringList{"hpicliday 7.png", "", "", "npictes.txt"};
    QTest::newRow("find, no row matched") << true << "zzz" << QStringList{"", "", "", ""};
  }

  void editsUpdateTheRowsInPlace() {
    QFETCH(bool, inFind);
    QFETCH(QString, typed);
    QFETCH(QStringList, newNames);
    // Find and Replace are filled before the signal spies exist, so the spies see only the edit
    // under test.
    TypeInto(controls().changeText()->findEdit(), QStringLiteral("IMG"));
    TypeInto(controls().changeText()->replaceEdit(), QStringLiteral("pic"));
    QItemSelectionModel& selection = *view().selectionModel();
    const QAbstractItemModel& model = view().listModel();
    // Rows 0 and 2 are selected while row 3 is made current with NoUpdate, which leaves it
    // unselected. Selection and current row can then be checked apart from each other.
    selection.select(model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection.select(model.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection.setCurrentIndex(model.index(3, 0), QItemSelectionModel::NoUpdate);
    const QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
    const QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    TypeInto(inFind ? controls().changeText()->findEdit() : controls().changeText()->replaceEdit(), typed);
    QCOMPARE(NewNames(view()), newNames);
    // A model reset would drop the selection and the current row; the view must learn of the edit
    // through dataChanged alone.
    QCOMPARE(resets.count(), 0);
    QVERIFY(changes.count() > 0);
    QCOMPARE(view().SelectedEntries().size(), std::size_t{2});
    QCOMPARE(Text(view().SelectedEntries()[0]->name), QStringLiteral("holiday 7.png"));
    QCOMPARE(Text(view().SelectedEntries()[1]->name), QStringLiteral("IMG_0002.jpg"));
    QCOMPARE(selection.currentIndex().row(), 3);
  }

  // Excluding removes the rows in place: the rows left keep their selection, and the
  // current row stays or moves to the next row left (the last one when none is below).
  void excludingRemovesOnlyTheExcludedRows_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("selectedLeft");
    QTest::addColumn<QString>("currentLeft");
    // Rows: holiday 7.png, IMG_0001.jpg, IMG_0002.jpg, notes.txt.
    QTest::newRow("selected, current removed")
        << static_cast<int>(CommandId::Exclude) << ""
        << "" << QList<int>{1, 3} << 1 << QStringList{"holiday 7.png", "IMG_0002.jpg"} << QStringList{}
        << "IMG_0002.jpg";
    // The selected row 2 is matched and goes, so only row 0 stays selected. The current row 3 is
    // not matched: it remains current although its number becomes 1.
    QTest::newRow("matched, current kept") << static_cast<int>(CommandId::ExcludeMatched) << "IMG"
                                           << "" << QList<int>{0, 2} << 3 << QStringList{"holiday 7.png", "notes.txt"}
                                           << QStringList{"holiday 7.png"} << "notes.txt";
    // Rows 0 and 3 go. Nothing is left below the current row 3, so the last remaining row,
    // IMG_0002.jpg, becomes current.
    QTest::newRow("unmatched, nothing below the current row")
        << static_cast<int>(CommandId::ExcludeUnmatched) << "IMG"
        << "" << QList<int>{1, 3} << 3 << QStringList{"IMG_0001.jpg", "IMG_0002.jpg"} << QStringList{"IMG_0001.jpg"}
        << "IMG_0002.jpg";
    // Replacing notes by notes matches notes.txt but leaves its name as it was, so that row goes.
    // Rows that are not matched do not count as unchanged and stay.
    QTest::newRow("unchanged") << static_cast<int>(CommandId::ExcludeUnchanged) << "notes"
                               << "notes" << QList<int>{0} << 2
                               << QStringList{"holiday 7.png", "IMG_0001.jpg", "IMG_0002.jpg"}
                               << QStringList{"holiday 7.png"} << "IMG_0002.jpg";
  }

  void excludingRemovesOnlyTheExcludedRows() {
    QFETCH(int, command);
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    QFETCH(QStringList, left);
    QFETCH(QStringList, selectedLeft);
    QFETCH(QString, currentLeft);
    TypeInto(controls().changeText()->findEdit(), find);
    TypeInto(controls().changeText()->replaceEdit(), replace);
    view().setFocus();  // the list's own commands need it
    // Focus may arrive only after events have been handled, so this waits for it instead of
    // checking once.
    QTRY_VERIFY(view().hasFocus());
    QItemSelectionModel& selection = *view().selectionModel();
    const QAbstractItemModel& model = view().listModel();
    // Clears the current row as well as the selection, so that only the rows set below count.
    selection.clear();
    for (const int row : selected) {
      selection.select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    selection.setCurrentIndex(model.index(current, 0), QItemSelectionModel::NoUpdate);
    const QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
    const QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);

    // Brings the actions' enabled states up to date with the new selection and focus. Triggering a
    // disabled action does nothing, and the test would then fail for the wrong reason.
    window().UpdateCommandStates();
    window().actions()[static_cast<CommandId>(command)]->trigger();
    QCOMPARE(OldNames(view()), left);
    // Both are needed: no reset, and at least one rowsRemoved, show that the rows were taken out
    // one by one or in runs while the others stayed.
    QCOMPARE(resets.count(), 0);
    QVERIFY(removals.count() > 0);
    QStringList stillSelected;
    for (const RenameFile* entry : view().SelectedEntries()) stillSelected << Text(entry->name);
    QCOMPARE(stillSelected, selectedLeft);
    // The current row is compared by name, because its number changes when rows above it go.
    QCOMPARE(Text(view().rows().at(static_cast<std::size_t>(selection.currentIndex().row()))->name), currentLeft);
  }

  void offsetTextCountsAsItsLeadingNumberAndIsSavedAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first");  // the new name of IMG_0001.jpg
    // The number in IMG_0001 is 1, and the offset is read up to the first character that is not
    // part of a number: 12abc adds 12 and gives 13. Below, +5 gives 6, -1 gives 0, and an empty
    // field adds nothing, which leaves 1.
    QTest::newRow("12abc") << "12abc"
                           << "IMG_13.jpg";
    QTest::newRow("leading plus") << "+5"
                                  << "IMG_6.jpg";
    QTest::newRow("negative") << "-1"
                              << "IMG_0.jpg";
    QTest::newRow("cleared") << ""
                             << "IMG_1.jpg";
  }

  void offsetTextCountsAsItsLeadingNumberAndIsSavedAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, first);
    ChooseType(RenameType::ChangeNumber);
    ChangeNumberPanel& number = *controls().changeNumber();
    number.removeButton()->click();  // no zeros kept, so the offset shows plainly
    TypeInto(number.offsetEdit(), typed);
    QCOMPARE(NewNameOf(view(), QStringLiteral("IMG_0001.jpg")), first);
    ChooseType(RenameType::ChangeText);  // leaving the panel saves its values
    // The text is saved exactly as typed, 12abc and not 12, so it comes back unchanged.
    QCOMPARE(Option(saved_settings::kChangeNumberOffset), typed.toStdU16String());
    QCOMPARE(ReadDword(home().Store(), settings_keys::kOptions, u"Rename Type"), std::optional<std::uint32_t>(0));
  }

  void digitsEditIsUsableOnlyWhileAddingZeros() {
    ChooseType(RenameType::ChangeNumber);
    ChangeNumberPanel& number = *controls().changeNumber();
    // Leaving the zeros alone is the default, and the digit count has no use there.
    QVERIFY(number.leaveButton()->isChecked());
    QVERIFY(!number.digitsEdit()->isEnabled());
    number.addButton()->click();
    QVERIFY(number.digitsEdit()->isEnabled());
    TypeInto(number.digitsEdit(), QStringLiteral("6"));
    // The count is the total width: with 6 digits 0001 becomes 000001.
    QCOMPARE(NewNameOf(view(), QStringLiteral("IMG_0001.jpg")), QStringLiteral("IMG_000001.jpg"));
    number.removeButton()->click();
    QVERIFY(!number.digitsEdit()->isEnabled());
    // Removing zeros works on the original name, not on the padded result, and ignores the 6 still
    // in the field.
    QCOMPARE(NewNameOf(view(), QStringLiteral("IMG_0001.jpg")), QStringLiteral("IMG_1.jpg"));
  }

  void switchingPanelsKeepsAndSavesTheirValues() {
    TypeInto(controls().changeText()->findEdit(), QStringLiteral("IMG_"));
    TypeInto(controls().changeText()->replaceEdit(), QStringLiteral("photo "));
    ChooseType(RenameType::AutoText);
    // Leaving a panel is what saves its values, so they are in the store as soon as the type has
    // changed.
    QCOMPARE(Option(saved_settings::kChangeTextFind), std::u16string(u"IMG_"));
    QCOMPARE(Option(saved_settings::kChangeTextReplace), std::u16string(u"photo "));
    // The third position puts the text at the end of the name but before the extension, hence
    // notes done.txt.
    controls().autoText()->positionButton(2)->click();
    TypeInto(controls().autoText()->textEdit(), QStringLiteral(" done"));
    QCOMPARE(NewNameOf(view(), QStringLiteral("notes.txt")), QStringLiteral("notes done.txt"));
    ChooseType(RenameType::ChangeText);
    QCOMPARE(Option(saved_settings::kAutoTextText), std::u16string(u" done"));
    QCOMPARE(controls().changeText()->findEdit()->text(), QStringLiteral("IMG_"));
    // Coming back computes the list again from the kept values at once; no edit is needed to
    // refresh it.
    QCOMPARE(NewNameOf(view(), QStringLiteral("IMG_0001.jpg")), QStringLiteral("photo 0001.jpg"));
    ChooseType(RenameType::AutoText);
    QVERIFY(controls().autoText()->positionButton(2)->isChecked());
    QCOMPARE(controls().autoText()->textEdit()->text(), QStringLiteral(" done"));
  }

  void applyingAStoredCommandShowsAdvancedAndAnEditDeselectsIt() {
    // Stored commands made with Change Text still show as Advanced.
    QComboBox* box = controls().commandBox();
    QVERIFY(box->count() > 0);
    const RenameCommand stored = panel().store().commands().front();
    // The command is applied when the box emits activated, so that signal is sent by hand after
    // the index is set.
    box->setCurrentIndex(0);
    Q_EMIT box->activated(0);
    QCOMPARE(panel().renameType(), RenameType::Advanced);
    // The pages of the panel area are in the order of the RenameType values, so one number serves
    // as the type, the page and the entry in the type box.
    QCOMPARE(controls().panelArea()->currentIndex(), static_cast<int>(RenameType::Advanced));
    QCOMPARE(controls().typeBox()->currentText(), QStringLiteral("Advanced"));
    QCOMPARE(controls().advanced()->selectorEdit()->text(), Text(stored.pattern));
    QCOMPARE(panel().currentName(), stored.name);
    QCOMPARE(box->currentIndex(), 0);

    // Any edit afterwards: no selection, no name, and F5 records the command unnamed.
    TypeInto(controls().advanced()->selectorEdit(), QStringLiteral("zzz*"));
    QCOMPARE(box->currentIndex(), -1);
    QVERIFY(panel().currentName().empty());
    controls().recentButton()->click();
    QCOMPARE(panel().commandsType(), CommandsType::Recent);
    // Applying a stored command does not put it among the recent ones; that happens only when
    // Rename is run.
    QCOMPARE(box->count(), 0);
    const ModalAnswers answers;  // 5017: nothing to rename
    window().actions()[CommandId::Rename]->trigger();
    QCOMPARE(answers.seen().size(), std::size_t{1});
    QCOMPARE(answers.seen().front().helpContext, 5017);
    // The command is recorded although nothing matched zzz* and no file was renamed.
    QCOMPARE(panel().recentCommands().commands().count(), std::size_t{1});
    QVERIFY(panel().recentCommands().commands().commands().front().name.empty());
    QCOMPARE(box->count(), 1);
    // A command without a name is listed by its pattern.
    QCOMPARE(box->itemText(0), QStringLiteral("zzz*"));
    QCOMPARE(ReadDword(home().Store(), settings_keys::kOptions, u"Commands Type"), std::optional<std::uint32_t>(2));
  }

  void aBarInReplaceMakesEveryMatchedEntryInvalid() {
    // The bar spoils the command itself, not a single name, so both IMG rows must carry the same
    // status.
    TypeInto(controls().changeText()->findEdit(), QStringLiteral("IMG"));
    TypeInto(controls().changeText()->replaceEdit(), QStringLiteral("a|b"));
    const RenameListModel& model = view().listModel();
    for (int row = 0; row < model.rowCount(); ++row) {
      const RenameFile& entry = *model.EntryAt(row);
      const QModelIndex cell = model.index(row, 0);
      if (!entry.matched) {
        QVERIFY(IsBlank(model.data(cell, Qt::DecorationRole).value<QIcon>()));  // the icon's room only
        continue;
      }
      QCOMPARE(entry.status, RenameStatus::InvalidCommand);
      QVERIFY(!IsBlank(model.data(cell, Qt::DecorationRole).value<QIcon>()));
      // Only the end of the tooltip is compared, as other text may stand before the message.
      QVERIFY(model.data(cell, Qt::ToolTipRole).toString().endsWith(Text(std::u16string(ListString(5032)))));
      QVERIFY(model.data(cell, Qt::ForegroundRole).isValid());  // dark red
      // A screen reader hears the state that the colour and the icon show, in each cell.
      QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&view())->tableInterface();
      QVERIFY(table);
      // Both columns are expected to read out the tooltip of the row's first cell, so the state is
      // heard in whichever of them the reader stands.
      for (const int column : {0, 1}) {
        QAccessibleInterface* read = table->cellAt(row, column);
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Description), model.data(cell, Qt::ToolTipRole).toString());
      }
    }
    // Makes sure two rows went through the checks above. If no row had matched, the loop would
    // have skipped them all and proved nothing.
    QCOMPARE(MatchedNames(view()).size(), 2);
  }

  void advancedEditsMatchAgainAndTheBoxRebuildsWithForce() {
    ChooseType(RenameType::Advanced);
    AdvancedPanel& advanced = *controls().advanced();
    QVERIFY(advanced.extensionBox()->isChecked());  // the whole name, extension included
    // With the extension included, the pattern has to cover the whole name. IMG_# ends after the
    // number and leaves .jpg over, so nothing matches until the box is cleared and the extension
    // is set aside.
    TypeInto(advanced.selectorEdit(), QStringLiteral("IMG_#"));
    QCOMPARE(MatchedNames(view()), QStringList());
    advanced.extensionBox()->click();
    QVERIFY(!advanced.form().allowExtensionChanges);
    // The click must reach the list's selector as well as the panel's form, because the list does
    // the matching.
    QVERIFY(!panel().list().CurrentSelector().allowExtensionChanges);
    QCOMPARE(MatchedNames(view()), (QStringList{"IMG_0001.jpg", "IMG_0002.jpg"}));
    // The click changes the flag but leaves the typed pattern alone.
    QCOMPARE(advanced.selectorEdit()->text(), QStringLiteral("IMG_#"));
  }

  // The seams the name parts window and the Auto Text wizard plug into.
  void anInstalledPartsWindowSeesTheFormAndItsEditsRecompute() {
    ChooseType(RenameType::Advanced);
    AdvancedPanel& advanced = *controls().advanced();
    std::vector<Selector> shown;
    advanced.InstallNamePartsWindow(new QWidget, [&shown](const Selector& form) { shown.push_back(form); });
    // The installed window takes the place of the panel's own parts field, which no longer exists
    // afterwards.
    QVERIFY(advanced.findChild<QLineEdit*>(QStringLiteral("oldNameParts")) == nullptr);
    // The callback is called once on installing, so a window starts with the current form and need
    // not wait for an edit.
    QVERIFY(!shown.empty());
    TypeInto(advanced.selectorEdit(), QStringLiteral("IMG_#.jpg"));
    QCOMPARE(shown.back().pattern, std::u16string(u"IMG_#.jpg"));
    QComboBox* box = controls().commandBox();
    // Selects an entry without applying it, since activated is not sent. It is there only so that
    // the parts edit below has a selection to remove.
    box->setCurrentIndex(0);
    NameParts parts = shown.back().parts;
    const auto number = std::find_if(parts.begin(), parts.end(),
                                     [](const NamePart& part) { return part.kind == NamePartKind::Number; });
    QVERIFY(number != parts.end());
    // The window's way back: change a copy of the parts and hand it to PartsEdited. An offset of 5
    // turns 0002 into 0007 and keeps the four digits.
    number->offset = 5;
    advanced.PartsEdited(parts);
    QCOMPARE(NewNameOf(view(), QStringLiteral("IMG_0002.jpg")), QStringLiteral("IMG_0007.jpg"));
    QCOMPARE(box->currentIndex(), -1);  // a user's change deselects
  }

  void theAutoTextWizardReplacesTheTextWhenItEndsWithOk() {
    ChooseType(RenameType::AutoText);
    QString started;
    std::optional<QString> answer = QStringLiteral("new ");
    // Takes the place of the real wizard, so no window opens. It captures answer by reference, so
    // emptying answer later makes the second click act like a cancelled wizard.
    panel().SetAutoTextWizard([&](QWidget*, const QString& text) {
      started = text;
      return answer;
    });
    TypeInto(controls().autoText()->textEdit(), QStringLiteral("old "));
    controls().autoText()->wizardButton()->click();
    QCOMPARE(started, QStringLiteral("old "));
    // The returned text goes into the field and the list follows at once. The position was not
    // changed, so the text stands in front of the name.
    QCOMPARE(NewNameOf(view(), QStringLiteral("notes.txt")), QStringLiteral("new notes.txt"));
    answer.reset();  // cancelled: the text stays
    controls().autoText()->wizardButton()->click();
    QCOMPARE(controls().autoText()->textEdit()->text(), QStringLiteral("new "));
  }

  // A Find edit matches again and rebuilds the rows, a Replace edit only recomputes the
  // new names: either way the rows must be what a rebuild from nothing gives.
  void everyEditEqualsAFullRecompute() {
    // One string for each row, in the order shown, with old name, new name, status and match. A
    // difference in order shows up as well as one in content.
    const auto snapshot = [this] {
      QStringList rows;
      for (const RenameFile* entry : view().rows()) {
        rows << Text(entry->name) + QLatin1Char('|') + Text(entry->newName) + QLatin1Char('|') +
                    QString::number(static_cast<int>(entry->status)) + QLatin1Char('|') +
                    QString::number(entry->matched);
      }
      return rows;
    };
    // Takes the rows as the edit left them, rebuilds the list from nothing and expects the same
    // rows. Run after every edit, since the rebuild would hide an error made by an earlier one.
    const auto compare = [&] {
      const QStringList typed = snapshot();
      view().Rebuild();
      QCOMPARE(snapshot(), typed);
    };
    TypeInto(controls().changeText()->findEdit(), QStringLiteral("0"));
    compare();
    // Adds to the 0 already typed, so Find becomes 02 and only IMG_0002.jpg is left.
    QTest::keyClick(controls().changeText()->findEdit(), Qt::Key_2);
    compare();
    TypeInto(controls().changeText()->replaceEdit(), QStringLiteral("1"));  // IMG_0002 -> IMG_0001 clashes
    compare();
    view().SortByColumnClick(ListColumn::OldName);  // descending: numbers run the other way
    TypeInto(controls().changeText()->replaceEdit(), QStringLiteral("9"));
    compare();
    // Deletes the 2 again, so more rows match than before; the steps thus cover a growing set of
    // matches as well as a shrinking one.
    QTest::keyClick(controls().changeText()->findEdit(), Qt::Key_Backspace);
    compare();
    // Sorted by new name, an edit can also move rows, so updating them where they are is not
    // enough here.
    view().SortByColumnClick(ListColumn::NewName);  // an order that hangs on the command
    QTest::keyClick(controls().changeText()->findEdit(), Qt::Key_2);
    compare();
    // File sizes do not depend on the command, so this time the order must stay while the matches
    // change.
    view().SortByColumnClick(ListColumn::FileSize);
    QTest::keyClick(controls().changeText()->findEdit(), Qt::Key_Backspace);
    compare();
  }

  // Work that shows no progress dialog shows the wait cursor while the rows are filled
  // again, and gives the cursor back when done.
  void recomputesAndAddsWithoutProgressShowTheWaitCursor() {
    QStringList cursors;  // the cursor at each refresh of rows that are shown
    const QAbstractItemModel& model = view().listModel();
    // Called from the model's signals, thus in the middle of the work. Refreshes of an empty list
    // are left out, because nothing is shown then. No override cursor at all, a null pointer,
    // counts as normal.
    const auto record = [&cursors, &model] {
      if (model.rowCount() == 0) return;
      const QCursor* cursor = QGuiApplication::overrideCursor();
      cursors << (cursor && cursor->shape() == Qt::WaitCursor ? QStringLiteral("wait") : QStringLiteral("normal"));
    };
    const QObject listening;  // the connections end with the test
    // Both signals are watched because steps may refresh the rows either by a reset or in place.
    connect(&model, &QAbstractItemModel::modelReset, &listening, record);
    connect(&model, &QAbstractItemModel::dataChanged, &listening, record);
    // Gives the step that adds folders a folder to find inside Documents.
    home().File(QStringLiteral("Documents/sub/inner.txt"));
    // The slash at the end matters: the drop step appends a file name directly to this path.
    const std::u16string documents = U16Path(home().documents() + QLatin1Char('/'));
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"find edit", [&] { TypeInto(controls().changeText()->findEdit(), QStringLiteral("IMG")); }},
        {"replace edit", [&] { TypeInto(controls().changeText()->replaceEdit(), QStringLiteral("x")); }},
        {"add files", [&] { panel().AddFiles(documents, AddFilesChoice{}); }},
        {"add folders", [&] { panel().AddFolders(documents, AddFoldersChoice{}); }},
        {"drop", [&] { panel().AddDropped({documents + u"notes.txt"}); }},
    };
    for (const auto& [name, step] : steps) {
      // Emptied before each step, so the refreshes of one step cannot stand in for another's.
      cursors.clear();
      step();
      // Without a refresh the check on the next line would pass with nothing recorded.
      QVERIFY2(!cursors.isEmpty(), name);
      QVERIFY2(!cursors.contains(QStringLiteral("normal")), qPrintable(name + (": " + cursors.join(','))));
      // Override cursors form a stack, so each one set must be taken back once. One left over
      // would keep the wait cursor on the whole program.
      QVERIFY2(!QGuiApplication::overrideCursor(), name);
    }
  }

  void resetSetsTheCurrentPanelToItsDefaults() {
    TypeInto(controls().changeText()->findEdit(), QStringLiteral("IMG"));
    window().actions()[CommandId::Reset]->trigger();
    QVERIFY(controls().changeText()->findEdit()->text().isEmpty());
    // Resetting also matches again: an empty Find matches all four rows.
    QCOMPARE(MatchedNames(view()).size(), 4);
  }

  void theRenameTypeIsWrittenWhenChosenAndRestoredAtTheNextStart() {
    ChooseType(RenameType::ChangeNumber);
    TypeInto(controls().changeNumber()->offsetEdit(), QStringLiteral("3"));
    // The first program has to end before the next starts. The offset was typed without leaving
    // the panel afterwards, so it is closing that saves it, into the same home the second program
    // reads.
    EndProgram(app());
    auto again = StartProgram(home());
    QVERIFY(again);
    CommandPanel& restarted = *again->mainWindow()->commandPanel();
    QCOMPARE(restarted.renameType(), RenameType::ChangeNumber);
    QCOMPARE(restarted.controls()->changeNumber()->offsetEdit()->text(), QStringLiteral("3"));
    // This second program was started by the test itself, so the test also has to end it.
    EndProgram(*again);
  }
};

}  // namespace
}  // namespace velorin::testing

QTEST_MAIN(velorin::testing::CommandPanelTest)
#include "command_panel_test.moc"
