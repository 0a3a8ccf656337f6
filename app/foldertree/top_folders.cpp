/*
 * Gathers the starting folders of the tree in a fixed order: home, desktop, documents, the root,
 * then removable media. User folders are included if they exist as directories, while the root is
 * added without a check, so the list is never empty.
 */
#include "app/foldertree/top_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// Removes a trailing or doubled "/", turning "/home/u//Docs/" into "/home/u/Docs"; the tree's
// prefix matching needs paths in this form.
std::u16string CleanPath(const QString& path) {
  QString clean = QDir::cleanPath(path);
  return clean.toStdU16String();
}

// Returns an empty text for a folder that is unset, missing or the home folder, which the callers
// take as "leave it out".
QString FolderOf(QStandardPaths::StandardLocation location, const QString& home) {
  const QString path = QStandardPaths::writableLocation(location);
  // A desktop or documents folder set to the home folder itself is not shown twice.
  if (path.isEmpty() || QDir::cleanPath(path) == QDir::cleanPath(home) || !QFileInfo(path).isDir()) return {};
  return path;
}

}  // namespace

std::vector<TopFolder> TopFolders(const std::vector<MountPoint>& mounts) {
  std::vector<TopFolder> folders;
  const QString home = QDir::homePath();
  if (QFileInfo(home).isDir()) folders.push_back({CleanPath(home), AppText(str::kHomeFolder), FolderKind::Home});
  const QString desktop = FolderOf(QStandardPaths::DesktopLocation, home);
  if (!desktop.isEmpty()) folders.push_back({CleanPath(desktop), QFileInfo(desktop).fileName(), FolderKind::Desktop});
  const QString documents = FolderOf(QStandardPaths::DocumentsLocation, home);
  if (!documents.isEmpty()) {
    folders.push_back({CleanPath(documents), QFileInfo(documents).fileName(), FolderKind::Documents});
  }
  folders.push_back({u"/", AppText(str::kFileSystemRoot), FolderKind::Root});
  for (const MountPoint& medium : RemovableMedia(mounts)) {
    const std::u16string path = Utf8ToUtf16(medium.path);
    // The label is the last part of the path: in "/media/usb" the slash is at 6, which leaves
    // "usb".
    const auto slash = path.rfind(u'/');
    folders.push_back({path, QString::fromStdU16String(path.substr(slash + 1)), FolderKind::Volume});
  }
  return folders;
}

std::u16string DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty() || !QFileInfo(documents).isDir()) return {};
  return documents.toStdU16String();
}

}  // namespace velorin
