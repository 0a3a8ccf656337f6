#pragma once
// The four context menus, made once from the commands' actions and shown by the panes:
// "FilesMenu" (the rename list), "FolderMenu" (the folder tree), "TokenOp" (a name
// part) and "RenameList" (the rename list's column header). Their items show the
// context menus' own texts but run, enable and prompt as their command's action.
#include <QPoint>

class QMenu;
class QWidget;

namespace velorin {

class MainActions;

class ContextMenus {
 public:
  ContextMenus(const MainActions& actions, QWidget* parent);

  QMenu* filesMenu() const { return files_; }
  QMenu* folderMenu() const { return folder_; }
  QMenu* tokenMenu() const { return token_; }
  QMenu* columnMenu() const { return columns_; }

  // Where a menu opened from the keyboard appears: 5 pixels right of and below the
  // pane's top-left corner, in screen coordinates.
  static QPoint KeyboardPosition(const QWidget* pane);

 private:
  QMenu* files_ = nullptr;
  QMenu* folder_ = nullptr;
  QMenu* token_ = nullptr;
  QMenu* columns_ = nullptr;
};

}  // namespace velorin
