#include "app/main/application.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "app/about/about_dialog.h"
#include "app/commandpanel/command_panel.h"
#include "app/folders/folder_browser_view.h"
#include "app/help/context_help.h"
#include "app/help/help_topics.h"
#include "app/help/help_window.h"
#include "app/main/main_window.h"
#include "app/main/version.h"
#include "app/messages/message_box.h"
#include "app/settings/settings_names.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "commands/settings_keys.h"
#include "platform/settings_paths.h"
#include "platform/utf.h"

namespace velorin {

ScreenSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return {screen->size().width(), screen->size().height()};
}

Application::Application(StartupArgs args, const std::string& storePath)
    : Application(std::move(args), storePath, ProgramListRules()) {}

Application::Application(StartupArgs args, const std::string& storePath, RenameListRules listRules)
    : args_(std::move(args)),
      listRules_(std::move(listRules)),
      store_(SettingsStore::Open(storePath.empty() ? UserStorePath() : storePath)),
      options_(store_) {}

Application::~Application() = default;

bool Application::Start() {
  // The first steps of the original start-up have no counterpart here: QApplication
  // has set up the widgets; there is no OLE to initialise; the two named mutexes were
  // never tested, so nothing stands in for them (a second Velorin runs beside the
  // first); there is no control containment or rich edit library to load. The user
  // store stands in for the registry key, opened by the constructor.
  versionText_ = VersionText();

  if (auto key = store_.OpenKey(settings_keys::kSettings, KeyAccess::Read)) {
    viewSettings_.Load(*key, PrimaryScreenSize());
    key->Close();
  }
  const auto folderCount = std::clamp(options_.Integer(names::kRecentFolderCount, names::kDefaultRecentFolderCount), 0,
                                      names::kMaxListCount);
  recentFolders_ = std::make_unique<RecentFolderList>(static_cast<std::size_t>(folderCount));
  recentFolders_->Load(store_);

  contextHelp_ = std::make_unique<ContextHelp>([this](int context) { ShowHelp(context); });

  mainWindow_ = std::make_unique<MainWindow>(*this);
  connect(mainWindow_.get(), &MainWindow::closed, this, [this] {
    if (helpWindow_) helpWindow_->close();
    QCoreApplication::quit();
  });
  const auto commandsProblem = mainWindow_->commandPanel()->Create();
  mainWindow_->RestorePlacement(viewSettings_);

  mainWindow_->commandPanel()->ApplyStartupArgs(args_);
  mainWindow_->folderBrowser()->ApplyStartupSelection(args_, viewSettings_);
  mainWindow_->UpdateCommandStates();

  if (args_.quitAfterPaint) mainWindow_->installEventFilter(this);
  mainWindow_->ShowAsSaved(viewSettings_);

  // Problems found on the way are told once the window stands.
  QTimer::singleShot(0, this, [this, commandsProblem] {
    ReportStoreDamage();
    if (!commandsProblem) return;
    if (const auto& file = commandsProblem->file) {
      ShowMessage(mainWindow_.get(), file->messageId, MessageIcon::Warning, MessageButtons::Ok,
                  {QString::fromStdU16String(file->path), QString::fromStdU16String(file->systemText)});
    } else if (store_.usable()) {
      // An unusable store was told about already.
      ShowMessage(mainWindow_.get(), str::kStoredCommandsUnreadable, MessageIcon::Warning, MessageButtons::Ok,
                  {QString::fromStdString(commandsProblem->store.text)});
    }
  });
  return true;
}

void Application::ReportStoreDamage() {
  const auto& damage = store_.damage();
  if (!damage) return;
  const QString path = QString::fromStdString(damage->path);
  const QString reason = QString::fromStdString(damage->reason);
  switch (damage->kind) {
    case StoreDamage::Kind::SetAside:
      ShowMessage(mainWindow_.get(), str::kStoreDamaged, MessageIcon::Warning, MessageButtons::Ok,
                  {path, QString::fromStdString(damage->keptAs), reason});
      break;
    case StoreDamage::Kind::NotAStore:
      ShowMessage(mainWindow_.get(), str::kStoreNotAStore, MessageIcon::Warning, MessageButtons::Ok, {path, reason});
      break;
    case StoreDamage::Kind::Unusable:
      ShowMessage(mainWindow_.get(), str::kStoreUnusable, MessageIcon::Warning, MessageButtons::Ok, {path, reason});
      break;
  }
}

void Application::Exit() {
  if (exited_ || !recentFolders_) return;
  exited_ = true;
  viewSettings_.SetScreen(PrimaryScreenSize());
  if (auto key = store_.CreateKey(settings_keys::kSettings)) {
    viewSettings_.Save(*key);
    key->Close();
  }
  recentFolders_->Save(store_);
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mainWindow_.get() && event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    mainWindow_->removeEventFilter(this);
    // Start-up timing: the window stands, painted once; end the normal way.
    QTimer::singleShot(0, mainWindow_.get(), &QWidget::close);
  }
  return QObject::eventFilter(watched, event);
}

void Application::ShowAbout(QWidget* parent) {
  AboutDialog dialog(versionText_, parent);
  dialog.exec();
}

void Application::CheckForUpdates() {
  // The page tells about newer versions; a failure to open it is not reported.
  QDesktopServices::openUrl(UpdatePageUrl());
}

void Application::ShowHelp(int context) {
  if (!helpWindow_) helpWindow_ = std::make_unique<HelpWindow>(HelpFolder(), LanguageCode());
  helpWindow_->ShowTopic(HelpTopicFor(context));
}

void Application::EnterWhatsThisMode() { contextHelp_->EnterWhatsThisMode(); }

}  // namespace velorin
