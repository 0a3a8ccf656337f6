/*
 * Refills a submenu from the recent-folder list, discarding the old items on each Rebuild. A
 * chosen item emits folderChosen with its zero-based place in that list, so rebuild after the list
 * changes, or an index may mean another folder.
 */
#include "app/main/recent_folders_menu.h"

#include <QAction>

#include "app/main/command_ids.h"
#include "app/settings/recent_folder_list.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "platform/utf.h"

namespace velorin {

RecentFoldersMenu::RecentFoldersMenu(QWidget* parent) : QMenu(AppText(str::kMenuRecentFolders), parent) {
  setObjectName(QStringLiteral("recentFoldersMenu"));
}

void RecentFoldersMenu::Rebuild(const RecentFolderList& folders) {
  clear();
  const int command = static_cast<int>(CommandId::RecentFolder);
  // An empty first entry counts as an empty list.
  if (folders.empty() || folders.folders().front().empty()) {
    QAction* placeholder = addAction(AppText(str::kRecentFolderEmpty));
    placeholder->setEnabled(false);
    menuAction()->setEnabled(false);
    return;
  }
  int number = 0;
  for (const std::u16string& folder : folders.folders()) {
    QString path = QString::fromUtf8(Utf16ToUtf8(folder));
    // Doubled so Qt shows the character: "R&D" would otherwise make D a shortcut.
    path.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Index 8 gives "&9 path", index 9 "10 path" without a shortcut. The path goes in last, so a
    // "%1" inside it stays as it is.
    const QString text = (number < 9 ? QStringLiteral("&%1 %2") : QStringLiteral("%1 %2")).arg(number + 1).arg(path);
    QAction* item = addAction(text);
    item->setObjectName(QStringLiteral("recentFolder%1").arg(number + 1));
    item->setData(command);
    item->setStatusTip(PromptOf(command));
    connect(item, &QAction::triggered, this, [this, number] { Q_EMIT folderChosen(number); });
    ++number;
  }
  menuAction()->setEnabled(true);
}

}  // namespace velorin
