#pragma once
// The "Recent Folders" submenu of the File menu: one item per recent folder, "&1 path",
// each with the prompt "Select this folder". The submenu is disabled while the list is
// empty.
#include <QMenu>

namespace velorin {

class RecentFolderList;

class RecentFoldersMenu : public QMenu {
  Q_OBJECT

 public:
  explicit RecentFoldersMenu(QWidget* parent = nullptr);

  void Rebuild(const RecentFolderList& folders);

 Q_SIGNALS:
  // The index of the chosen folder in the list.
  void folderChosen(int index);
};

}  // namespace velorin
