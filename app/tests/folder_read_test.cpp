// A clicked folder is read on a thread of its own: a folder that does not answer keeps
// neither the window nor the list waiting, Cancel gives it up, the last click wins, and
// the window closes while a read still hangs.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "app/adding/adding_files_dialog.h"
#include "app/commandpanel/command_panel.h"
#include "app/folders/folder_browser_view.h"
#include "app/listview/rename_list_view.h"
#include "app/tests/app_test_support.h"
#include "app/tests/list_test_support.h"
#include "renamelist/rename_list.h"

namespace velorin::testing {
namespace {

// Holds every read until it is let go, as a folder on a dead mount does. The reading
// threads share its state, so they may wait on after the test (or the window) is gone.
class HeldReader {
 public:
  FolderFilesReader reader(const CaseRules& rules) const {
    return [gate = gate_, rules](const std::u16string& path) {
      ++gate->waiting;
      {
        std::unique_lock lock(gate->mutex);
        gate->released.wait(lock, [&] { return gate->open; });
      }
      std::unique_ptr<RenameFolder> folder = ReadFolderApart(path, rules);
      ++gate->returned;
      return folder;
    };
  }
  void Release() const {
    {
      const std::lock_guard lock(gate_->mutex);
      gate_->open = true;
    }
    gate_->released.notify_all();
  }
  bool Waiting() const {
    return QTest::qWaitFor([this] { return gate_->waiting > 0; }, 5000);
  }
  // Released and read; the result is then on its way to the window, which takes it, or
  // drops it, in the next few rounds of its event loop.
  bool Returned() const {
    if (!QTest::qWaitFor([this] { return gate_->returned > 0; }, 5000)) return false;
    QTest::qWait(50);
    return true;
  }

 private:
  struct Gate {
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
    std::atomic<int> waiting = 0;
    std::atomic<int> returned = 0;
  };
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

bool WaitCursorShown() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::WaitCursor;
}

const QStringList kDocuments = {"d1.txt", "d2.txt"};

}  // namespace

class FolderReadTest : public QObject {
  Q_OBJECT

 private:
  FolderBrowserView& folders() { return *app_->mainWindow()->folderBrowser(); }
  const RenameListView& view() { return *app_->mainWindow()->commandPanel()->listView(); }
  const CaseRules& rules() { return app_->mainWindow()->commandPanel()->list().rules().caseRules; }
  std::u16string Folder(const char* name) { return U16Path(home_->path(QString::fromLatin1(name))); }

  // Opens the folder held by `held` and waits until its read has started.
  bool OpenHeld(const char* name, const HeldReader& held) {
    folders().SetFolderReader(held.reader(rules()));
    return folders().OpenClickedFolder(Folder(name), false) && held.Waiting();
  }
  AddingFilesDialog* ShownProgress() {
    const bool shown = QTest::qWaitFor([this] { return folders().readProgress() != nullptr; }, 5000);
    return shown ? folders().readProgress() : nullptr;
  }

 private Q_SLOTS:
  void init() {
    home_ = std::make_unique<TestHome>();
    for (const char* file :
         {"Documents/d1.txt", "Documents/d2.txt", "Pictures/a1.jpg", "Pictures/a2.jpg", "Music/b1.mp3"}) {
      home_->File(QString::fromLatin1(file));
    }
    app_ = StartProgram(*home_);  // the Documents folder is read at start-up
    QVERIFY(app_);
    QCOMPARE(OldNames(view()), kDocuments);
  }

  void cleanup() {
    if (app_) EndProgram(*app_);
    app_.reset();
    home_.reset();
  }

  void theWindowAnswersWhileAClickedFolderIsHeld() {
    const HeldReader held;
    QVERIFY(OpenHeld("Pictures", held));
    QVERIFY(folders().readingFolder());
    QVERIFY(WaitCursorShown());
    bool fired = false;
    QTimer::singleShot(10, [&] { fired = true; });
    QVERIFY(QTest::qWaitFor([&] { return fired; }, 2000));
    QCOMPARE(OldNames(view()), kDocuments);  // nothing changes before the folder arrives
    // After a moment "Adding Files" says which folder is being read, and takes the input.
    AddingFilesDialog* progress = ShownProgress();
    QVERIFY(progress);
    QVERIFY(progress->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(progress));
    QVERIFY2(progress->textLabel()->text().contains(home_->path(QStringLiteral("Pictures"))),
             qPrintable(progress->textLabel()->text()));

    held.Release();
    QVERIFY(FolderReadEnded(*app_->mainWindow()));
    QCOMPARE(OldNames(view()), (QStringList{"a1.jpg", "a2.jpg"}));
    QVERIFY(!folders().readProgress());
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  void cancelLeavesTheListAsItWas_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Esc") << true;
  }

  void cancelLeavesTheListAsItWas() {
    QFETCH(bool, escape);
    const HeldReader held;
    QVERIFY(OpenHeld("Pictures", held));
    AddingFilesDialog* progress = ShownProgress();
    QVERIFY(progress);
    const QSignalSpy resets(&view().listModel(), &QAbstractItemModel::modelAboutToBeReset);
    if (escape) {
      QTest::keyClick(progress, Qt::Key_Escape);
    } else {
      progress->cancelButton()->click();
    }
    QVERIFY(!folders().readingFolder());
    QVERIFY(!folders().readProgress());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(OldNames(view()), kDocuments);
    // The folder answers after all: what it gives is dropped.
    held.Release();
    QVERIFY(held.Returned());
    QCOMPARE(OldNames(view()), kDocuments);
    QCOMPARE(resets.count(), 0);
  }

  void aSecondClickWinsOverTheFirst() {
    const HeldReader first;
    const HeldReader second;
    QVERIFY(OpenHeld("Pictures", first));
    QVERIFY(OpenHeld("Music", second));
    // The first folder answers first, and is no longer wanted.
    first.Release();
    QVERIFY(first.Returned());
    QVERIFY(folders().readingFolder());
    QCOMPARE(OldNames(view()), kDocuments);
    second.Release();
    QVERIFY(FolderReadEnded(*app_->mainWindow()));
    QCOMPARE(OldNames(view()), QStringList{"b1.mp3"});
    QCOMPARE(QString::fromStdU16String(folders().SelectedFolderPath()), home_->path(QStringLiteral("Music/")));
  }

  void theWindowClosesWhileReadsHang() {
    const HeldReader never;
    const HeldReader late;
    QVERIFY(OpenHeld("Pictures", never));
    QVERIFY(OpenHeld("Music", late));
    QVERIFY(ShownProgress());
    EndProgram(*app_);
    app_.reset();
    QVERIFY(!QGuiApplication::overrideCursor());
    // One folder answers after the window is gone; the other never does, and its thread
    // waits until the test program ends, as on a dead mount.
    late.Release();
    QVERIFY(late.Returned());
  }

 private:
  std::unique_ptr<TestHome> home_;
  std::unique_ptr<Application> app_;
};

}  // namespace velorin::testing

QTEST_MAIN(velorin::testing::FolderReadTest)
#include "folder_read_test.moc"
