#pragma once
// The folders at the top of the folder tree: the home folder, the desktop and documents
// folders where they exist (XDG user folders), the root "/", and the removable media
// mounted under /media and /run/media.
#include <QString>
#include <string>
#include <vector>

#include "platform/mount_table.h"

namespace velorin {

enum class FolderKind { Folder, Home, Desktop, Documents, Root, Volume };

struct TopFolder {
  std::u16string path;  // without a "/" at the end, except the root "/"
  QString label;
  FolderKind kind = FolderKind::Folder;
};

// `mounts`: the system's mount table, where the removable media are found.
std::vector<TopFolder> TopFolders(const std::vector<MountPoint>& mounts);

// The user's Documents folder; empty when there is none.
std::u16string DocumentsFolder();

}  // namespace velorin
