#include "app/main/context_menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <initializer_list>
#include <utility>

#include "app/main/main_actions.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {
namespace {

// An item with the context menu's text that follows its command's action.
QAction* Item(QAction* command, int text, QMenu* menu) {
  // The item gets no shortcut: the command's action already has the keys, and a second action with
  // the same ones would make them ambiguous.
  auto* item = new QAction(AppText(text), menu);
  item->setObjectName(command->objectName() + QStringLiteral("Item"));
  item->setData(command->data());
  item->setStatusTip(command->statusTip());
  item->setEnabled(command->isEnabled());
  // The item is the connection's context object, so the connection ends when the item is deleted
  // and the lambda cannot run on a dead pointer.
  QObject::connect(command, &QAction::changed, item, [command, item] {
    item->setEnabled(command->isEnabled());
    item->setVisible(command->isVisible());
  });
  QObject::connect(item, &QAction::triggered, command, &QAction::trigger);
  menu->addAction(item);
  return item;
}

// Each pair is a command and the string number of its text. A text of 0 makes a separator, and the
// command beside it is then ignored: {C::RenameSelected, 0} only fills the pair.
QMenu* MakeMenu(const char* name, const MainActions& actions, std::initializer_list<std::pair<CommandId, int>> items,
                QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QString::fromLatin1(name));
  for (const auto& [id, text] : items) {
    if (text == 0) {
      menu->addSeparator();
    } else {
      Item(actions[id], text, menu);
    }
  }
  return menu;
}

}  // namespace

ContextMenus::ContextMenus(const MainActions& actions, QWidget* parent) {
  using C = CommandId;
  // The separator parts the commands for the selected rows from those that take the whole list.
  files_ = MakeMenu("FilesMenu", actions,
                    {{C::AutoSelect, str::kContextAutoSelect},
                     {C::Exclude, str::kContextExclude},
                     {C::RenameSelected, str::kContextRenameSelected},
                     {C::RenameSelected, 0},
                     {C::AutoSelectAll, str::kContextAutoSelectAll},
                     {C::SelectAll, str::kContextSelectAll},
                     {C::ClearList, str::kContextClearList},
                     {C::ExcludeMatched, str::kContextExcludeMatched},
                     {C::ExcludeUnmatched, str::kContextExcludeUnmatched},
                     {C::ExcludeUnchanged, str::kContextExcludeUnchanged}},
                    parent);
  folder_ = MakeMenu("FolderMenu", actions,
                     {{C::AddFiles, str::kContextAddFiles},
                      {C::AddFolders, str::kContextAddFolders},
                      {C::Explore, str::kContextExplore}},
                     parent);
  token_ = MakeMenu("TokenOp", actions,
                    {{C::ClearPart, str::kContextClearPart}, {C::ResetPart, str::kContextResetPart}}, parent);
  columns_ = MakeMenu("RenameList", actions,
                      {{C::ToggleFileSize, str::kContextFileSize},
                       {C::ToggleModified, str::kContextModifiedTime},
                       {C::ToggleReadOnly, str::kContextReadOnly},
                       {C::ToggleDateTaken, str::kContextDateTaken}},
                      parent);
}

// The result is in screen coordinates: a pane whose corner is at (200, 120) on the screen gives
// (205, 125).
QPoint ContextMenus::KeyboardPosition(const QWidget* pane) { return pane->mapToGlobal(QPoint(5, 5)); }

}  // namespace velorin
