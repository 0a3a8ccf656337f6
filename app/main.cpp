// velorin: the desktop program.
#include <QApplication>
#include <cstdio>

#include "app/main/application.h"
#include "app/main/version.h"
#include "app/settings/startup_args.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "app/style/app_icon.h"

int main(int argc, char** argv) {
  using namespace velorin;
  // --help and --version answer before anything needs a display.
  const StartupArgs early = ParseCommandLine(argc, argv);
  if (early.showHelp || early.showVersion) {
    const QString text = early.showHelp ? AppText(str::kUsage) : QStringLiteral("velorin %1\n").arg(FullVersionText());
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
  }

  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velorin"));
  QApplication::setApplicationVersion(FullVersionText());
  QGuiApplication::setDesktopFileName(QStringLiteral("velorin"));
  QApplication::setWindowIcon(AppIcon());

  // Read again: QApplication has taken out its own options ("-platform", "-style", ...).
  Application app(ParseCommandLine(argc, argv));
  if (!app.Start()) return 1;
  const int code = QApplication::exec();
  app.Exit();
  return code;
}
