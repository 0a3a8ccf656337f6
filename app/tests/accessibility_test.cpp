// Every control of the main window and of the dialogs has a name that screen readers
// and automated checks find it by.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include "app/about/about_dialog.h"
#include "app/commandpanel/command_controls.h"
#include "app/commandpanel/command_panel.h"
#include "app/help/help_topics.h"
#include "app/help/help_window.h"
#include "app/main/version.h"
#include "app/messages/message_dialog.h"
#include "app/options/options_dialog.h"
#include <QTabWidget>
#include "app/tests/app_test_support.h"

namespace velorin::testing {
namespace {

// Counts the listed classes whatever their focus policy, and any other widget that can take the
// focus. Plain labels and frames, which by default can't, are left out.
bool IsControl(const QWidget* widget) {
  if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
      qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
      qobject_cast<const QTabBar*>(widget) || qobject_cast<const QTextEdit*>(widget)) {
    return true;
  }
  return widget->focusPolicy() != Qt::NoFocus;  // the panes
}

// Asks the accessibility interface instead of the widget's accessibleName property, so a name that
// Qt derives, such as a button's from its text, counts as well. A widget without an interface
// gives an empty name and is reported if it is a control.
QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The controls of `window` without a name, by class and object name.
QStringList Unnamed(QWidget* window) {
  QStringList unnamed;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  // findChildren returns descendants only, so the window is added to be checked itself.
  widgets.push_front(window);
  for (QWidget* widget : widgets) {
    // isVisibleTo asks whether the widget would show if the window did. Controls on tab pages that
    // aren't in front are skipped, so a caller must bring each page forward and check again.
    if (!widget->isVisibleTo(window) && widget != window) continue;
    // Parts Qt makes inside its own controls (scroll bars, the tab bar's scroll buttons) speak for themselves.
    if (widget->objectName().startsWith(QStringLiteral("qt_"))) continue;
    if (IsControl(widget) && AccessibleName(widget).trimmed().isEmpty()) {
      QWidget* parent = widget->parentWidget();
      // A control directly in the window reads "QLineEdit bare"; one deeper down also gets its
      // parent's class, as in "QLineEdit bare in QFrame", which helps to find it when it has no
      // object name.
      unnamed.push_back(
          QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName() +
          (parent && parent != window ? QStringLiteral(" in ") + parent->metaObject()->className() : QString()));
    }
  }
  // Tabs are not widgets of their own, so the loop above can't see them. Their texts are checked
  // here, for the first tab bar found in the window.
  if (auto* tabs = window->findChild<QTabBar*>()) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
      if (tabs->tabText(tab).isEmpty()) unnamed.push_back(QStringLiteral("tab %1").arg(tab));
    }
  }
  return unnamed;
}

}  // namespace

// The first test proves that Unnamed does report a nameless control. Without it, the empty lists
// the other tests expect could also come from a check that finds nothing.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aControlWithoutANameIsFound() {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    edit->setObjectName(QStringLiteral("bare"));
    window.show();
    // The plain QWidget takes no focus and so is no control, which leaves the line edit as the
    // only entry.
    QCOMPARE(Unnamed(&window), QStringList{QStringLiteral("QLineEdit bare")});
    edit->setAccessibleName(QStringLiteral("named"));
    QCOMPARE(Unnamed(&window), QStringList());
  }

  void theMainWindowsControlsHaveNames() {
    TestHome home;
    auto app = StartProgram(home);
    QVERIFY(app);
    MainWindow& window = *app->mainWindow();
    // Joined into one string so that a failure prints the names of the controls at fault, not just
    // differing list sizes.
    QCOMPARE(Unnamed(&window).join(QStringLiteral(", ")), QString());
    QCOMPARE(AccessibleName(window.menuBar()), QStringLiteral("Main menu"));
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
      for (QAction* item : menu->actions()) {
        // Separators are actions too and carry no text, so they are let through.
        QVERIFY2(item->isSeparator() || !item->text().isEmpty(), qPrintable(menu->objectName()));
      }
    }
    EndProgram(*app);
  }

  // Qt on Linux would name a drop-down list by its current item, so the rename-type box
  // would be read as "Change Text"; the item is its value instead.
  void theDropDownListsAreNamedByWhatTheyChoose() {
    TestHome home;
    auto app = StartProgram(home);
    QVERIFY(app);
    CommandControls& controls = *app->mainWindow()->commandPanel()->controls();
    QComboBox* type = controls.typeBox();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(type);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    for (int index : {0, 2, 3}) {
      type->setCurrentIndex(index);
      // The name must stay fixed while the value follows the current item. The same interface
      // object is asked each time, so it must read the box anew and not keep an old item.
      QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Rename Type"));
      QCOMPARE(accessible->text(QAccessible::Value), type->itemText(index));
    }
    // The popup list stays reachable and opens from the reader.
    QCOMPARE(accessible->childCount(), 1);
    QCOMPARE(accessible->child(0)->object(), type->view());
    QVERIFY(!accessible->state().expanded);
    // Opens the list through the action interface, the way a screen reader does, not with
    // showPopup. The state is then polled, so the popup may take some turns of the event loop to
    // open.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(accessible->state().expanded);
    // The popup is closed again before the test goes on to the other box and ends the program.
    type->hidePopup();

    QComboBox* command = controls.commandBox();
    // With an item chosen, a name taken from the current item would read "a stored command" and
    // fail the comparison below.
    command->addItem(QStringLiteral("a stored command"));
    command->setCurrentIndex(0);
    QCOMPARE(AccessibleName(command), QStringLiteral("Command box"));
    EndProgram(*app);
  }

  void theDialogsControlsHaveNames() {
    OptionsDialog options(OptionsValues{});
    options.show();
    for (int page = 0; page < 3; ++page) {
      // Only the page in front counts as visible, so each one is brought forward before its
      // controls are checked. The help window's tabs below need the same.
      options.pages()->setCurrentIndex(page);
      QCOMPARE(Unnamed(&options), QStringList());
    }
    AboutDialog about(VersionText());
    about.show();
    QCOMPARE(Unnamed(&about), QStringList());
    HelpWindow help(HelpFolder());
    help.show();
    for (int tab = 0; tab < 3; ++tab) {
      help.navigation()->setCurrentIndex(tab);
      QCOMPARE(Unnamed(&help), QStringList());
    }
    MessageDialog message(nullptr, 5075, QStringLiteral("text"), MessageIcon::Warning, MessageButtons::OkCancel);
    // show() returns at once where exec() would wait for an answer, so the box can be checked
    // without anything to close it.
    message.show();
    QCOMPARE(Unnamed(&message), QStringList());
  }
};

}  // namespace velorin::testing

QTEST_MAIN(velorin::testing::AccessibilityTest)
#include "accessibility_test.moc"
