/*
 * Turns F1, clicks in "What's This" mode and RequestHelp calls into calls of one callback with a
 * context number. ContextHelp filters the events of the whole application, so controls need no
 * help code beyond an optional context property. While the mode is on, mouse presses and menu
 * choices are explained instead of carried out, and the override cursor is set and restored in
 * step with the mode flag.
 */
#include "app/help/context_help.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVariant>
#include <QTimer>
#include <QWhatsThis>
#include <QWidget>

#include "app/main/command_ids.h"

namespace velorin {
namespace {

constexpr char kContextProperty[] = "velorinHelpContext";

// The type is registered once, at the first call, and shared by sender and filter.
QEvent::Type HelpRequestType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

class HelpRequestEvent : public QEvent {
 public:
  explicit HelpRequestEvent(int context) : QEvent(HelpRequestType()), context_(context) {}
  int context() const { return context_; }

 private:
  int context_;
};

void CloseMenus() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace

void SetHelpContext(QWidget* widget, int context) { widget->setProperty(kContextProperty, context); }

// The nearest context wins: a control without one takes that of its closest ancestor. Null, or a
// chain with none set, gives the default.
int HelpContextOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    const QVariant context = widget->property(kContextProperty);
    if (context.isValid()) return context.toInt();
  }
  return kDefaultHelpContext;
}

int HelpContextOfAction(const QAction* action) {
  bool isNumber = false;
  const int command = action ? action->data().toInt(&isNumber) : 0;
  // A missing action, data that is not a number, and numbers of 0 or less give the default;
  // command 12 gives kCommandHelpBase + 12.
  return isNumber && command > 0 ? kCommandHelpBase + command : kDefaultHelpContext;
}

void RequestHelp(int context) {
  if (!QCoreApplication::instance()) return;
  HelpRequestEvent request(context);
  // Sent, not posted: the filter handles it before this returns, so the event can live on the
  // stack.
  QCoreApplication::sendEvent(QCoreApplication::instance(), &request);
}

ContextHelp::ContextHelp(std::function<void(int)> show, QObject* parent) : QObject(parent), show_(std::move(show)) {
  qApp->installEventFilter(this);
}

ContextHelp::~ContextHelp() {
  // The override cursor belongs to the application and would outlast this object.
  if (whatsThis_) QApplication::restoreOverrideCursor();
}

void ContextHelp::EnterWhatsThisMode() {
  // Override cursors stack, so entering twice would need two restores, and leaving does one.
  if (whatsThis_) return;
  whatsThis_ = true;
  QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void ContextHelp::LeaveWhatsThisMode() {
  if (!whatsThis_) return;
  whatsThis_ = false;
  QApplication::restoreOverrideCursor();
}

void ContextHelp::Show(int context) {
  if (show_) show_(context);
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == HelpRequestType()) {
    Show(static_cast<HelpRequestEvent*>(event)->context());
    return true;
  }
  if (event->type() == QEvent::EnterWhatsThisMode) {
    // A dialog's "?" button: Qt starts its own mode, which shows texts, not topics.
    QTimer::singleShot(0, [] { QWhatsThis::leaveWhatsThisMode(); });
    // Qt's own mode is ended by the timer above, once this event has been dealt with; this one
    // takes its place.
    EnterWhatsThisMode();
    return false;
  }
  if (swallowRelease_ &&
      (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
    // The press was taken for help, so its release is kept from the control too. A double click is
    // swallowed without ending the wait, as a release still follows it.
    if (event->type() == QEvent::MouseButtonRelease) swallowRelease_ = false;
    return true;
  }
  if (whatsThis_ && HandleWhatsThisEvent(watched, event)) return true;
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
  // F1 over an open menu explains the highlighted command.
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    // Read before the menus close, while the menu still has a highlighted command.
    const int context = HelpContextOfAction(menu->activeAction());
    CloseMenus();
    Show(context);
    return true;
  }
  // The key reaches the window first and then its focused control: answer for the control.
  if (!watched->isWidgetType()) return false;
  Show(HelpContextOf(static_cast<QWidget*>(watched)));
  return true;
}

bool ContextHelp::HandleWhatsThisEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        LeaveWhatsThisMode();
        CloseMenus();
        return true;
      }
      // Other keys go on as usual, so F1 still works while the mode is on.
      return false;
    case QEvent::MouseButtonPress: {
      // The window object gets the press before the widget does; the mode waits for the widget,
      // which can have a context.
      if (!watched->isWidgetType()) return false;
      auto* widget = static_cast<QWidget*>(watched);
      // Menus open as usual; the command chosen in them is explained instead of run.
      if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget)) return false;
      LeaveWhatsThisMode();
      swallowRelease_ = true;
      Show(HelpContextOf(widget));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* menu = qobject_cast<QMenu*>(watched);
      if (!menu) return false;
      QAction* action = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      // Submenu titles, separators and empty space keep their usual behaviour, and the mode stays
      // on until a command is chosen.
      if (!action || action->menu() || action->isSeparator()) return false;
      LeaveWhatsThisMode();
      CloseMenus();
      Show(HelpContextOfAction(action));
      // The menu never gets this release, so the command is not run.
      return true;
    }
    default: return false;
  }
}

}  // namespace velorin
