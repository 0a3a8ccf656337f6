#pragma once
// What the desktop program's tests share: a private home and settings store per test,
// starting the real program object, and answering the modal boxes it shows.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/folders/folder_browser_view.h"
#include "app/main/application.h"
#include "app/main/main_window.h"
#include "app/messages/message_dialog.h"
#include "app/settings/startup_args.h"
#include "platform/settings_store.h"
#include "platform/utf.h"

namespace velorin::testing {

// A temporary home folder (with Documents) and a settings store path inside it; HOME
// and the XDG folders point there while the object lives.
class TestHome {
 public:
  TestHome() {
    // Qt's own dialogs keep their state with QSettings, which takes its folder from the
    // environment once per process, so it would write into the first test's home after
    // that home is gone: one folder for the whole process instead, removed at its end.
    static const QTemporaryDir qtSettings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qtSettings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qtSettings.path());
    QDir(dir_.path()).mkpath(QStringLiteral("Documents"));
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
      saved_.emplace_back(name, qgetenv(name));
    }
    qputenv("HOME", dir_.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("XDG_STATE_HOME", (dir_.path() + QStringLiteral("/state")).toLocal8Bit());
  }
  ~TestHome() {
    for (const auto& [name, value] : saved_) {
      if (value.isNull()) {
        qunsetenv(name);
      } else {
        qputenv(name, value);
      }
    }
  }
  TestHome(const TestHome&) = delete;
  TestHome& operator=(const TestHome&) = delete;

  QString path(const QString& relative = {}) const {
    return relative.isEmpty() ? dir_.path() : dir_.path() + QLatin1Char('/') + relative;
  }
  std::string storePath() const { return path(QStringLiteral("settings.db")).toStdString(); }
  QString documents() const { return path(QStringLiteral("Documents")); }
  // Creates a file (and its folders) below the home folder.
  void File(const QString& relative, const QByteArray& content = "x") const {
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (file.open(QIODevice::WriteOnly)) file.write(content);
  }
  // The user store at storePath(), opened beside the program's own connection.
  SettingsStore Store() const { return SettingsStore::Open(storePath()); }

 private:
  QTemporaryDir dir_;
  std::vector<std::pair<const char*, QByteArray>> saved_;
};

inline std::u16string U16Path(const QString& path) { return Utf8ToUtf16(path.toStdString()); }

inline void SetDword(const SettingsStore& store, std::u16string_view key, std::u16string_view name,
                     std::uint32_t value) {
  auto opened = store.CreateKey(key);
  QVERIFY(opened);
  opened->SetDword(name, value);
  QVERIFY(opened->Close());
}

inline void SetString(const SettingsStore& store, std::u16string_view key, std::u16string_view name,
                      std::u16string_view text) {
  auto opened = store.CreateKey(key);
  QVERIFY(opened);
  opened->SetString(name, text);
  QVERIFY(opened->Close());
}

inline std::optional<std::uint32_t> ReadDword(const SettingsStore& store, std::u16string_view key,
                                              std::u16string_view name) {
  auto opened = store.OpenKey(key, KeyAccess::Read);
  if (!opened) return std::nullopt;
  const auto value = opened->QueryValue(name);
  return value ? value->Dword() : std::nullopt;
}

inline std::optional<std::u16string> ReadString(const SettingsStore& store, std::u16string_view key,
                                                std::u16string_view name) {
  auto opened = store.OpenKey(key, KeyAccess::Read);
  if (!opened) return std::nullopt;
  const auto value = opened->QueryValue(name);
  return value ? value->Text() : std::nullopt;
}

// What velorin-cli printed and its exit code, run on the test home's store while the
// program may be open on it (the other writer of the same store).
struct CliRun {
  int exitCode = -1;
  QString output;
};
inline CliRun RunCli(const TestHome& home, const QStringList& arguments) {
  QProcess cli;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("VELORIN_USER_STORE"), QString::fromStdString(home.storePath()));
  cli.setProcessEnvironment(environment);
  cli.start(qEnvironmentVariable("VELORIN_BIN_DIR") + QStringLiteral("/velorin-cli"), arguments);
  CliRun run;
  if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = cli.exitCode();
  run.output = QString::fromUtf8(cli.readAllStandardOutput());
  return run;
}

// Runs the event loop until the folder read under way, if any, has ended (the folder
// pane reads a folder on a thread of its own and puts it in the list when it arrives).
inline bool FolderReadEnded(const MainWindow& window) {
  if (!QTest::qWaitFor([&] { return !window.folderBrowser()->readingFolder(); }, 5000)) return false;
  // What the window does once idle after the change (the commands' enabling) runs too.
  QCoreApplication::processEvents();
  return true;
}

// Opens a folder as a click in the folder pane does and waits until its files are listed.
inline bool OpenFolder(const MainWindow& window, std::u16string_view path, bool keepList = false) {
  return window.folderBrowser()->OpenClickedFolder(path, keepList) && FolderReadEnded(window);
}

// Starts the program object as main() does and waits until its window is shown with the
// start-up folder's files listed.
inline std::unique_ptr<Application> StartProgram(const TestHome& home, StartupArgs args = {}) {
  auto app = std::make_unique<Application>(std::move(args), home.storePath());
  if (!app->Start()) return nullptr;
  if (!QTest::qWaitForWindowExposed(app->mainWindow())) return nullptr;
  if (!FolderReadEnded(*app->mainWindow())) return nullptr;
  return app;
}

// Closes the window and exits as the program does at its end.
inline void EndProgram(Application& app) {
  app.mainWindow()->close();
  app.Exit();
}

// A test class whose every test function runs a freshly started program in a fresh
// home, ended afterwards. `PrepareHome` puts files in place before the start.
class ProgramTest : public QObject {
  Q_OBJECT

 protected:
  virtual void PrepareHome(const TestHome& /*home*/) {}
  TestHome& home() { return *home_; }
  Application& app() { return *app_; }
  MainWindow& window() { return *app_->mainWindow(); }

 private Q_SLOTS:
  void init() {
    home_ = std::make_unique<TestHome>();
    PrepareHome(*home_);
    app_ = StartProgram(*home_);
    QVERIFY(app_);
  }

  void cleanup() {
    if (app_) EndProgram(*app_);
    app_.reset();
    home_.reset();
  }

 private:
  std::unique_ptr<TestHome> home_;
  std::unique_ptr<Application> app_;
};

// A modal box seen by ModalAnswers.
struct SeenBox {
  int helpContext = 0;
  QString text;
  QString title;
};

// Answers every modal MessageDialog that appears while it lives with `button` (after
// `inspect`, when given, has looked at it), and remembers what each one said.
class ModalAnswers {
 public:
  explicit ModalAnswers(QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok,
                        std::function<void(MessageDialog&)> inspect = {})
      : button_(button), inspect_(std::move(inspect)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(5);
  }

  const std::vector<SeenBox>& seen() const { return seen_; }
  // Runs the event loop until `count` boxes were answered (or five seconds passed).
  bool WaitFor(std::size_t count) {
    return QTest::qWaitFor([this, count] { return seen_.size() >= count; }, 5000);
  }

 private:
  void Answer() {
    auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("answered").toBool()) return;
    box->setProperty("answered", true);
    seen_.push_back({box->helpContext(), box->text(), box->windowTitle()});
    if (inspect_) inspect_(*box);
    auto* buttons = box->findChild<QDialogButtonBox*>();
    if (QPushButton* button = buttons ? buttons->button(button_) : nullptr) {
      button->click();
    } else {
      box->reject();
    }
  }

  QDialogButtonBox::StandardButton button_;
  std::function<void(MessageDialog&)> inspect_;
  QTimer timer_;
  std::vector<SeenBox> seen_;
};

}  // namespace velorin::testing
