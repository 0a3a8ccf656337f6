#pragma once
// Acting on the program's own modal dialogs in tests: while a WhenModal lives, the next
// visible modal dialog of type T is handed to `act` (which answers it) as soon as it is
// shown, so the test can open it with the same click or key a user would use.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

namespace velorin::testing {

template <class T>
class WhenModal {
 public:
  explicit WhenModal(std::function<void(T&)> act) : act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
    timer_.start(5);
  }

  int handled() const { return handled_; }

 private:
  void Check() {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog->property("handledByTest").toBool()) return;
    dialog->setProperty("handledByTest", true);
    ++handled_;
    act_(*dialog);
  }

  std::function<void(T&)> act_;
  QTimer timer_;
  int handled_ = 0;
};

}  // namespace velorin::testing
