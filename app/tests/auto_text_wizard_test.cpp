// The Auto Text wizard driven through its buttons, strip and pages, and opened from the
// Auto Text panel and the Change Name dialog.
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "app/autotextwizard/auto_number_page.h"
#include "app/autotextwizard/auto_text_wizard.h"
#include "app/autotextwizard/file_size_page.h"
#include "app/autotextwizard/file_time_page.h"
#include "app/autotextwizard/mp3_tag_page.h"
#include "app/autotextwizard/text_item_strip.h"
#include "app/autotextwizard/wizard_memory.h"
#include "app/commandpanel/auto_text_panel.h"
#include "app/commandpanel/command_controls.h"
#include "app/commandpanel/command_panel.h"
#include "app/nameparts/change_name_dialog.h"
#include "app/tests/app_test_support.h"
#include "app/tests/modal_support.h"

namespace velorin {

using testing::WhenModal;

// Checks the Auto Text wizard, first on its own and then opened from the running program. The
// direct tests build a wizard from a text, which is split into items on a strip; the selected item
// decides which page is shown, and an edit on that page rewrites the item, so result() gives the
// new text. The wizards here share a memory object that pages write to, so it is cleared between
// tests. The program tests act inside the modal wizard and then look at the field that opened it.
// Both classes run from one main().
class AutoTextWizardTest : public QObject {
  Q_OBJECT

 private:
  AutoTextWizardMemory memory_;

  // Kinds are chosen by their position in the box, so a change to the order of its entries breaks
  // the callers. The new item goes to the end of the strip and becomes the selected one.
  static void AddKind(AutoTextWizard& wizard, int kind) {
    wizard.addItemBox()->setCurrentIndex(kind);
    wizard.addButton()->click();
  }

 private Q_SLOTS:
  // Qt Test calls this before each test function and each data row. Without it a digit count typed
  // in one test, such as 6, would be the remembered count in the next.
  void init() { memory_ = {}; }

  // A command runs from the last < before a > up to that >. In a<b<n:2>c the first < is therefore
  // plain text, and the items are a<b, <n:2> and c. A < with no > after it starts nothing.
  void splitsTheTextIntoItems_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("abc<d>def") << "abc<d>def" << QStringList{"abc", "<d>", "def"};
    QTest::newRow("< without >") << "abc<def" << QStringList{"abc<def"};
    QTest::newRow("last < before >") << "a<b<n:2>c" << QStringList{"a<b", "<n:2>", "c"};
    QTest::newRow("two commands") << "<0><s:k>" << QStringList{"<0>", "<s:k>"};
  }

  void splitsTheTextIntoItems() {
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    AutoTextWizard wizard(text, {}, memory_);
    QCOMPARE(wizard.strip()->texts(), items);
    // A wizard opens with its first item selected; with no items the selection is -1 and there is
    // no page.
    QCOMPARE(wizard.strip()->selected(), items.isEmpty() ? -1 : 0);
    QCOMPARE(wizard.page() != nullptr, !items.isEmpty());
    // Splitting loses nothing: the items joined again are the text, character for character.
    QCOMPARE(wizard.result(), text);
  }

  void addMoveAndDelete() {
    AutoTextWizard wizard(QStringLiteral("abc"), {}, memory_);
    wizard.show();
    QCOMPARE(wizard.addItemBox()->count(), 7);
    QCOMPARE(wizard.addItemBox()->itemText(0), QStringLiteral("Auto Number"));
    AddKind(wizard, 2);  // File Size
    AddKind(wizard, 4);  // MP3 Tag
    QCOMPARE(wizard.strip()->texts(), (QStringList{"abc", "<s>", "<mp3:title>"}));
    QCOMPARE(wizard.strip()->selected(), 2);
    QVERIFY(qobject_cast<Mp3TagPage*>(wizard.page()));
    // The item just added is both selected and last, so it has nowhere to go on the right.
    QVERIFY(!wizard.moveRightButton()->isEnabled());

    // Two moves take the tag item from index 2 to 0, and the selection travels with it. The others
    // keep their order.
    wizard.moveLeftButton()->click();
    wizard.moveLeftButton()->click();
    QCOMPARE(wizard.strip()->texts(), (QStringList{"<mp3:title>", "abc", "<s>"}));
    QCOMPARE(wizard.strip()->selected(), 0);
    QVERIFY(!wizard.moveLeftButton()->isEnabled());
    // Ctrl+Right on the strip moves the selected item too.
    QTest::keyClick(wizard.strip(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(wizard.strip()->texts(), (QStringList{"abc", "<mp3:title>", "<s>"}));
    QCOMPARE(wizard.strip()->selected(), 1);

    // The selection keeps its index where it can: with index 1 of three deleted, <s> slides into
    // index 1 and is selected.
    wizard.deleteButton()->click();
    QCOMPARE(wizard.strip()->texts(), (QStringList{"abc", "<s>"}));
    QCOMPARE(wizard.strip()->selected(), 1);  // the next item
    wizard.deleteButton()->click();
    QCOMPARE(wizard.strip()->selected(), 0);  // the last was deleted: the previous one
    // With the last item gone the wizard goes back to the empty state: no page, selection -1, and
    // nothing for Delete to act on.
    wizard.deleteButton()->click();
    QCOMPARE(wizard.strip()->count(), 0);
    QCOMPARE(wizard.strip()->selected(), -1);
    QVERIFY(!wizard.page());
    QVERIFY(!wizard.deleteButton()->isEnabled());
    QCOMPARE(wizard.result(), QString());
  }

  void autoNumberWritesItsItem() {
    AutoTextWizard wizard(QString(), {}, memory_);
    wizard.show();
    AddKind(wizard, 0);
    QCOMPARE(wizard.strip()->text(0), QStringLiteral("<0>"));
    auto* page = qobject_cast<AutoNumberPage*>(wizard.page());
    QVERIFY(page);
    // The digit count can be typed only once the zeros box is checked, which happens further down.
    QVERIFY(!page->digitsEdit()->isEnabled());
    // keyClicks adds to what the field holds, so it is emptied first.
    page->stepEdit()->clear();
    QTest::keyClicks(page->stepEdit(), QStringLiteral("1"));
    QCOMPARE(wizard.strip()->text(0), QStringLiteral("<0>"));  // a step of 1 is not written
    page->perFolderBox()->click();
    QCOMPARE(wizard.strip()->text(0), QStringLiteral("<0f>"));
    page->stepEdit()->clear();
    QTest::keyClicks(page->stepEdit(), QStringLiteral("2"));
    page->zerosBox()->click();
    QCOMPARE(page->digitsEdit()->text(), QStringLiteral("4"));  // the remembered count
    // The parts have a fixed order whatever the order of the clicks: start 0, a comma and step 2,
    // a colon and 4 digits, then f for the folder box, which was clicked first.
    QCOMPARE(wizard.strip()->text(0), QStringLiteral("<0,2:4f>"));
    page->digitsEdit()->clear();
    QTest::keyClicks(page->digitsEdit(), QStringLiteral("6"));
    QCOMPARE(wizard.result(), QStringLiteral("<0,2:6f>"));
    // A typed count goes into the shared memory as well as into the item.
    QCOMPARE(memory_.digitCount, 6);
  }

  void autoNumberReadsItsItem() {
    AutoTextWizard wizard(QStringLiteral("<7,5:3f>"), {}, memory_);
    auto* page = qobject_cast<AutoNumberPage*>(wizard.page());
    QVERIFY(page);
    QCOMPARE(page->startEdit()->text(), QStringLiteral("7"));
    QCOMPARE(page->stepEdit()->text(), QStringLiteral("5"));
    QVERIFY(page->perFolderBox()->isChecked());
    QVERIFY(page->zerosBox()->isChecked());
    QCOMPARE(page->digitsEdit()->text(), QStringLiteral("3"));
    // Opening an item that has a digit count is enough to change the memory; no edit is needed.
    QCOMPARE(memory_.digitCount, 3);
  }

  // The start is kept as given, however long, when something else of the item changes.
  void autoNumberKeepsAStartBeyond64Bits() {
    AutoTextWizard wizard(QStringLiteral("a<100000000000000000000>b"), {}, memory_);
    // The wizard opens on the text item a, so the number has to be selected to get its page.
    wizard.strip()->Select(1);
    auto* page = qobject_cast<AutoNumberPage*>(wizard.page());
    QVERIFY(page);
    QCOMPARE(page->startEdit()->text(), QStringLiteral("100000000000000000000"));
    page->perFolderBox()->click();
    QCOMPARE(wizard.result(), QStringLiteral("a<100000000000000000000f>b"));
    // The cursor stands behind the last digit, so the 7 makes the number one digit longer.
    QTest::keyClicks(page->startEdit(), QStringLiteral("7"));
    QCOMPARE(wizard.result(), QStringLiteral("a<1000000000000000000007f>b"));
  }

  // A format that is not in the list is added to it, in the list's words.
  void fileTimeFormatNotInTheListIsAdded() {
    AutoTextWizard wizard(QStringLiteral("<d:yyyy-mm-dd>"), {}, memory_);
    auto* page = qobject_cast<FileTimePage*>(wizard.page());
    QVERIFY(page);
    QComboBox* formats = page->formatBox();
    // The added format comes last and is the current one, so the fixed entries keep their indexes
    // 0 and 1.
    QCOMPARE(formats->currentIndex(), formats->count() - 1);
    QCOMPARE(formats->currentText(), QStringLiteral("YYYY-MM-DD"));
    QVERIFY(page->timeButton(0)->isChecked());
    QVERIFY(!page->exampleEdit()->text().isEmpty());
    // The first two entries are the fixed ones; choosing the first writes no format.
    QCOMPARE(formats->itemText(0), QStringLiteral("YYYYMMDD"));
    QCOMPARE(formats->itemText(1), QStringLiteral("YYMMDD"));
    formats->setCurrentIndex(0);
    // The first format is the default and is left out of the item, so <d> stands for YYYYMMDD.
    QCOMPARE(wizard.result(), QStringLiteral("<d>"));
    // The time button changes only the letter, d to p, and the chosen format stays.
    page->timeButton(2)->click();
    QCOMPARE(wizard.result(), QStringLiteral("<p>"));
    formats->setCurrentIndex(1);
    // The list shows formats in capitals, but the item gets them in small letters.
    QCOMPARE(wizard.result(), QStringLiteral("<p:yymmdd>"));
  }

  void tagPageSaysAnyAudioFile() {
    AutoTextWizard wizard(QStringLiteral("<mp3:artist>"), {}, memory_);
    auto* page = qobject_cast<Mp3TagPage*>(wizard.page());
    QVERIFY(page);
    bool said = false;
    // One label with the word is enough, wherever it stands on the page.
    for (const QLabel* label : page->findChildren<QLabel*>()) said |= label->text().contains(QStringLiteral("audio"));
    QVERIFY(said);
    auto* tags = page->findChild<QTreeWidget*>();
    QVERIFY(tags);
    QCOMPARE(tags->currentItem()->text(0), QStringLiteral("Artist"));
    // Making another row current rewrites the item; no click is needed.
    tags->setCurrentItem(tags->topLevelItem(0));
    QCOMPARE(wizard.result(), QStringLiteral("<mp3:trackno>"));
  }

  // The size page reads the item as renaming does, zeros included, and keeps them when
  // the unit changes.
  void sizePageKeepsTheZerosOfItsItem() {
    // The units are indexes for unitButton(): 0 is bytes, written without a letter, then k, m, g
    // and a. So <s:3k> opens on button 1, and a click on button 0 gives <s:3>, which keeps the 3
    // and drops the letter. A capital letter is read too, as <s:G> shows.
    struct Case {
      const char* item;
      int shownUnit;
      int clickedUnit;
      const char* written;
    };
    const Case cases[] = {
        {"<s:3k>", 1, 2, "<s:3m>"}, {"<s:3k>", 1, 0, "<s:3>"}, {"<s:G>", 3, 4, "<s:a>"},
        {"<s>", 0, 1, "<s:k>"},     {"<s:x>", 0, 1, "<s:k>"},  // not a size renaming reads: shown as bytes
    };
    for (const Case& c : cases) {
      AutoTextWizard wizard(QString::fromLatin1(c.item), {}, memory_);
      auto* page = qobject_cast<FileSizePage*>(wizard.page());
      // The cases run in one loop without data rows, so the item is passed as the message to tell
      // which one failed.
      QVERIFY2(page, c.item);
      QVERIFY2(page->unitButton(c.shownUnit)->isChecked(), c.item);
      page->unitButton(c.clickedUnit)->click();
      QCOMPARE(wizard.result(), QString::fromLatin1(c.written));
    }
  }
};

// The wizard where the program opens it.
class WizardInProgramTest : public testing::ProgramTest {
  Q_OBJECT

 private Q_SLOTS:
  void autoTextPanelButtonOpensTheWizardWithTheText() {
    CommandPanel& panel = *window().commandPanel();
    panel.ChooseRenameType(RenameType::AutoText);
    QLineEdit* edit = panel.controls()->autoText()->textEdit();
    edit->setText(QStringLiteral("abc<d>"));
    QString seen;
    {
      // The handler has to be in place before the click, because the wizard is modal and the click
      // returns only after it has closed.
      WhenModal<AutoTextWizard> act([&](AutoTextWizard& wizard) {
        seen = wizard.strip()->texts().join(QLatin1Char('|'));
        wizard.addItemBox()->setCurrentIndex(3);  // Folder Name
        wizard.addButton()->click();
        wizard.accept();
      });
      panel.controls()->autoText()->wizardButton()->click();
      QCOMPARE(act.handled(), 1);
    }
    QCOMPARE(seen, QStringLiteral("abc|<d>"));
    // The wizard opened with abc selected, yet <f> stands behind <d>: an added item goes to the
    // end, not after the selected one.
    QCOMPARE(edit->text(), QStringLiteral("abc<d><f>"));
    {
      // Here an item is deleted and the wizard cancelled, so the deletion must not reach the
      // panel's field.
      WhenModal<AutoTextWizard> act([&](AutoTextWizard& wizard) {
        wizard.deleteButton()->click();
        wizard.reject();
      });
      panel.controls()->autoText()->wizardButton()->click();
      QCOMPARE(act.handled(), 1);
    }
    QCOMPARE(edit->text(), QStringLiteral("abc<d><f>"));
  }

  void changeNameDialogOpensTheWizard() {
    AutoTextWizardMemory memory;
    NamePart part = NamePart::Literal(u"IMG_");
    ChangeNameDialog dialog(part, {part}, memory);
    dialog.show();
    WhenModal<AutoTextWizard> act([&](AutoTextWizard& wizard) {
      QCOMPARE(wizard.result(), QStringLiteral("IMG_"));
      wizard.addItemBox()->setCurrentIndex(5);  // Name Part
      wizard.addButton()->click();
      wizard.accept();
    });
    // The button is looked up by its object name, so the dialog has to keep that name.
    dialog.findChild<QPushButton*>(QStringLiteral("wizardButton"))->click();
    QCOMPARE(act.handled(), 1);
    // Accepting puts the wizard's text, the literal and the added <n:1>, into the dialog's field.
    // The dialog itself stays open.
    QCOMPARE(dialog.textEdit()->text(), QStringLiteral("IMG_<n:1>"));
    QCOMPARE(dialog.choice(), PartDialog::Choice::Change);
  }
};

}  // namespace velorin

// QTEST_MAIN serves a single test class, so two classes need a main of their own. qExec returns
// the number of failures, and |= keeps a failure of the first class when the second passes. Each
// test object lives in its own block, so it is gone before the next starts and before the
// application ends.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failed = 0;
  {
    velorin::AutoTextWizardTest test;
    failed |= QTest::qExec(&test, argc, argv);
  }
  {
    velorin::WizardInProgramTest test;
    failed |= QTest::qExec(&test, argc, argv);
  }
  return failed;
}

#include "auto_text_wizard_test.moc"
