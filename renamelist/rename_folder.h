#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/directory.h"
#include "platform/folder_rules.h"
#include "renamelist/rename_file.h"

namespace velorin {

// Renames that go round (a to b and b to a, or longer rounds), which no order can make
// while every name is still taken: the first entry moves to a temporary name, the
// others follow round, each into the name just left, and the first entry takes its new
// name from the temporary one last. The temporary name is in the journal's plan like
// every move, so a run stopped half-way round is undone like any other.
struct RenameCycle {
  // In the order they move: entries[0] (to the temporary name first, to its new name
  // last), then the entry whose new name entries[0] left, and so on round.
  std::vector<RenameFile*> entries;
  std::u16string temporaryName;  // free in the folder, and nobody's new name
};

// A folder's entries together with the store of their names (RenameFile::name): the
// names live as long as the listing, and go with it when it moves to another folder.
class Listing : public std::vector<RenameFile> {
 public:
  Listing() = default;
  Listing(Listing&&) noexcept = default;
  Listing& operator=(Listing&&) noexcept = default;

  // A new entry for `facts`, its name kept in this listing.
  RenameFile& Add(const DirectoryEntry& facts, RenameFolder& folder) {
    return emplace_back(facts, names_.Keep(facts.name), folder);
  }
  // A name for an entry of this listing.
  ListedName KeepName(std::u16string_view text) { return names_.Keep(text); }

 private:
  NameStore names_;
};

// One folder that has entries in the list, with its full directory listing.
class RenameFolder {
 public:
  RenameFolder(std::u16string folderKey, std::u16string folderPath)
      : key(std::move(folderKey)), path(std::move(folderPath)) {}
  RenameFolder(const RenameFolder&) = delete;
  RenameFolder& operator=(const RenameFolder&) = delete;

  std::u16string key;   // the path; folders are ordered by it
  std::u16string path;  // full path, always ending in "/"
  bool hasListing = false;
  int readError = 0;  // errno when the folder could not be read (its listing is empty)
  // Whether names differ when only their letter case differs, and how long they may be.
  FolderNameRules nameRules;
  FolderIdentity identity;  // device and inode; zeros until known
  // Every file and subfolder except "." and "..", sorted by name without regard to case
  // and, among names equal so, by their exact text (RenameList::CompareNames), so that
  // names differing only in case are all listed. Entries keep their addresses until the
  // listing is read again.
  Listing listing;
  std::int32_t numberCounter = 0;
  std::vector<RenameFile*> renameOrder;  // filled by validation
  // Filled by validation when the list's rules let cycles go through temporary names;
  // made after the rename order.
  std::vector<RenameCycle> cycles;
};

}  // namespace velorin
