// VeloShellUi.so: velorin-shell's windows, loaded only when one is shown. It makes the
// process's one QApplication when there is none; the shell library uses that one.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>

#include "platform/host_message_box.h"
#include "shellext/host/ui_module.h"

namespace {

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "velorin-shell";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);  // lives until the process ends
}

QString ToQt(const std::u16string& text) { return QString::fromStdU16String(text); }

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

extern "C" __attribute__((visibility("default"))) int velorin_shell_popup(const velorin::shellhost::ShellMenu& menu) {
  EnsureApplication();
  QMenu popup;
  QMenu* items = &popup;
  // A single item (the menu set to one entry) is shown as it is; otherwise the submenu.
  if (menu.items.size() != 1 || menu.items.front().text != menu.title) items = popup.addMenu(ToQt(menu.title));
  if (menu.icon) {
    const velorin::Bitmap& bitmap = *menu.icon;
    const QImage image(bitmap.bgraBottomUp.data(), bitmap.width, bitmap.height, bitmap.width * 4,
                       QImage::Format_ARGB32_Premultiplied);
    const QIcon icon(QPixmap::fromImage(image.mirrored(false, true)));
    if (items != &popup) items->setIcon(icon);
  }
  for (const velorin::shellhost::ShellMenuItem& item : menu.items) {
    QAction* action = items->addAction(ToQt(item.text));
    action->setData(item.offset);
    action->setStatusTip(ToQt(item.help));
    action->setToolTip(ToQt(item.help));
  }
  QAction* chosen = popup.exec(QCursor::pos());
  return chosen ? chosen->data().toInt() : -1;
}

extern "C" __attribute__((visibility("default"))) void velorin_shell_message_box(const char16_t* text,
                                                                                 const char16_t* caption, int icon) {
  EnsureApplication();
  QMessageBox box(IconOf(icon), caption ? QString::fromUtf16(caption) : QString(),
                  text ? QString::fromUtf16(text) : QString(), QMessageBox::Ok);
  box.exec();
}
