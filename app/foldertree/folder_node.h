#pragma once
// One folder shown in the folder tree, with the folders inside it once they are listed.
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

#include "app/foldertree/top_folders.h"

namespace velorin {

struct FolderNode {
  enum class State { Unlisted, Listing, Listed };

  std::u16string name;  // the folder's own name (a top folder's label is separate)
  std::u16string path;  // its full path, without a "/" at the end ("/" for the root)
  FolderKind kind = FolderKind::Folder;
  QString label;  // what a top folder shows instead of its name
  FolderNode* parent = nullptr;
  std::vector<std::unique_ptr<FolderNode>> children;
  State state = State::Unlisted;
  // Until it is listed a folder shows an expand button, so that nothing has to look
  // into it before the user opens it.
  bool hasChildren = true;
  bool expanded = false;
  bool seen = false;  // used while its parent's new listing is merged
  quint64 id = 0;
  int row = 0;  // its place among its parent's children
};

}  // namespace velorin
