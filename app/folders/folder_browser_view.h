#pragma once
// The left pane: the folder tree in which the user picks the folder whose files fill the
// rename list. It holds the selected folder and reads it into the list; the tree of
// folders itself is drawn here once it is built, and until then the pane is empty.
#include <QFrame>
#include <string>

namespace velorin {

class CommandPanel;
class ContextMenus;
class RecentFolderList;
class ViewSettings;
struct StartupArgs;

class FolderBrowserView : public QFrame {
  Q_OBJECT

 public:
  FolderBrowserView(CommandPanel& panel, RecentFolderList& recentFolders, ContextMenus& menus,
                    QWidget* parent = nullptr);

  // Makes the folder of `path` the selected folder when it exists; false otherwise (the
  // selection stays as it was).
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
  // "Last folder" for the next start; a network path is kept as an empty text.
  void SaveSettings(ViewSettings& settings) const;

  // Commands of the folder menu.
  void AddFiles();
  void AddFolders();
  void Explore();
  void RefreshSelected();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  CommandPanel& panel_;
  RecentFolderList& recentFolders_;
  ContextMenus& menus_;
  std::u16string selected_;
};

// The user's Documents folder; empty when there is none.
std::u16string DocumentsFolder();
// Whether a folder path names a network location ("//host/share", an "smb:" address).
bool IsNetworkPath(std::u16string_view path);

}  // namespace velorin
