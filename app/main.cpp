// velorin: the desktop program.
#include <QApplication>
#include <cstdio>
#include <string_view>

#include "app/main/application.h"
#include "app/main/version.h"
#include "app/settings/startup_args.h"
#include "app/strings/qt_translations.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "app/style/app_icon.h"
#include "platform/settings_paths.h"
#include "platform/ui_languages.h"

int main(int argc, char** argv) {
  using namespace velorin;
  // --help and --version answer before anything needs a display.
  const StartupArgs early = ParseCommandLine(argc, argv);
  const bool answerAtOnce = early.showHelp || early.showVersion;
  // The texts' language comes first, so that even --help speaks it. Which modules were
  // looked for is told on standard output, as the shell library does, but not in an
  // answer that is read there.
  LoadProgramLanguage(ProgramFolder() + "/", LanguageEnvironment::FromProcess(), [answerAtOnce](std::string_view line) {
    if (answerAtOnce) return;
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
  });
  if (answerAtOnce) {
    const QString text = early.showHelp ? AppText(str::kUsage) : QStringLiteral("velorin %1\n").arg(FullVersionText());
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
  }

  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velorin"));
  QApplication::setApplicationVersion(FullVersionText());
  QGuiApplication::setDesktopFileName(QStringLiteral("velorin"));
  QApplication::setWindowIcon(AppIcon());
  InstallQtTranslations(LanguageCode());

  // Read again: QApplication has taken out its own options ("-platform", "-style", ...).
  Application app(ParseCommandLine(argc, argv));
  if (!app.Start()) return 1;
  const int code = QApplication::exec();
  app.Exit();
  return code;
}
