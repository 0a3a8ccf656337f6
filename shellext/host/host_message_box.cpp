// The message box the host offers the modules it loads (platform/host_message_box.h):
// the extension links no toolkit, so its messages are shown here.
#include <QApplication>
#include <QMessageBox>

#include "platform/host_message_box.h"

namespace {

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "velorin-shell";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);  // lives until the process ends
}

QMessageBox::Icon IconOf(int icon) {
  switch (static_cast<velorin::MessageIcon>(icon)) {
    case velorin::MessageIcon::Information: return QMessageBox::Information;
    case velorin::MessageIcon::Warning: return QMessageBox::Warning;
    case velorin::MessageIcon::Error: return QMessageBox::Critical;
    case velorin::MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void velorin_host_message_box(const char16_t* text,
                                                                                const char16_t* caption, int icon) {
  EnsureApplication();
  QMessageBox box(IconOf(icon), caption ? QString::fromUtf16(caption) : QString(),
                  text ? QString::fromUtf16(text) : QString(), QMessageBox::Ok);
  box.exec();
}
