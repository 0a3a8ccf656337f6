#pragma once
// Context help: every window and control can carry a help context (a number); F1 shows
// the topic of the focused control's nearest context, Shift+F1 enters a mode in which
// the next click shows the topic of what was clicked, and a message box's Help button
// asks for its string's topic. One ContextHelp, installed on the application, answers.
#include <QObject>
#include <functional>

class QAction;
class QWidget;

namespace velorin {

// The help context of the main window and of anything without one of its own.
inline constexpr int kDefaultHelpContext = 0;

void SetHelpContext(QWidget* widget, int context);
// The context of `widget` or of its nearest parent that has one.
int HelpContextOf(const QWidget* widget);
// Commands carry their command number as their action's data.
int HelpContextOfAction(const QAction* action);

// Asks the program's ContextHelp for a topic; nothing happens when none is installed.
void RequestHelp(int context);

class ContextHelp : public QObject {
  Q_OBJECT

 public:
  // `show` opens the help at the topic of a context.
  explicit ContextHelp(std::function<void(int)> show, QObject* parent = nullptr);
  ~ContextHelp() override;

  void EnterWhatsThisMode();
  bool inWhatsThisMode() const { return whatsThis_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LeaveWhatsThisMode();
  bool HandleWhatsThisEvent(QObject* watched, QEvent* event);
  void Show(int context);

  std::function<void(int)> show_;
  bool whatsThis_ = false;
  bool swallowRelease_ = false;
};

}  // namespace velorin
