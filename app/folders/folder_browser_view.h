#pragma once
// The left pane: the folder tree in which the user picks the folder whose files fill the
// rename list. A click reads the folder into the list (Ctrl+click adds it) on a thread of
// its own, the folder menu adds files or folders from the selected folder or opens it in
// the file manager, and the selected folder is kept as "Last folder" for the next start.
#include <QFrame>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/adding/adding_files_dialog.h"
#include "app/folders/background_folder_read.h"
#include "app/progress/wait_cursor.h"
#include "platform/mount_table.h"

namespace velorin {

class CommandPanel;
class ContextMenus;
class FolderTreeModel;
class FolderTreeView;
class RecentFolderList;
class ViewSettings;
struct StartupArgs;

class FolderBrowserView : public QFrame {
  Q_OBJECT

 public:
  FolderBrowserView(CommandPanel& panel, RecentFolderList& recentFolders, ContextMenus& menus,
                    QWidget* parent = nullptr);
  ~FolderBrowserView() override;

  // Shows the folder of `path` in the tree and selects it when it exists; false
  // otherwise (the selection stays as it was).
  bool SelectPath(std::u16string_view path);
  // The selected folder's path ending in "/", empty when none is selected.
  const std::u16string& SelectedFolderPath() const { return selected_; }
  // Reads the selected folder's files into the rename list, emptying it first unless
  // `keepList`; then matches and refreshes the list. The folder is read on a thread of its
  // own and put in the list when it arrives, with the wait cursor meanwhile and, after a
  // moment, "Adding Files" with Cancel; a read still running is replaced by this one.
  void ReadFolder(bool keepList);
  // A folder read is under way (its result not yet in the list).
  bool readingFolder() const { return read_->running(); }
  // Runs the event loop until the folder read under way has ended, for the tools and
  // benchmarks that go on with the folder's files at once.
  void WaitForFolderRead();
  // What a click on a folder does: it becomes the selected folder and its files are read
  // into the list (added to it with `keepList`, Ctrl held); it becomes the first recent
  // folder. False when the folder does not exist.
  bool OpenClickedFolder(std::u16string_view path, bool keepList);
  // At start-up: with files on the command line, the first one's folder is selected
  // and nothing is read; otherwise "Last folder", or the Documents folder when that is
  // empty, is selected and read as if clicked.
  void ApplyStartupSelection(const StartupArgs& args, const ViewSettings& settings);
  // "Last folder" for the next start; a network folder is kept as an empty text, so the
  // next start never waits for a server.
  void SaveSettings(ViewSettings& settings) const;

  // Commands of the folder menu.
  void AddFiles();
  void AddFolders();
  void Explore();
  // Reads the selected folder's subfolders again (after a folder was renamed).
  void RefreshSelected();

  FolderTreeView* tree() const { return tree_; }
  FolderTreeModel& treeModel() const { return *model_; }
  // The mount table the pane goes by (tests give their own).
  void SetMountTable(std::vector<MountPoint> mounts) { mounts_ = std::move(mounts); }
  // How a clicked folder is read (tests give one that takes its time).
  void SetFolderReader(FolderFilesReader reader) { read_->SetReader(std::move(reader)); }
  // "Adding Files" while it is shown for a folder read, else null.
  AddingFilesDialog* readProgress() const { return progress_; }

  // How long a folder read runs with the wait cursor alone before "Adding Files" shows.
  static constexpr int kProgressAfterMs = 250;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void SelectionChanged();
  void ShowReadProgress();
  void FolderArrived(std::unique_ptr<RenameFolder> folder);
  void CancelRead();
  void EndWaiting();

  CommandPanel& panel_;
  RecentFolderList& recentFolders_;
  ContextMenus& menus_;
  std::unique_ptr<FolderTreeModel> model_;
  FolderTreeView* tree_ = nullptr;
  std::vector<MountPoint> mounts_;
  std::u16string selected_;

  BackgroundFolderRead* read_ = nullptr;
  bool keepList_ = false;                   // of the read under way
  std::uint64_t listingChangesAtRead_ = 0;  // the document's count when it started
  std::optional<WaitCursor> waitCursor_;
  QTimer progressDelay_;
  QPointer<AddingFilesDialog> progress_;
};

// Whether a folder path names a network location: "//host/share", an address such as
// "smb://host/share", or a folder on a mount of a network file system.
bool IsNetworkPath(std::u16string_view path, const std::vector<MountPoint>& mounts);

}  // namespace velorin
