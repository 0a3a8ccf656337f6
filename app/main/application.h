#pragma once
// The program object: it owns the settings (the user store, the "Options" values, the
// cached "Settings" values), the stored commands, the recent folders and the one main
// window; it starts the program in a fixed order and writes the settings back at exit.
#include <QObject>
#include <QString>
#include <memory>

#include "app/settings/profile_settings.h"
#include "app/settings/recent_folder_list.h"
#include "app/settings/startup_args.h"
#include "app/settings/view_settings.h"
#include "commands/command_store.h"
#include "platform/settings_store.h"
#include "renamelist/rename_list.h"

class QWidget;

namespace velorin {

class ContextHelp;
class HelpWindow;
class MainWindow;

class Application : public QObject {
  Q_OBJECT

 public:
  // Opens the user store (`storePath`, the default one when empty); a damaged store is
  // set aside there and reported once the window is up.
  explicit Application(StartupArgs args, const std::string& storePath = {});
  // The same with the rename list's rules given (tests read tags through a reader of
  // their own); otherwise the program's own (ProgramListRules).
  Application(StartupArgs args, const std::string& storePath, RenameListRules listRules);
  ~Application() override;

  // Everything up to the shown main window; false when the program cannot start.
  bool Start();
  // After the main window closed: the screen size and the view settings are written,
  // and the recent folders.
  void Exit();

  void ShowAbout(QWidget* parent);
  void CheckForUpdates();
  // Opens the help at the topic of a help context.
  void ShowHelp(int context);
  void EnterWhatsThisMode();

  const SettingsStore& store() const { return store_; }
  ProfileSettings& options() { return options_; }
  ViewSettings& viewSettings() { return viewSettings_; }
  CommandStore& commandStore() { return commandStore_; }
  RecentFolderList& recentFolders() { return *recentFolders_; }
  const StartupArgs& startupArgs() const { return args_; }
  const RenameListRules& listRules() const { return listRules_; }
  MainWindow* mainWindow() const { return mainWindow_.get(); }
  HelpWindow* helpWindow() const { return helpWindow_.get(); }
  ContextHelp& contextHelp() const { return *contextHelp_; }
  const QString& versionText() const { return versionText_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReportStoreDamage();

  StartupArgs args_;
  RenameListRules listRules_;
  SettingsStore store_;
  ProfileSettings options_;
  ViewSettings viewSettings_;
  CommandStore commandStore_;
  std::unique_ptr<RecentFolderList> recentFolders_;
  QString versionText_;
  std::unique_ptr<ContextHelp> contextHelp_;
  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<HelpWindow> helpWindow_;
  bool painted_ = false;
  bool exited_ = false;
};

// The primary screen's size, the one the view settings are checked against.
ScreenSize PrimaryScreenSize();

}  // namespace velorin
