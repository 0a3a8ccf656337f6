#include "renamelist/rename_list.h"

#include <algorithm>
#include <numeric>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/directory.h"
#include "platform/path_open.h"
#include "platform/utf.h"

namespace velorin {

RenameList::RenameList(RenameListRules rules) : rules_(std::move(rules)), matcher_(rules_.caseRules) {
  matcher_.SetPattern(u"*");
}

void RenameList::SetPattern(std::u16string_view pattern, bool allowExtensionChanges) {
  matcher_.SetPattern(pattern);
  matcher_.allowExtensionChanges = allowExtensionChanges;
}

void RenameList::SetSelector(const Selector& selector) {
  SetPattern(selector.pattern, selector.allowExtensionChanges);
  ValidateCommand(selector.parts);
}

Selector RenameList::CurrentSelector() const {
  return Selector{matcher_.pattern(), parts, matcher_.allowExtensionChanges};
}

bool RenameList::RematchAll() {
  bool changed = false;
  for (auto& [key, folder] : folders) {
    for (RenameFile& entry : folder->listing) {
      if (entry.excluded) continue;
      const bool matched = matcher_.PatternMatches(entry.name);
      changed |= matched != entry.matched;
      entry.matched = matched;
      if (!matched) entry.newName.clear();
    }
  }
  return changed;
}

RenameFolder& RenameList::FindOrAddFolder(std::u16string_view path) {
  std::u16string fullPath(path);
  if (fullPath.empty() || fullPath.back() != u'/') fullPath.push_back(u'/');
  // Paths are case-sensitive here: /a/Photos/ and /a/photos/ are two folders, so the
  // folder key is the path itself rather than its upper-cased form.
  if (auto it = folders.find(fullPath); it != folders.end()) return *it->second;
  // A path not seen yet may still lead to a folder of the list (through a symbolic
  // link): listed twice, its renames would be planned twice.
  FolderIdentity identity;
  int fd = -1;
  if (OpenPath(Utf16ToUtf8(fullPath), O_PATH | O_DIRECTORY, fd) == 0) {
    const OpenDescriptor open(fd);
    struct stat status {};
    if (fstat(open.get(), &status) == 0) identity = {status.st_dev, status.st_ino};
  }
  if (identity != FolderIdentity{}) {
    if (RenameFolder* known = FolderByIdentity(identity)) return *known;
  }
  std::u16string key = fullPath;
  auto folder = std::make_unique<RenameFolder>(key, std::move(fullPath));
  folder->identity = identity;
  RenameFolder& added = *folders.emplace(std::move(key), std::move(folder)).first->second;
  if (identity != FolderIdentity{}) keyByIdentity_.insert_or_assign(identity, added.key);
  return added;
}

int RenameList::CompareNames(std::u16string_view a, std::u16string_view b) const {
  if (const int folded = rules_.caseRules.Compare(a, b)) return folded;
  return a.compare(b);
}

bool RenameList::SameName(const RenameFolder& folder, std::u16string_view a, std::u16string_view b) const {
  return folder.nameRules.foldsCase ? rules_.caseRules.Compare(a, b) == 0 : a == b;
}

std::int32_t RenameList::FindIndex(const RenameFolder& folder, std::u16string_view name) const {
  const std::vector<RenameFile>& listing = folder.listing;
  if (!folder.nameRules.foldsCase) {
    auto it = std::lower_bound(listing.begin(), listing.end(), name,
                               [&](const RenameFile& e, std::u16string_view n) { return CompareNames(e.name, n) < 0; });
    if (it == listing.end() || it->name != name) return -1;
    return static_cast<std::int32_t>(it - listing.begin());
  }
  // Names equal without regard to case stand together; the exact one is preferred.
  const CaseRules& rules = rules_.caseRules;
  auto it = std::lower_bound(listing.begin(), listing.end(), name,
                             [&](const RenameFile& e, std::u16string_view n) { return rules.Compare(e.name, n) < 0; });
  if (it == listing.end() || rules.Compare(it->name, name) != 0) return -1;
  for (auto same = it; same != listing.end() && rules.Compare(same->name, name) == 0; ++same) {
    if (same->name == name) return static_cast<std::int32_t>(same - listing.begin());
  }
  return static_cast<std::int32_t>(it - listing.begin());
}

void RenameList::ReadListing(RenameFolder& folder, const KnownEntry& known) {
  folder.renameOrder.clear();
  folder.cycles.clear();
  DirectoryListing read = ReadDirectory(folder.path, known);
  folder.readError = read.ok ? 0 : read.error;
  if (read.ok) {
    folder.nameRules = read.rules;
    if (folder.identity == FolderIdentity{}) {
      folder.identity = read.identity;
      if (!FolderByIdentity(read.identity)) keyByIdentity_.insert_or_assign(read.identity, folder.key);
    }
  }

  // Order the read entries by name. Every entry is kept: names that differ only in case
  // are different files on most file systems, and each of them takes part in clashes.
  std::vector<std::uint32_t> order(read.entries.size());
  std::iota(order.begin(), order.end(), 0u);
  const auto compare = [&](std::uint32_t a, std::uint32_t b) {
    return CompareNames(read.entries[a].name, read.entries[b].name);
  };
  const auto before = [&](std::uint32_t a, std::uint32_t b) { return compare(a, b) < 0; };
  // Some file systems return entries in the order they were made, which often is name
  // order or its reverse: a look at the order spares the sort then.
  if (std::adjacent_find(order.begin(), order.end(), [&](auto a, auto b) { return compare(a, b) <= 0; }) ==
      order.end()) {
    std::reverse(order.begin(), order.end());
  } else if (!std::is_sorted(order.begin(), order.end(), before)) {
    std::sort(order.begin(), order.end(), before);
  }
  std::vector<RenameFile> listing;
  listing.reserve(order.size());
  for (std::uint32_t index : order) listing.emplace_back(std::move(read.entries[index]), folder);
  read.entries.clear();
  read.entries.shrink_to_fit();

  // Carry over which entries were in the list, by their exact names: both listings are
  // sorted the same way.
  if (folder.hasListing) {
    auto next = listing.begin();
    for (const RenameFile& old : folder.listing) {
      if (old.excluded) continue;
      next = std::lower_bound(next, listing.end(), old.name,
                              [&](const RenameFile& e, const std::u16string& n) { return CompareNames(e.name, n) < 0; });
      if (next != listing.end() && next->name == old.name) next->excluded = false;
    }
  }
  folder.listing = std::move(listing);
  folder.hasListing = true;
}

RenameFile* RenameList::FindEntry(RenameFolder& folder, std::u16string_view name) {
  const std::int32_t index = FindIndex(folder, name);
  return index < 0 ? nullptr : &folder.listing[static_cast<std::size_t>(index)];
}

void RenameList::ClearList() {
  folders.clear();
  keyByIdentity_.clear();
  holdsFolders = false;
}

void RenameList::ExcludeSelected(std::span<RenameFile* const> entries) {
  for (RenameFile* entry : entries) {
    entry->matched = false;
    entry->excluded = true;
  }
}

void RenameList::ExcludeMatched() {
  for (auto& [key, folder] : folders) {
    for (RenameFile& entry : folder->listing) {
      if (!entry.matched) continue;
      entry.matched = false;
      entry.excluded = true;
    }
  }
  RemoveEmptyFolders();
}

void RenameList::ExcludeUnmatched() {
  for (auto& [key, folder] : folders) {
    for (RenameFile& entry : folder->listing) {
      if (!entry.matched) entry.excluded = true;
    }
  }
  RemoveEmptyFolders();
}

void RenameList::ExcludeUnchanged() {
  for (auto& [key, folder] : folders) {
    for (RenameFile& entry : folder->listing) {
      if (entry.newName != entry.name) continue;
      entry.matched = false;
      entry.excluded = true;
    }
  }
  RemoveEmptyFolders();
}

void RenameList::RemoveEmptyFolders() {
  std::erase_if(folders, [](const auto& item) { return item.second->listing.empty(); });
}

RenameFolder* RenameList::FolderByIdentity(const FolderIdentity& identity) {
  const auto known = keyByIdentity_.find(identity);
  if (known == keyByIdentity_.end()) return nullptr;
  // The folder may have left the list since: the key is only trusted when it still
  // leads to a folder of that identity.
  const auto folder = folders.find(known->second);
  if (folder == folders.end() || folder->second->identity != identity) {
    keyByIdentity_.erase(known);
    return nullptr;
  }
  return folder->second.get();
}

void RenameList::FolderRenamed(std::u16string_view oldPath, std::u16string_view newPath) {
  std::vector<std::unique_ptr<RenameFolder>> moved;
  for (auto it = folders.lower_bound(std::u16string(oldPath)); it != folders.end() && it->first.starts_with(oldPath);) {
    moved.push_back(std::move(it->second));
    it = folders.erase(it);
  }
  for (std::unique_ptr<RenameFolder>& folder : moved) {
    folder->path = std::u16string(newPath) + folder->path.substr(oldPath.size());
    folder->key = folder->path;
    if (folder->identity != FolderIdentity{}) keyByIdentity_.insert_or_assign(folder->identity, folder->key);
    folders.insert_or_assign(folder->key, std::move(folder));
  }
}

std::vector<RenameFile*> RenameList::ListedEntries() {
  std::vector<RenameFile*> entries;
  for (auto& [key, folder] : folders) {
    for (RenameFile& entry : folder->listing) {
      if (!entry.excluded) entries.push_back(&entry);
    }
  }
  return entries;
}

}  // namespace velorin
