#include "app/main/renamer_document.h"

#include <string>

#include "app/folders/folder_browser_view.h"
#include "app/settings/recent_folder_list.h"

namespace velorin {

bool RenamerDocument::OpenFolder(std::u16string_view path) {
  const std::u16string folder(path);  // `path` may live in the recent list that Add changes
  if (!folders_.SelectPath(folder)) return false;
  folders_.ReadFolder(false);
  recent_.Add(folder);
  return true;
}

}  // namespace velorin
