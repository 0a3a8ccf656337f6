// A preview whose command reads tags, driven through the real controls while the reads
// are held: the window lives meanwhile, keystrokes call the reading off and the last
// command wins, nothing runs a command on a half-made preview, and a long preview
// shows its progress.
#include <QCursor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "app/commandpanel/change_text_panel.h"
#include "app/commandpanel/command_controls.h"
#include "app/folders/folder_browser_view.h"
#include "app/progress/preview_progress.h"
#include "app/tests/app_test_support.h"
#include "app/tests/list_test_support.h"
#include "engine/mp3_tags.h"
#include "engine/tests/picture_bytes.h"

namespace velorin::testing {
namespace {

constexpr int kSongs = 40;

// A few MPEG frames behind an ID3v2.3 tag with only a title.
QByteArray Song(const std::string& title) {
  const Bytes frame = Ascii("TIT2") + BigEndian(title.size() + 1, 4) + Bytes{0, 0, 0} + Ascii(title);
  Bytes song = Ascii("ID3") + Bytes{3, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(frame.size())} + frame;
  for (int i = 0; i < 4; ++i) song = song + Bytes{0xFF, 0xFB, 0x90, 0x64} + Bytes(413, 0);
  return {reinterpret_cast<const char*>(song.data()), static_cast<qsizetype>(song.size())};
}

// Tag reads wait at a gate the test opens; the program's reader is a plain function, so
// the gate is too.
struct ReadGate {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  std::atomic<int> reads{0};

  void Open() {
    const std::lock_guard lock(mutex);
    open = true;
    opened.notify_all();
  }
};
ReadGate* gate = nullptr;

int HeldRead(const char* path, velotags_texts* out) {
  {
    std::unique_lock lock(gate->mutex);
    gate->opened.wait(lock, [] { return gate->open; });
  }
  ++gate->reads;
  return velotags_read_file(path, out);
}

class PreviewTest : public QObject {
  Q_OBJECT

  CommandPanel& panel() { return *app_->mainWindow()->commandPanel(); }
  RenameListView& view() { return *app_->mainWindow()->renameListView(); }
  QLineEdit* find() { return panel().controls()->changeText()->findEdit(); }
  QLineEdit* replace() { return panel().controls()->changeText()->replaceEdit(); }
  QString Songs() { return home_->path(QStringLiteral("songs")); }

 private Q_SLOTS:
  void init() {
    home_ = std::make_unique<TestHome>();
    for (int i = 0; i < kSongs; ++i) {
      home_->File(QStringLiteral("songs/song_%1.mp3").arg(i, 2, 10, QLatin1Char('0')),
                  Song("Title " + std::to_string(i)));
    }
    gate_ = std::make_unique<ReadGate>();
    gate = gate_.get();
    RenameListRules rules;
    rules.autoText.tagReader = TagReader{&HeldRead};
    app_ = std::make_unique<Application>(StartupArgs{}, home_->storePath(), rules);
    QVERIFY(app_->Start());
    QVERIFY(QTest::qWaitForWindowExposed(app_->mainWindow()));
    QVERIFY(FolderReadEnded(*app_->mainWindow()));
    QVERIFY(OpenFolder(*app_->mainWindow(), U16Path(Songs())));
    // A Find that reads nothing previews at once, reads held or not.
    TypeInto(find(), QStringLiteral("song_"));
    QCOMPARE(NewNameOf(view(), QStringLiteral("song_07.mp3")), QStringLiteral("07.mp3"));
    QCOMPARE(gate_->reads.load(), 0);
  }

  void cleanup() {
    gate_->Open();
    if (app_) EndProgram(*app_);
    app_.reset();
    gate = nullptr;
    gate_.reset();
    home_.reset();
  }

  void keystrokesDuringThePreviewLeaveOnlyTheLastCommandsNames() {
    // Every state of the rows the view is told of, from any change of the model.
    std::vector<QStringList> shown;
    const auto record = [this, &shown] { shown.push_back(NewNames(view())); };
    const QAbstractItemModel* model = &view().listModel();
    connect(model, &QAbstractItemModel::dataChanged, this, record);
    connect(model, &QAbstractItemModel::modelReset, this, record);
    connect(model, &QAbstractItemModel::layoutChanged, this, record);

    bool typedWhilePreviewing = false;
    QTimer::singleShot(0, this, [&] {
      typedWhilePreviewing = panel().Previewing();
      QTest::keyClick(replace(), Qt::Key_Minus);
      QTest::keyClick(replace(), Qt::Key_F5);  // Rename: never on names still being made
      QTest::keyClick(replace(), Qt::Key_X);
      gate_->Open();
    });
    replace()->setText(QStringLiteral("<mp3:title>_"));  // as a paste does: one edit

    QVERIFY(typedWhilePreviewing);
    QVERIFY(!panel().Previewing());
    QCOMPARE(replace()->text(), QStringLiteral("<mp3:title>_-x"));
    for (int i = 0; i < kSongs; ++i) {
      const QString number = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
      QCOMPARE(NewNameOf(view(), QStringLiteral("song_") + number + QStringLiteral(".mp3")),
               QStringLiteral("Title %1_-x%2.mp3").arg(i).arg(number));
    }
    QCOMPARE(gate_->reads.load(), kSongs);  // none read twice
    QVERIFY(!shown.empty());
    for (const QStringList& names : shown) {
      for (const QString& name : names) {
        // Neither the first command's names nor those of "-" alone ever reached the rows.
        QVERIFY2(!name.startsWith(QStringLiteral("Title")) || name.contains(QStringLiteral("_-x")), qPrintable(name));
      }
    }
    QVERIFY(QFileInfo::exists(Songs() + QStringLiteral("/song_07.mp3")));  // F5 renamed nothing
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  void aLongPreviewShowsItsProgressUntilItIsDone() {
    bool progressShown = false;
    bool waitCursor = false;
    int progressTotal = 0;
    QElapsedTimer since;
    since.start();
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      const auto* progress = panel().findChild<PreviewProgress*>();
      if (progress && progress->isVisible()) {
        progressShown = true;
        progressTotal = progress->bar()->maximum();
        waitCursor = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
      }
      // Five seconds without progress is a failure, not a hang.
      if (progressShown || since.elapsed() > 5000) gate_->Open();
    });
    poll.start(20);
    replace()->setText(QStringLiteral("<mp3:title>_"));
    poll.stop();

    QVERIFY(progressShown);
    QCOMPARE(progressTotal, kSongs);
    QVERIFY(waitCursor);
    QVERIFY(!panel().findChild<PreviewProgress*>());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(NewNameOf(view(), QStringLiteral("song_07.mp3")), QStringLiteral("Title 7_07.mp3"));
    QVERIFY(view().updatesEnabled());
  }

 private:
  std::unique_ptr<TestHome> home_;
  std::unique_ptr<ReadGate> gate_;
  std::unique_ptr<Application> app_;
};

}  // namespace
}  // namespace velorin::testing

QTEST_MAIN(velorin::testing::PreviewTest)
#include "preview_test.moc"
