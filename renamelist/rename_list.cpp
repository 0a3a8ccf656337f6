#include "renamelist/rename_list.h"

#include <algorithm>
#include <numeric>

#include "platform/directory.h"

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
      const bool matched = matcher_.PatternMatches(entry.name) && nameSource().Matches(entry.name);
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
  std::u16string key = fullPath;
  auto it = folders.find(key);
  if (it == folders.end()) {
    auto folder = std::make_unique<RenameFolder>(key, std::move(fullPath));
    it = folders.emplace(std::move(key), std::move(folder)).first;
  }
  return *it->second;
}

void RenameList::ReadListing(RenameFolder& folder, const KnownEntry& known) {
  folder.renameOrder.clear();
  DirectoryListing read = ReadDirectory(folder.path, known);
  const CaseRules& rules = rules_.caseRules;

  // Order the read entries by key; among equal keys (possible in case-sensitive folders)
  // the first one read is kept and the others are not listed.
  std::vector<std::uint32_t> order(read.entries.size());
  std::iota(order.begin(), order.end(), 0u);
  const auto compare = [&](std::uint32_t a, std::uint32_t b) {
    return rules.Compare(read.entries[a].name, read.entries[b].name);
  };
  const auto before = [&](std::uint32_t a, std::uint32_t b) { return compare(a, b) < 0; };
  // Some file systems return entries in the order they were made, which often is name
  // order or its reverse: a look at the order spares the sort then. Only a strictly
  // falling order may be reversed, as the first of equal keys read must stay first.
  if (std::adjacent_find(order.begin(), order.end(), [&](auto a, auto b) { return compare(a, b) <= 0; }) ==
      order.end()) {
    std::reverse(order.begin(), order.end());
  } else if (!std::is_sorted(order.begin(), order.end(), before)) {
    std::stable_sort(order.begin(), order.end(), before);
  }
  std::vector<RenameFile> listing;
  listing.reserve(order.size());
  for (std::uint32_t index : order) {
    DirectoryEntry& entry = read.entries[index];
    if (!listing.empty() && rules.Compare(listing.back().name, entry.name) == 0) continue;
    listing.emplace_back(std::move(entry), folder);
  }
  read.entries.clear();
  read.entries.shrink_to_fit();

  // Carry over which entries were in the list: both listings are sorted by key.
  if (folder.hasListing) {
    auto next = listing.begin();
    for (const RenameFile& old : folder.listing) {
      if (old.excluded) continue;
      next = std::lower_bound(next, listing.end(), old.name,
                              [&](const RenameFile& e, const std::u16string& n) { return rules.Compare(e.name, n) < 0; });
      if (next != listing.end() && rules.Compare(next->name, old.name) == 0) next->excluded = false;
    }
  }
  folder.listing = std::move(listing);
  folder.hasListing = true;
}

RenameFile* RenameList::FindEntry(RenameFolder& folder, std::u16string_view name) {
  const CaseRules& rules = rules_.caseRules;
  auto it = std::lower_bound(folder.listing.begin(), folder.listing.end(), name,
                             [&](const RenameFile& e, std::u16string_view n) { return rules.Compare(e.name, n) < 0; });
  if (it == folder.listing.end() || rules.Compare(it->name, name) != 0) return nullptr;
  return &*it;
}

void RenameList::ClearList() {
  folders.clear();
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
