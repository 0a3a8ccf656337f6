#pragma once
// The program's one document. It holds no data of its own; opening it with a folder
// (what choosing a recent folder does) shows that folder in the folder tree and reads
// the tree's selected folder into the rename list.
#include <string_view>

namespace velorin {

class FolderBrowserView;
class RecentFolderList;

class RenamerDocument {
 public:
  RenamerDocument(FolderBrowserView& folders, RecentFolderList& recent) : folders_(folders), recent_(recent) {}

  // Selects the folder and reads it into the list, replacing its entries; the folder
  // becomes the first recent folder. False when the folder is not found: then the tree
  // and the list stay as they were.
  bool OpenFolder(std::u16string_view path);

 private:
  FolderBrowserView& folders_;
  RecentFolderList& recent_;
};

}  // namespace velorin
