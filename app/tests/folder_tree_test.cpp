// The folder tree in the running program: clicks that read folders into the list, the
// folder menu on a right-clicked folder, listings merged after a rename on disk, folders
// that cannot be read or answer slowly, and "Last folder".
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "app/adding/add_files_dialog.h"
#include "app/commandpanel/command_panel.h"
#include "app/folders/folder_browser_view.h"
#include "app/foldertree/folder_tree_model.h"
#include "app/foldertree/folder_tree_view.h"
#include "app/listview/rename_list_view.h"
#include "app/settings/settings_names.h"
#include "app/settings/view_settings.h"
#include "app/tests/app_test_support.h"
#include "app/tests/modal_support.h"

namespace velorin::testing {
namespace {

// Sorted by name, so the tests compare which files are listed and do not depend on the list's
// current sort order.
QStringList ListedNames(RenameList& list) {
  QStringList names;
  for (const RenameFile* entry : list.ListedEntries()) names << QString::fromStdU16String(entry->name.str());
  names.sort();
  return names;
}

// Keeps the model's own order, since a test below checks the sorting. Listings arrive later from a
// reader, so wait with Settled before calling this.
QStringList ChildNames(const FolderTreeModel& model, const QModelIndex& parent) {
  QStringList names;
  for (int row = 0; row < model.rowCount(parent); ++row) names << model.index(row, 0, parent).data().toString();
  return names;
}

// A reader that holds every listing until it is let go, as a dead mount does.
class HeldReader {
 public:
  // The returned function captures this, so the HeldReader must outlive every listing made through
  // it.
  FolderReader reader() {
    return [this](const std::u16string& path) {
      // Counted before the wait, so a test can tell that a listing has begun while it is still
      // held. The count never goes down: it is the number of listings started, not of those
      // waiting now.
      ++waiting_;
      std::unique_lock lock(mutex_);
      // The condition is tested before sleeping and after each wake-up, so a listing that starts
      // after Release goes straight through.
      released_.wait(lock, [this] { return open_; });
      return ReadSubfolders(path);
    };
  }
  void Release() {
    {
      // The flag changes under the mutex so that a reader cannot miss the wake-up between testing
      // the flag and going to sleep.
      const std::lock_guard lock(mutex_);
      open_ = true;
    }
    // Several folders can be held at the same time, so all of them are woken.
    released_.notify_all();
  }
  int waiting() const { return waiting_; }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = false;
  // Atomic because the readers raise it while the test polls it without taking the mutex.
  std::atomic<int> waiting_ = 0;
};

}  // namespace

class FolderTreeTest : public ProgramTest {
  Q_OBJECT

 private:
  FolderBrowserView& folders() { return *window().folderBrowser(); }
  FolderTreeView& tree() { return *folders().tree(); }
  FolderTreeModel& model() { return folders().treeModel(); }
  RenameList& list() { return window().commandPanel()->list(); }

  // Documents gets no files, so the list is empty until a test opens a folder. Music has a
  // subfolder with a file of its own, which tells reading a folder apart from reading it with its
  // subfolders.
  void PrepareHome(const TestHome& home) override {
    home.File(QStringLiteral("Pictures/a1.jpg"));
    home.File(QStringLiteral("Pictures/a2.jpg"));
    home.File(QStringLiteral("Music/b1.mp3"));
    home.File(QStringLiteral("Music/Live/c1.mp3"));
  }

  // Makes the folder's row clickable: every folder above it is expanded and the row is scrolled
  // into view, because visualRect gives no usable position for a row inside a collapsed branch.
  QModelIndex Shown(const QString& relative) {
    const QModelIndex index = model().IndexForPath(U16Path(home().path(relative)), true);
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) tree().expand(above);
    tree().scrollTo(index);
    return index;
  }

  // Clicks a folder and waits until the files it reads are in the list.
  void Click(const QModelIndex& index, Qt::KeyboardModifiers modifiers = {}) {
    // The index should come from Shown, so that the centre of its rectangle lies inside the
    // viewport and the click lands on the row.
    QTest::mouseClick(tree().viewport(), Qt::LeftButton, modifiers, tree().visualRect(index).center());
    QVERIFY(FolderReadEnded(window()));
  }

  // Waits until no folder of the tree is being listed.
  bool Settled(const QModelIndex& index) {
    // Looks only at the folder passed in, and returns true at once if that folder is not being
    // listed. Call it after the step that starts the listing; it gives up with false after 5
    // seconds.
    return QTest::qWaitFor([&] { return !model().IsListing(index); }, 5000);
  }

 private Q_SLOTS:
  void topFoldersAreHomeDocumentsAndTheRoot() {
    // Checks the model's consistency when created and on every later change signal, and reports a
    // breach as a failure of this test.
    QAbstractItemModelTester tester(&model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList paths;
    for (int row = 0; row < model().rowCount(); ++row)
      paths << QString::fromStdU16String(model().PathOf(model().index(row, 0)));
    // Only the home folder has a fixed place; the others may stand anywhere. value(0) gives an
    // empty string for an empty model, which fails the comparison instead of crashing.
    QCOMPARE(paths.value(0), home().path());
    QVERIFY(paths.contains(home().documents()));
    QVERIFY(paths.contains(QStringLiteral("/")));
  }

  void childrenIncludeHiddenFoldersSortedWithoutCase() {
    for (const char* name : {"b", ".cache", "A", "c"}) QDir(home().path()).mkpath(QString::fromLatin1(name));
    home().File(QStringLiteral("not-a-folder.txt"));
    const QModelIndex top = model().index(0, 0);
    // The new folders were made while the program was running, so the home folder has to be listed
    // again before they can appear.
    model().Refresh(top);
    QVERIFY(Settled(top));
    // A case-sensitive sort would put "Documents" before "b". Here it follows "c", and the hidden
    // folder comes first because a dot sorts before letters. The text file must not appear.
    QCOMPARE(ChildNames(model(), top), (QStringList{".cache", "A", "b", "c", "Documents", "Music", "Pictures"}));
  }

  void ctrlClickAddsASecondFolder() {
    Click(Shown(QStringLiteral("Pictures")));
    QCOMPARE(ListedNames(list()), (QStringList{"a1.jpg", "a2.jpg"}));
    // The Folder column is hidden while all files come from one folder and appears once Ctrl+click
    // has brought in a second.
    QVERIFY(!window().commandPanel()->listView()->IsColumnShown(ListColumn::Folder));
    Click(Shown(QStringLiteral("Music")), Qt::ControlModifier);
    QCOMPARE(ListedNames(list()), (QStringList{"a1.jpg", "a2.jpg", "b1.mp3"}));
    QVERIFY(window().commandPanel()->listView()->IsColumnShown(ListColumn::Folder));
    // A plain click replaces the list, and the folder is the first recent folder.
    Click(Shown(QStringLiteral("Pictures")));
    QCOMPARE(ListedNames(list()), (QStringList{"a1.jpg", "a2.jpg"}));
    QCOMPARE(QString::fromStdU16String(folders().SelectedFolderPath()), home().path(QStringLiteral("Pictures/")));
  }

  void rightClickThenAddFilesWorksOnThatFolder() {
    Click(Shown(QStringLiteral("Pictures")));
    const QModelIndex music = Shown(QStringLiteral("Music"));
    // The folder menu closes at once; what matters is the folder it is for.
    QTimer::singleShot(50, [] {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    // The event takes the position twice, first relative to the viewport and then on the screen;
    // both must point at the Music row.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, tree().visualRect(music).center(),
                                 tree().viewport()->mapToGlobal(tree().visualRect(music).center()));
    QApplication::sendEvent(tree().viewport(), &rightClick);
    QCOMPARE(tree().currentIndex(), music);
    QCOMPARE(ListedNames(list()), (QStringList{"a1.jpg", "a2.jpg"}));  // nothing was read
    // Must be in place before AddFiles is called, because the modal dialog holds up that call
    // until it is answered.
    WhenModal<AddFilesDialog> act([](AddFilesDialog& dialog) {
      dialog.subfoldersBox()->setChecked(true);
      dialog.accept();
    });
    folders().AddFiles();
    QCOMPARE(act.handled(), 1);
    // c1.mp3 lies in Music/Live and is there because subfolders were ticked. The Pictures files
    // are gone, so adding this way replaced the list.
    QCOMPARE(ListedNames(list()), (QStringList{"b1.mp3", "c1.mp3"}));
  }

  void aFolderRenamedOnDiskShowsItsNewNameAfterRefresh() {
    const QModelIndex top = model().index(0, 0);
    model().Refresh(top);
    QVERIFY(Settled(top));
    const QModelIndex pictures = Shown(QStringLiteral("Pictures"));
    tree().setCurrentIndex(pictures);
    QVERIFY(QDir(home().path()).rename(QStringLiteral("Pictures"), QStringLiteral("photos")));
    // RefreshSelected works on the current folder, so the selection moves from the renamed folder
    // to its parent, whose listing holds the changed name.
    tree().setCurrentIndex(top);
    folders().RefreshSelected();
    QVERIFY(Settled(top));
    const QStringList names = ChildNames(model(), top);
    QVERIFY(!names.contains(QStringLiteral("Pictures")));
    QCOMPARE(names, (QStringList{"Documents", "Music", "photos"}));
  }

  void aFolderThatCannotBeReadShowsNothingAndAddsNothing() {
    // The index is taken while the folder still exists, because the test is about a row already in
    // the tree whose folder then disappears from the disk.
    const QModelIndex gone = Shown(QStringLiteral("Music/Live"));
    QVERIFY(QDir(home().path(QStringLiteral("Music/Live"))).removeRecursively());
    model().Refresh(gone);
    QVERIFY(Settled(gone));
    QCOMPARE(model().rowCount(gone), 0);
    // With no children reported, the tree has no reason to draw an expander for the folder.
    QVERIFY(!model().hasChildren(gone));
    // The failure is known as soon as the call returns, so there is no read to wait for before
    // looking at the list.
    QVERIFY(!folders().OpenClickedFolder(U16Path(home().path(QStringLiteral("Music/Live"))), false));
    QVERIFY(list().ListedEntries().empty());
  }

  // A folder that never answers (a dead mount) leaves the window working.
  void aSlowFolderDoesNotHoldUpTheWindow() {
    HeldReader held;
    // Replaces only the reader that lists subfolders. The files of a clicked folder are read
    // another way, which is why the click on Pictures below can finish while Music is held.
    model().SetReader(held.reader());
    const QModelIndex music = Shown(QStringLiteral("Music"));
    tree().expand(music);
    QVERIFY(QTest::qWaitFor([&] { return held.waiting() > 0; }, 5000));
    QVERIFY(model().IsListing(music));
    // Meanwhile the window answers: a timer fires and another folder is read on a click.
    bool fired = false;
    QTimer::singleShot(10, [&] { fired = true; });
    QVERIFY(QTest::qWaitFor([&] { return fired; }, 2000));
    Click(Shown(QStringLiteral("Pictures")));
    QCOMPARE(ListedNames(list()), (QStringList{"a1.jpg", "a2.jpg"}));
    // Once the folder answers, its listing is merged in.
    held.Release();
    QVERIFY(Settled(music));
    // Showing Pictures may have started a held listing too. Waiting for both lets them end while
    // held, a local of this test, still exists.
    QVERIFY(Settled(Shown(QStringLiteral("Pictures"))));
    QCOMPARE(ChildNames(model(), music), QStringList{"Live"});
  }

  void aNameTooLongToShow() {
    // One character past the limit is enough to have the whole name replaced by the notice; it is
    // not shortened.
    QCOMPARE(FolderDisplayText(std::u16string(kLongestShownName + 1, u'x')), QStringLiteral("*** Name too long ***"));
    QCOMPARE(FolderDisplayText(u"Holiday"), QStringLiteral("Holiday"));
  }

  void lastFolderIsSavedUnlessOnTheNetwork() {
    // An ordinary local folder, which the mount table set below presents as a network share, so no
    // real server is needed.
    const QString server = home().path(QStringLiteral("Music"));
    Click(Shown(QStringLiteral("Pictures")));
    folders().SaveSettings(app().viewSettings());
    QCOMPARE(app().viewSettings().String(names::kLastFolder).value_or(u""),
             U16Path(home().path(QStringLiteral("Pictures/"))));
    folders().SetMountTable({{"/", "ext4", "/dev/sda1"}, {server.toStdString(), "cifs", "//host/music"}});
    Click(Shown(QStringLiteral("Music")));
    folders().SaveSettings(app().viewSettings());
    // The fallback is "?" so that a missing entry fails: the setting must be present and empty,
    // which also shows that the Pictures path saved before was overwritten.
    QCOMPARE(app().viewSettings().String(names::kLastFolder).value_or(u"?"), std::u16string());
  }

  void networkPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("network");
    QTest::newRow("//host/share") << "//host/share/photos" << true;
    QTest::newRow("smb URL") << "smb://host/share" << true;
    QTest::newRow("sftp URL") << "sftp://host/home" << true;
    QTest::newRow("nfs mount") << "/srv/nfs/photos" << true;
    QTest::newRow("fuse sshfs") << "/home/ann/remote" << true;
    QTest::newRow("local") << "/home/ann/photos" << false;
    // "://" inside a path does not make it a URL; this one starts with a slash and lies on the
    // local disk.
    QTest::newRow("colon in a local name") << "/home/ann/a://b" << false;
  }

  void networkPaths() {
    QFETCH(QString, path);
    QFETCH(bool, network);
    // The "/" entry covers every absolute path, so the deeper mount has to decide: /srv/nfs/photos
    // lies under both "/" and "/srv/nfs" and counts as network because of the second.
    const std::vector<MountPoint> mounts = {
        {"/", "ext4", "/dev/sda1"}, {"/srv/nfs", "nfs4", "srv:/export"}, {"/home/ann/remote", "fuse.sshfs", "ann@h:"}};
    QCOMPARE(IsNetworkPath(path.toStdU16String(), mounts), network);
  }

  void startUpSelectsTheLastFolderAndReadsIt() {
    Click(Shown(QStringLiteral("Music")));
    // Ending the program saves the last folder, and the second start uses the same home, so it
    // finds what the first one stored.
    EndProgram(app());
    auto again = StartProgram(home());
    QVERIFY(again);
    FolderBrowserView& restarted = *again->mainWindow()->folderBrowser();
    QCOMPARE(QString::fromStdU16String(restarted.SelectedFolderPath()), home().path(QStringLiteral("Music/")));
    // Compared without waiting, so the files of the last folder must already be listed when
    // StartProgram returns.
    QCOMPARE(ListedNames(again->mainWindow()->commandPanel()->list()), QStringList{"b1.mp3"});
    EndProgram(*again);
  }
};

}  // namespace velorin::testing

QTEST_MAIN(velorin::testing::FolderTreeTest)
#include "folder_tree_test.moc"
