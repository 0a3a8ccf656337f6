#pragma once
// The left pane: the folder tree in which the user picks the folder whose files fill the
// rename list. A click reads the folder into the list (Ctrl+click adds it), the folder
// menu adds files or folders from the selected folder or opens it in the file manager,
// and the selected folder is kept as "Last folder" for the next start.
#include <QFrame>
#include <memory>
#include <string>
#include <vector>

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
  // `keepList`; then matches and refreshes the list.
  void ReadFolder(bool keepList);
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

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void SelectionChanged();

  CommandPanel& panel_;
  RecentFolderList& recentFolders_;
  ContextMenus& menus_;
  std::unique_ptr<FolderTreeModel> model_;
  FolderTreeView* tree_ = nullptr;
  std::vector<MountPoint> mounts_;
  std::u16string selected_;
};

// Whether a folder path names a network location: "//host/share", an address such as
// "smb://host/share", or a folder on a mount of a network file system.
bool IsNetworkPath(std::u16string_view path, const std::vector<MountPoint>& mounts);

}  // namespace velorin
