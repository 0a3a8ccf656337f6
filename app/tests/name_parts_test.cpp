// The name parts window and the part dialogs, driven as a user drives them: the texts
// and colours of the boxes, the keyboard, the part menu, and the dialogs' checks.
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "app/commandpanel/advanced_panel.h"
#include "app/commandpanel/command_controls.h"
#include "app/commandpanel/command_panel.h"
#include "app/main/context_menus.h"
#include "app/nameparts/change_name_dialog.h"
#include "app/nameparts/change_number_dialog.h"
#include "app/nameparts/change_wild_dialog.h"
#include "app/nameparts/name_part_item.h"
#include "app/nameparts/name_parts_observer.h"
#include "app/nameparts/name_parts_window.h"
#include "app/nameparts/part_colors.h"
#include "app/nameparts/part_texts.h"
#include "app/style/readable_colors.h"
#include "app/tests/app_test_support.h"
#include "app/tests/modal_support.h"
#include "engine/command_text.h"

namespace velorin {
namespace {

using testing::ModalAnswers;
using testing::WhenModal;

// Counts the window's reports of changed parts, so that a test can tell an accepted edit (count
// goes up) from a refused or cancelled one (count stays).
class CountingObserver : public NamePartsObserver {
 public:
  void PartsChanged() override { ++changes; }
  QFont PartsFont() const override { return QApplication::font(); }
  int changes = 0;
};

// An empty text gives an insertion point: a part that matches nothing in the old name but can take
// new text.
NamePart LiteralPart(std::u16string text) { return NamePart::Literal(std::move(text)); }

// Sets the flag along with the new text, as an accepted edit leaves a part. An empty newText with
// unchanged false is a cleared text, not an untouched one.
NamePart ChangedLiteral(std::u16string text, std::u16string newText) {
  NamePart part = NamePart::Literal(std::move(text));
  part.newText = std::move(newText);
  part.unchanged = false;
  return part;
}

// The width is the digit count used with Pad: offset 5, Pad and 4 show as "+5, 0(4)". With Strip
// the box shows "0(X)" instead, so callers pass 0.
NamePart NumberPart(std::int64_t offset, ZerosMode zeros, int width) {
  NamePart part = NamePart::Number();
  part.offset = offset;
  part.zeros = zeros;
  part.width = width;
  return part;
}

// An empty replace gives a part with a find text alone, for which the layout has an arrow but no
// replace text.
NamePart FindPart(std::u16string find, std::u16string replace) {
  NamePart part = NamePart::Wild();
  part.find = std::move(find);
  part.replace = std::move(replace);
  return part;
}

// A light desktop's colours: the button face of the classic desktops.
QPalette LightPalette() {
  // Starts from the application's palette and fixes only the roles set below, so the expected
  // colours do not depend on the desktop running the tests.
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Button, QColor(240, 240, 240));
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  return palette;
}

// The expected colour of a second line that is neither changed nor cleared. It is the ButtonText
// role, not the palette's own WindowText role.
QColor WindowText() { return LightPalette().color(QPalette::ButtonText); }

}  // namespace
}  // namespace velorin

// Lets the test data tables carry a NamePart in a QVariant. The macro has to stand outside the
// namespaces and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(velorin::NamePart)

namespace velorin {

// Tests one window at a time: Show builds it, the test acts on it and reads back its parts, its
// layouts and the observer's count, and cleanup destroys it. No parts carry over from one test to
// the next.
class NamePartsTest : public QObject {
  Q_OBJECT

 private:
  // Declared before window_, so that it is destroyed after the window that reports to it.
  CountingObserver observer_;
  std::unique_ptr<NamePartsWindow> window_;

  // Replaces the previous window, if there is one. The returned reference is good until the next
  // Show or until cleanup.
  NamePartsWindow& Show(const NameParts& parts) {
    window_ = std::make_unique<NamePartsWindow>(observer_);
    window_->setPalette(LightPalette());
    // Away from the mouse, so that no box is lit as under it.
    QCursor::setPos(2000, 2000);
    window_->resize(600, window_->sizeHint().height());
    window_->SetParts(parts);
    window_->show();
    // QVERIFY contains a plain return, which would not compile in a function returning a
    // reference. The lambda absorbs it: a window that is not exposed in time is recorded as a
    // failure, but Show still returns the window.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(window_.get())); }();
    return *window_;
  }

 private Q_SLOTS:
  // Qt Test calls this before each test function and each data row. As Show runs later, a test
  // expecting a count of 0 also checks that SetParts itself reports no change.
  void init() { observer_.changes = 0; }
  void cleanup() { window_.reset(); }

  // The examples of the boxes' two lines and the colour of the second.
  void itemTexts_data() {
    // The column names and types must match the QFETCH lines of itemTexts exactly, as they are
    // looked up at run time.
    QTest::addColumn<NamePart>("part");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("* unchanged") << NamePart::Wild() << "*"
                                 << "*" << WindowText() << false;
    // ClearPart changes the part in place, so it needs a named variable rather than a temporary in
    // the row.
    NamePart clearedAbc = LiteralPart(u"abc");
    ClearPart(clearedAbc);
    QTest::newRow("abc cleared") << clearedAbc << "abc"
                                 << "" << kClearedColor << true;
    // An insertion point has no text to remove, so clearing it leaves neither the cleared mark nor
    // the red: the row expects the same colour as an untouched part.
    NamePart clearedInsert = LiteralPart(u"");
    ClearPart(clearedInsert);
    QTest::newRow("insertion point cleared") << clearedInsert << ""
                                             << "" << WindowText() << false;
    QTest::newRow("number +5, 0(4)") << NumberPart(5, ZerosMode::Pad, 4) << "#"
                                     << "+5, 0(4)" << kChangedColor << false;
    QTest::newRow("number -3, 0(X)") << NumberPart(-3, ZerosMode::Strip, 0) << "#"
                                     << "-3, 0(X)" << kChangedColor << false;
    NamePart upper = NamePart::Wild(2, false);
    upper.caseChange = CaseChange::Upper;
    upper.truncate = true;
    upper.width = 8;
    QTest::newRow("??* upper, (8)") << upper << "??*"
                                    << "UPPER, (8)" << kChangedColor << false;
    QTest::newRow("literal changed") << ChangedLiteral(u"IMG_", u"Photo ") << "IMG_"
                                     << "Photo " << kChangedColor << false;
  }

  void itemTexts() {
    QFETCH(NamePart, part);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QColor, colour);
    QFETCH(bool, cleared);
    NamePartsWindow& window = Show({part});
    const NamePartItem* box = window.item(0);
    QCOMPARE(box->layout().firstLine, first);
    QCOMPARE(box->layout().secondLine, second);
    QCOMPARE(box->layout().cleared, cleared);
    QCOMPARE(box->SecondLineColor(), colour);
    // The box may be wider than its text needs but never narrower, or the lines would be cut.
    QVERIFY(box->width() >= box->MeasuredWidth());
  }

  // On a dark desktop the blue and the red stay blue and red but readable.
  void darkPaletteKeepsTheColoursReadable() {
    QPalette dark;
    dark.setColor(QPalette::Button, QColor(45, 45, 48));
    dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    // The two flags stand for the box being under the mouse and being pressed; both are false for
    // a box at rest.
    const PartColors colors = PartColorsFor(dark, false, false);
    QVERIFY(ContrastRatio(colors.changed, dark.color(QPalette::Button)) >= 4.5);
    // Contrast alone would also be met by white or grey. Comparing the channels makes sure that
    // the lightened colour still leans to blue, and the cleared mark below to red.
    QVERIFY(colors.changed.blue() > colors.changed.red());
    QVERIFY(ContrastRatio(colors.clearedMark, dark.color(QPalette::Button)) >= 3.0);
    QVERIFY(colors.clearedMark.red() > colors.clearedMark.blue());
    // The orange of the box under the mouse is the same on every desktop.
    QCOMPARE(PartColorsFor(dark, true, false).background, kHoverColor);
    // A pressed box is also under the mouse, and the pressed colour wins when both flags are set.
    QCOMPARE(PartColorsFor(dark, true, true).background, kPressedColor);
  }

  void findWithoutReplacementShowsArrowButNoReplaceBox() {
    // The two parts differ only in the replacement, so a difference between their layouts comes
    // from it alone.
    NamePartsWindow& window = Show({FindPart(u"a", u""), FindPart(u"a", u"b")});
    const PartItemLayout& alone = window.item(0)->layout();
    QCOMPARE(alone.find, QStringLiteral("a"));
    QVERIFY(alone.arrowX > alone.findX);
    QVERIFY(alone.replace.isEmpty());
    const PartItemLayout& both = window.item(1)->layout();
    QVERIFY(both.replaceX > both.arrowX);
    // The replace box makes the box wider.
    QVERIFY(both.width > alone.width);
  }

  void tooltipsAreCutTo79Characters() {
    NamePart wild = FindPart(u"x", u"");
    wild.minChars = 12;
    wild.caseChange = CaseChange::ExpandCamel;
    wild.truncate = true;
    wild.width = 40;
    // The whole text has 90 characters, so the cut at 79 falls inside the last phrase and the
    // tooltip ends in "Find and repl". No ellipsis is added.
    const QString full =
        QStringLiteral("12 or more characters: Expand camel case; Truncated to length 40; Find and replace applied");
    NamePartsWindow& window = Show({wild, NumberPart(2, ZerosMode::Keep, 0)});
    QCOMPARE(window.item(0)->toolTip(), full.left(79));
    QCOMPARE(window.item(1)->toolTip(), QStringLiteral("Number: Offset added"));
    // PartTooltip works on a part alone, so these two cases need no window.
    QCOMPARE(PartTooltip(LiteralPart(u"")), QStringLiteral("Insert additional text here"));
    QCOMPARE(PartTooltip(ChangedLiteral(u"a", u"")), QStringLiteral("Text: Cleared"));
  }

  void eachBoxHasAnAccessibleNameAndDescription() {
    // The spoken position counts from 1 while item() counts from 0: item(0) is "Part 1 of 2". The
    // description has to quote both the old and the new text.
    NamePartsWindow& window = Show({ChangedLiteral(u"IMG_", u"Photo "), NamePart::Number()});
    QCOMPARE(window.item(0)->accessibleName(), QStringLiteral("Part 1 of 2: Text"));
    QVERIFY2(window.item(0)->accessibleDescription().contains(QStringLiteral("\"IMG_\"")),
             qPrintable(window.item(0)->accessibleDescription()));
    QVERIFY(window.item(0)->accessibleDescription().contains(QStringLiteral("\"Photo \"")));
    QCOMPARE(window.item(1)->accessibleName(), QStringLiteral("Part 2 of 2: Number"));
  }

  void leftAndRightWrapAround() {
    NamePartsWindow& window = Show({LiteralPart(u"a"), NamePart::Number(), NamePart::Wild()});
    window.setFocus();
    QCOMPARE(window.current(), 0);
    // Left from the first of three parts goes to index 2, and Right from there returns to 0. The
    // second Right shows an ordinary step, to 1.
    QTest::keyClick(&window, Qt::Key_Left);
    QCOMPARE(window.current(), 2);
    QTest::keyClick(&window, Qt::Key_Right);
    QCOMPARE(window.current(), 0);
    QTest::keyClick(&window, Qt::Key_Right);
    QCOMPARE(window.current(), 1);
  }

  void wheelAndArrowsScrollByTheirSteps() {
    NameParts many;
    for (int i = 0; i < 40; ++i) many.push_back(ChangedLiteral(u"part", u"a longer new text"));
    NamePartsWindow& window = Show(many);
    // Forty boxes cannot fit in 200 pixels, which gives the scroll bar a range to move in.
    window.resize(200, window.height());
    QScrollBar* bar = window.horizontalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(window.offset(), 5);
    // A page is 50 pixels, added to the 5 already scrolled: 55.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(window.offset(), 55);
    bar->setValue(0);
    // An angle of -120 is one notch of a usual wheel, turned towards the user. From 0 it scrolls
    // by 15, three single steps of 5.
    QWheelEvent wheel(QPointF(10, 10), window.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window.viewport(), &wheel);
    QCOMPARE(window.offset(), 15);
    // Selecting the last part scrolls it into view.
    window.SelectPart(39);
    const QRect last = window.item(39)->geometry();
    QVERIFY(last.right() <= window.viewport()->width());
    QVERIFY(window.offset() <= bar->maximum());
  }

  void clearAndResetFromThePartMenu() {
    NamePartsWindow& window = Show({LiteralPart(u"abc"), NamePart::Number()});
    QMenu menu;
    bool shown = false;
    window.SetPartMenu(&menu);
    // aboutToShow comes before the menu is visible, so the close is queued for the event loop
    // instead of being called at once. Without it the menu would stay open waiting for a user.
    connect(&menu, &QMenu::aboutToShow, &menu, [&] {
      shown = true;
      QTimer::singleShot(0, &menu, &QMenu::close);
    });
    // A right click on a box makes it current, then shows the menu.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(3, 3), window.item(1)->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(window.item(1), &click);
    QVERIFY(shown);
    QCOMPARE(window.current(), 1);
    // Takes no index: it acts on the part that the right click made current.
    window.ClearCurrentPart();
    QVERIFY(window.parts()[1].clear);
    QVERIFY(window.item(1)->layout().cleared);
    window.ResetCurrentPart();
    QCOMPARE(window.parts()[1], NamePart::Number());
    // The clear and the reset report once each; making a part current is not a change.
    QCOMPARE(observer_.changes, 2);
  }

  // "|" cannot be in a name: message 5032, and the dialog stays open on the part as it was.
  void changeNameRejectsABarAndStaysOpen() {
    NamePartsWindow& window = Show({LiteralPart(u"abc")});
    window.setFocus();
    // Has to exist before OK is clicked, as it answers the message box and records it for the
    // checks at the end.
    const ModalAnswers answers;
    bool stayedOpen = false;
    // Set up before the key is sent: the dialog blocks the test in its own event loop, and the
    // timer calls this lambda from inside that loop.
    WhenModal<ChangeNameDialog> act([&](ChangeNameDialog& dialog) {
      QCOMPARE(dialog.choice(), PartDialog::Choice::LeaveUnchanged);
      // Typing is enough to move the choice from LeaveUnchanged to Change; no radio button is
      // clicked.
      QTest::keyClicks(dialog.textEdit(), QStringLiteral("a|b"));
      QCOMPARE(dialog.choice(), PartDialog::Choice::Change);
      dialog.buttons()->button(QDialogButtonBox::Ok)->click();
      // Kept in a variable because the dialog can be looked at only while it is open.
      stayedOpen = dialog.isVisible();
      // Ends the dialog's event loop, without which keyClick would not return.
      dialog.reject();
    });
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(act.handled(), 1);
    QVERIFY(stayedOpen);
    QCOMPARE(answers.seen().size(), std::size_t{1});
    QCOMPARE(answers.seen()[0].helpContext, 5032);
    QCOMPARE(window.parts()[0], LiteralPart(u"abc"));
    QCOMPARE(observer_.changes, 0);
  }

  void changeNameChecksGreaterThanAndAutoText_data() {
    // In the message column a positive number is the expected help context, -1 means that one
    // message must appear whatever its number, and 0 means that none may appear.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("message");
    QTest::newRow("> outside a command") << "a>b" << 5033;
    QTest::newRow("unknown command") << "<zz>" << -1;
    QTest::newRow("good auto text") << "<d>_x" << 0;
  }

  void changeNameChecksGreaterThanAndAutoText() {
    QFETCH(QString, text);
    QFETCH(int, message);
    NamePartsWindow& window = Show({LiteralPart(u"abc")});
    const ModalAnswers answers;
    WhenModal<ChangeNameDialog> act([&](ChangeNameDialog& dialog) {
      // Makes the row's text the whole content of the box, not an addition to what the dialog put
      // there.
      dialog.textEdit()->clear();
      QTest::keyClicks(dialog.textEdit(), text);
      dialog.buttons()->button(QDialogButtonBox::Ok)->click();
      // An accepted OK has already closed the dialog; only the refused rows are still open and
      // need the reject.
      if (dialog.isVisible()) dialog.reject();
    });
    // Returns once the dialog is closed, so the part and the messages can be checked right after
    // it.
    window.OpenPartDialog(0);
    if (message == 0) {
      QVERIFY(answers.seen().empty());
      // The auto text is checked on OK but stored as typed: the part holds "<d>_x", not its
      // expansion.
      QCOMPARE(QString::fromStdU16String(window.parts()[0].newText), text);
      QCOMPARE(observer_.changes, 1);
    } else {
      QCOMPARE(answers.seen().size(), std::size_t{1});
      if (message > 0) QCOMPARE(answers.seen()[0].helpContext, message);
      QCOMPARE(window.parts()[0], LiteralPart(u"abc"));
    }
  }

  void changeNameOnAnInsertionPoint() {
    NamePartsWindow& window = Show({LiteralPart(u""), NamePart::Wild()});
    WhenModal<ChangeNameDialog> act([&](ChangeNameDialog& dialog) {
      // With no old text there is nothing to clear, so that choice is disabled. Typing new text
      // still works as for other literals.
      QVERIFY(!dialog.choiceButton(PartDialog::Choice::Clear)->isEnabled());
      QTest::keyClicks(dialog.textEdit(), QStringLiteral("New "));
      dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    });
    window.OpenPartDialog(0);
    QCOMPARE(window.parts()[0].newText, std::u16string(u"New "));
    QVERIFY(!window.parts()[0].unchanged);
    QCOMPARE(window.item(0)->layout().secondLine, QStringLiteral("New "));
  }

  void changeNumberEnablingAndResult() {
    NamePartsWindow& window = Show({NumberPart(0, ZerosMode::Keep, 4)});
    WhenModal<ChangeNumberDialog> act([&](ChangeNumberDialog& dialog) {
      // An offset of 0 with Keep counts as unchanged although the part has a width of 4. That
      // width is kept and offered later, when Pad enables the digits box.
      QCOMPARE(dialog.choice(), PartDialog::Choice::LeaveUnchanged);
      QVERIFY(!dialog.digitsEdit()->isEnabled());
      QCOMPARE(dialog.offsetEdit()->text(), QStringLiteral("0"));
      // Clear disables the offset and the zeros buttons, and going back to Change enables them
      // again.
      dialog.choiceButton(PartDialog::Choice::Clear)->click();
      QVERIFY(!dialog.offsetEdit()->isEnabled());
      QVERIFY(!dialog.zerosButton(ChangeNumberDialog::Pad)->isEnabled());
      dialog.choiceButton(PartDialog::Choice::Change)->click();
      QVERIFY(dialog.offsetEdit()->isEnabled());
      dialog.zerosButton(ChangeNumberDialog::Pad)->click();
      QVERIFY(dialog.digitsEdit()->isEnabled());
      QCOMPARE(dialog.digitsEdit()->text(), QStringLiteral("4"));
      dialog.digitsEdit()->setText(QStringLiteral("3"));
      // Selects the "0" so that typing replaces it.
      dialog.offsetEdit()->selectAll();
      // The number is read leniently: the leading space and the trailing letter are ignored,
      // giving -12.
      QTest::keyClicks(dialog.offsetEdit(), QStringLiteral(" -12x"));
      dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    });
    window.OpenPartDialog(0);
    const NamePart& part = window.parts()[0];
    QCOMPARE(part.zeros, ZerosMode::Pad);
    QCOMPARE(part.width, 3);
    QCOMPARE(part.offset, std::int64_t{-12});
    QCOMPARE(window.item(0)->layout().secondLine, QStringLiteral("-12, 0(3)"));
  }

  void changeWildEnablingAndResult() {
    NamePartsWindow& window = Show({NamePart::Wild()});
    WhenModal<ChangeWildDialog> act([&](ChangeWildDialog& dialog) {
      // Replace depends on a find text and the length on the truncate box, so both start disabled.
      QVERIFY(!dialog.replaceEdit()->isEnabled());
      QVERIFY(!dialog.lengthEdit()->isEnabled());
      QTest::keyClicks(dialog.findEdit(), QStringLiteral("a"));
      QVERIFY(dialog.replaceEdit()->isEnabled());
      QCOMPARE(dialog.choice(), PartDialog::Choice::Change);
      dialog.caseButton(CaseChange::Title)->click();
      dialog.truncateBox()->click();
      QVERIFY(dialog.lengthEdit()->isEnabled());
      dialog.lengthEdit()->setText(QStringLiteral("-5"));
      dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    });
    window.OpenPartDialog(0);
    const NamePart& part = window.parts()[0];
    QCOMPARE(part.find, std::u16string(u"a"));
    QVERIFY(part.replace.empty());
    QCOMPARE(part.caseChange, CaseChange::Title);
    QVERIFY(part.truncate);
    QCOMPARE(part.width, 0);  // negative lengths become 0
    // Truncating to length 0 leaves no characters, so the box is shown as cleared although the
    // Clear choice was not used.
    QVERIFY(window.item(0)->layout().cleared);
  }

  void cancelLeavesThePart() {
    NamePartsWindow& window = Show({NamePart::Wild()});
    WhenModal<ChangeWildDialog> act([&](ChangeWildDialog& dialog) {
      // Typing changes only the dialog's boxes. The part is written on OK, so after the reject it
      // still equals a fresh one and nothing is reported.
      QTest::keyClicks(dialog.findEdit(), QStringLiteral("a"));
      dialog.reject();
    });
    window.OpenPartDialog(0);
    QCOMPARE(window.parts()[0], NamePart::Wild());
    QCOMPARE(observer_.changes, 0);
  }
};

// The window in the Advanced panel of the running program: a change made in a dialog
// becomes the current command, and the part menu's Clear reaches the current part.
class AdvancedPartsTest : public testing::ProgramTest {
  Q_OBJECT

 private Q_SLOTS:
  // Follows an edit all the way round: command text to panel, panel to parts window, dialog to
  // part, and back into the panel's current command.
  void aDialogChangeBecomesTheCurrentCommand() {
    CommandPanel& panel = *window().commandPanel();
    RenameCommand command;
    QVERIFY(ReadCommandText(u"'Photos' {'IMG_' 'IMG_'} {#} {*}", command));
    panel.ApplyCommand(command);
    NamePartsWindow* parts = panel.namePartsWindow();
    QCOMPARE(parts->parts(), panel.CurrentCommand().parts);
    // The parts are found by kind and by text, so the test does not rely on how the panel divides
    // the command. -1 means not found.
    int number = -1;
    int literal = -1;
    for (int index = 0; index < parts->count(); ++index) {
      if (parts->parts()[static_cast<std::size_t>(index)].kind == NamePartKind::Number) number = index;
      if (parts->parts()[static_cast<std::size_t>(index)].text == u"IMG_") literal = index;
    }
    QVERIFY(number >= 0 && literal >= 0);
    WhenModal<ChangeNumberDialog> act([&](ChangeNumberDialog& dialog) {
      dialog.offsetEdit()->selectAll();
      QTest::keyClicks(dialog.offsetEdit(), QStringLiteral("+5"));  // as the panel's box takes it
      dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    });
    // The click opens the dialog and returns after the lambda has closed it, so the command can be
    // read at once.
    QTest::mouseClick(parts->item(number), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(act.handled(), 1);
    QCOMPARE(panel.CurrentCommand().parts[static_cast<std::size_t>(number)].offset, std::int64_t{5});
    QVERIFY(panel.currentName().empty());  // an edit deselects the command

    // The menu's action works on the current part, so the literal must be selected first.
    parts->SelectPart(literal);
    // Triggered without showing the menu. This relies on Clear being the menu's first action.
    window().contextMenus().tokenMenu()->actions().front()->trigger();  // "Clear"
    const NamePart cleared =
        panel.CurrentCommand().parts[static_cast<std::size_t>(literal)];  // a copy: the command is a temporary
    // A cleared literal is one marked as changed with an empty new text, not one with its old text
    // removed.
    QVERIFY(!cleared.unchanged);
    QVERIFY(cleared.newText.empty());
  }
};

}  // namespace velorin

// Both test classes share one QApplication, which must exist before any widget. Each test object
// lives in its own block, so the first is destroyed before the second is built.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failed = 0;
  {
    velorin::NamePartsTest test;
    // qExec returns 0 when all passed. The results are joined with a bitwise or, so the exit code
    // is non-zero if either class failed, but it is not a sum: 2 and 3 give 3.
    failed |= QTest::qExec(&test, argc, argv);
  }
  {
    velorin::AdvancedPartsTest test;
    failed |= QTest::qExec(&test, argc, argv);
  }
  return failed;
}

#include "name_parts_test.moc"
