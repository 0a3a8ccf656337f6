// Renders the main window, its menus and every dialog of the program into PNG files, so
// the program can be looked at without a display:
//   velorin_screenshots OUTPUT_FOLDER FIXTURE_FOLDER [--dark]
// The fixture folder is shown as the selected folder; the settings store is the one
// $VELORIN_USER_STORE names (scripts/screenshots.sh makes a fresh one).
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QSplitter>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>
#include <string>

#include "app/about/about_dialog.h"
#include "app/help/help_topics.h"
#include "app/help/help_window.h"
#include "app/main/application.h"
#include "app/main/context_menus.h"
#include "app/main/recent_folders_menu.h"
#include "app/main/renamer_document.h"
#include "app/main/main_window.h"
#include "app/main/version.h"
#include "app/messages/message_dialog.h"
#include "app/options/options_command.h"
#include "app/options/options_dialog.h"
#include "app/settings/startup_args.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "app/style/app_icon.h"
#include "platform/utf.h"

namespace velorin {
namespace {

QPalette DarkPalette() {
  QPalette palette;
  const QColor window(45, 45, 48);
  const QColor base(30, 30, 32);
  const QColor text(220, 220, 220);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::ToolTipBase, base);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, QColor(140, 140, 140));
  palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, QColor(110, 170, 255));
  // The bevels a dark desktop theme gives; Fusion draws disabled text with the light one.
  palette.setColor(QPalette::Light, QColor(70, 70, 74));
  palette.setColor(QPalette::Midlight, QColor(58, 58, 62));
  palette.setColor(QPalette::Mid, QColor(36, 36, 38));
  palette.setColor(QPalette::Dark, QColor(25, 25, 27));
  palette.setColor(QPalette::Shadow, QColor(10, 10, 10));
  palette.setColor(QPalette::Disabled, QPalette::Light, window);
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
  return palette;
}

class Shooter {
 public:
  explicit Shooter(QString folder) : folder_(std::move(folder)) { QDir().mkpath(folder_); }

  void Shoot(QWidget* widget, const QString& name) {
    widget->show();
    Settle();
    const QString path = folder_ + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!widget->grab().save(path)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      failed_ = true;
    } else {
      std::printf("%s\n", qPrintable(path));
    }
  }

  void ShootMenu(QMenu* menu, QWidget* window, const QString& name) {
    menu->popup(window->mapToGlobal(QPoint(20, 30)));
    Shoot(menu, name);
    menu->hide();
  }

  static void Settle() {
    for (int round = 0; round < 5; ++round) QCoreApplication::processEvents();
  }

  bool failed() const { return failed_; }

 private:
  QString folder_;
  bool failed_ = false;
};

int Run(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: velorin_screenshots OUTPUT_FOLDER FIXTURE_FOLDER [--dark]\n", stderr);
    return 2;
  }
  const bool dark = argc > 3 && std::string(argv[3]) == "--dark";
  QApplication qt(argc, argv);
  QApplication::setWindowIcon(AppIcon());
  if (dark) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
  }
  Shooter shooter(QString::fromLocal8Bit(argv[1]));
  const QString fixture = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();

  StartupArgs args;
  args.commandText = u"<<< 'Renumber' E '' {*} {# +0(3) +10} {*} >>>";
  Application app(args);
  if (!app.Start()) return 1;
  MainWindow& window = *app.mainWindow();
  window.resize(1000, 680);
  app.recentFolders().Add(Utf8ToUtf16(fixture.toStdString()));
  window.document().OpenFolder(Utf8ToUtf16(fixture.toStdString()));
  shooter.Shoot(&window, QStringLiteral("main_window"));

  for (QMenu* menu : window.menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!menu->objectName().endsWith(QStringLiteral("Menu"))) continue;  // the bar's own overflow menu
    shooter.ShootMenu(menu, &window, QStringLiteral("menu_") + menu->objectName().chopped(4));
  }
  window.RebuildRecentFolders();
  shooter.ShootMenu(window.recentFoldersMenu(), &window, QStringLiteral("menu_recent_folders"));
  window.UpdateCommandStates();
  shooter.ShootMenu(window.contextMenus().filesMenu(), &window, QStringLiteral("context_files"));
  shooter.ShootMenu(window.contextMenus().folderMenu(), &window, QStringLiteral("context_folder"));
  shooter.ShootMenu(window.contextMenus().tokenMenu(), &window, QStringLiteral("context_name_part"));
  shooter.ShootMenu(window.contextMenus().columnMenu(), &window, QStringLiteral("context_columns"));

  const OptionsTargets targets{app.options(), app.recentFolders(), *window.commandPanel()};
  OptionsDialog options(ReadOptions(targets), &window);
  const char* pages[] = {"options_general", "options_columns", "options_explorer"};
  for (int page = 0; page < options.pages()->count(); ++page) {
    options.pages()->setCurrentIndex(page);
    shooter.Shoot(&options, QString::fromLatin1(pages[page]));
  }
  options.hide();

  AboutDialog about(app.versionText(), &window);
  shooter.Shoot(&about, QStringLiteral("about"));
  about.hide();

  HelpWindow help(HelpFolder());
  help.ShowTopic(HelpContentsTopic());
  shooter.Shoot(&help, QStringLiteral("help_contents"));
  help.navigation()->setCurrentIndex(2);
  help.searchEdit()->setText(QStringLiteral("auto number"));
  help.RunSearch();
  help.ShowTopic(HelpTopicFor(5017));
  shooter.Shoot(&help, QStringLiteral("help_search_message_topic"));
  help.hide();

  MessageDialog copied(&window, str::kCommandCopied, AppText(str::kCommandCopied), MessageIcon::Information,
                       MessageButtons::Ok);
  shooter.Shoot(&copied, QStringLiteral("message_command_copied"));
  copied.hide();
  MessageDialog range(&window, str::kIntegerRange, AppMessage(str::kIntegerRange, {"0", "16"}), MessageIcon::Warning,
                      MessageButtons::Ok);
  shooter.Shoot(&range, QStringLiteral("message_range"));
  range.hide();
  MessageDialog readOnly(&window, 5077, AppText(5077), MessageIcon::Question, MessageButtons::OkCancel);
  shooter.Shoot(&readOnly, QStringLiteral("message_read_only"));
  readOnly.hide();

  window.close();
  app.Exit();
  return shooter.failed() ? 1 : 0;
}

}  // namespace
}  // namespace velorin

int main(int argc, char** argv) { return velorin::Run(argc, argv); }
