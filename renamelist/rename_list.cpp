#include "renamelist/rename_list.h"

#include <algorithm>
#include <atomic>
#include <numeric>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/directory.h"
#include "platform/path_open.h"
#include "platform/utf.h"
#include "renamelist/parallel_runs.h"

namespace velorin {

namespace {

std::u16string WithSlash(std::u16string_view path) {
  std::u16string fullPath(path);
  if (fullPath.empty() || fullPath.back() != u'/') fullPath.push_back(u'/');
  return fullPath;
}

// Device and inode of the folder at `path`; zeros when it cannot be opened.
FolderIdentity IdentityOfPath(const std::u16string& path) {
  int fd = -1;
  if (OpenPath(Utf16ToUtf8(path), O_PATH | O_DIRECTORY, fd) != 0) return {};
  const OpenDescriptor open(fd);
  struct stat status {};
  if (fstat(open.get(), &status) != 0) return {};
  return {status.st_dev, status.st_ino};
}

// Builds the listing's entries straight from the folder read, so a large folder is never
// held as two lists at once.
class ListingSink final : public DirectoryEntrySink {
 public:
  ListingSink(Listing& listing, RenameFolder& folder) : listing_(listing), folder_(folder) {}
  void Expect(std::size_t count) override { listing_.reserve(count); }
  void Take(DirectoryEntry&& entry) override { listing_.Add(entry, folder_); }

 private:
  Listing& listing_;
  RenameFolder& folder_;
};

// Puts `items` in the order `order` gives (order[k]: the index of the item that goes to
// place k), moving each item about once; `order` is used up.
void Permute(std::vector<RenameFile>& items, std::vector<std::uint32_t>& order) {
  for (std::uint32_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    RenameFile held = std::move(items[start]);
    std::uint32_t at = start;
    while (order[at] != start) {
      const std::uint32_t from = order[at];
      items[at] = std::move(items[from]);
      order[at] = at;
      at = from;
    }
    items[at] = std::move(held);
    order[at] = at;
  }
}

// Sorts `order` by `less`, a strict order of all its items: a large one in runs sorted
// side by side (ForEachRun, up to `threads`), which are then merged. Since no two items
// are equal, the result is the one sort's.
template <typename Less>
void SortIndexes(std::vector<std::uint32_t>& order, const Less& less, unsigned threads) {
  if (order.size() < kMinItemsForThreads || threads == 1) {
    std::sort(order.begin(), order.end(), less);
    return;
  }
  constexpr std::size_t kRuns = 8;
  const std::size_t run = std::max(kEntriesPerRun, (order.size() + kRuns - 1) / kRuns);
  ForEachRun(order.size(), run, threads, [&](std::size_t begin, std::size_t end) {
    std::sort(order.begin() + static_cast<std::ptrdiff_t>(begin), order.begin() + static_cast<std::ptrdiff_t>(end),
              less);
  });
  const auto at = [&](std::size_t i) { return order.begin() + static_cast<std::ptrdiff_t>(std::min(i, order.size())); };
  for (std::size_t width = run; width < order.size(); width *= 2) {
    for (std::size_t begin = 0; begin + width < order.size(); begin += 2 * width) {
      std::inplace_merge(at(begin), at(begin + width), at(begin + 2 * width), less);
    }
  }
}

// The folder's entries as read now, sorted as CompareListedNames orders them; sets the
// folder's readError, its nameRules and, when not known yet, its identity. Touches
// nothing but the folder.
Listing ReadSortedListing(RenameFolder& folder, const CaseRules& rules, const KnownEntry& known,
                          Examination examination, unsigned threads) {
  Listing listing;
  ListingSink sink(listing, folder);
  const DirectoryListing read = ReadDirectory(folder.path, known, sink, examination);
  folder.readError = read.ok ? 0 : read.error;
  if (read.ok) {
    folder.nameRules = read.rules;
    if (folder.identity == FolderIdentity{}) folder.identity = read.identity;
  } else {
    listing.clear();  // not the whole folder
  }

  // Order the entries by name. Every entry is kept: names that differ only in case are
  // different files on most file systems, and each of them takes part in clashes.
  const auto compare = [&](const RenameFile& a, const RenameFile& b) {
    return CompareListedNames(rules, a.name, b.name);
  };
  // Some file systems return entries in the order they were made, which often is name
  // order or its reverse: a look at the order spares the sort then.
  if (std::adjacent_find(listing.begin(), listing.end(), [&](const RenameFile& a, const RenameFile& b) {
        return compare(a, b) <= 0;
      }) == listing.end()) {
    std::reverse(listing.begin(), listing.end());
  } else if (!std::is_sorted(listing.begin(), listing.end(),
                             [&](const RenameFile& a, const RenameFile& b) { return compare(a, b) < 0; })) {
    std::vector<std::uint32_t> order(listing.size());
    std::iota(order.begin(), order.end(), 0u);
    SortIndexes(
        order, [&](std::uint32_t a, std::uint32_t b) { return compare(listing[a], listing[b]) < 0; }, threads);
    Permute(listing, order);
  }
  return listing;
}

}  // namespace

std::size_t ExamineEntries(std::span<RenameFile* const> entries) {
  // Grouped by folder, in the order their first entries come.
  std::vector<std::pair<RenameFolder*, std::vector<RenameFile*>>> groups;
  std::unordered_map<RenameFolder*, std::size_t> groupOf;
  for (RenameFile* entry : entries) {
    if (entry->examined()) continue;
    const auto [at, added] = groupOf.try_emplace(entry->folder, groups.size());
    if (added) groups.emplace_back(entry->folder, std::vector<RenameFile*>{});
    groups[at->second].second.push_back(entry);
  }
  std::vector<std::u16string_view> names;
  std::size_t gone = 0;
  for (auto& group : groups) {
    // Named, not bound: clang 14 cannot capture a structured binding in a lambda.
    RenameFolder* const folder = group.first;
    std::vector<RenameFile*>& members = group.second;
    names.clear();
    names.reserve(members.size());
    for (const RenameFile* entry : members) names.push_back(entry->name);
    const int folderError = velorin::ExamineEntries(
        folder->path, names,
        [&](std::size_t i, int error, const DirectoryEntry& facts) { members[i]->TakeExamination(error, facts); });
    for (RenameFile* entry : members) {
      // A folder that cannot be opened any more: gone with its entries, or unreadable.
      if (folderError != 0) entry->TakeExamination(folderError, DirectoryEntry{});
      if (!entry->vanished()) continue;
      entry->matched = false;
      entry->excluded = true;
      entry->newName.clear();
      ++gone;
    }
  }
  return gone;
}

void ExamineRows(std::vector<RenameFile*>& rows) {
  ExamineEntries(rows);
  std::erase_if(rows, [](const RenameFile* entry) { return entry->vanished(); });
}

int CompareListedNames(const CaseRules& rules, std::u16string_view a, std::u16string_view b) {
  if (const int folded = rules.Compare(a, b)) return folded;
  return a.compare(b);
}

std::unique_ptr<RenameFolder> ReadFolderApart(std::u16string_view path, const CaseRules& rules) {
  std::u16string fullPath = WithSlash(path);
  auto folder = std::make_unique<RenameFolder>(fullPath, fullPath);
  folder->identity = IdentityOfPath(fullPath);
  // Names and types are all a listing needs; the rest is examined when something asks.
  folder->listing = ReadSortedListing(*folder, rules, nullptr, Examination::OnlyUnknownTypes, 0);
  folder->hasListing = true;
  return folder;
}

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
  return Selector{matcher_.pattern(), parts_, matcher_.allowExtensionChanges};
}

bool RenameList::RematchAll() {
  std::atomic<bool> changed{false};
  // Each entry is matched on its own, so a large folder is shared out among threads
  // where the name source allows it.
  const unsigned threads = nameSource().CallsSideBySide() ? rules_.threads : 1;
  for (auto& [key, folder] : folders_) {
    std::vector<RenameFile>& listing = folder->listing;
    ForEachRun(listing.size(), kEntriesPerRun, threads, [&](std::size_t begin, std::size_t end) {
      bool runChanged = false;
      for (std::size_t i = begin; i < end; ++i) {
        RenameFile& entry = listing[i];
        if (entry.excluded) continue;
        const bool matched = matcher_.PatternMatches(entry.name) && nameSource().Matches(entry.name);
        runChanged |= matched != entry.matched;
        entry.matched = matched;
        if (!matched) entry.newName.clear();
      }
      if (runChanged) changed.store(true, std::memory_order_relaxed);
    });
  }
  const bool examinedGone = ReadsAttributes() && ExamineMatched() > 0;
  return changed.load(std::memory_order_relaxed) || examinedGone;
}

std::size_t RenameList::ExamineMatched() {
  std::vector<RenameFile*> unexamined;
  for (auto& [key, folder] : folders_) {
    for (RenameFile& entry : folder->listing) {
      if (entry.matched && !entry.examined()) unexamined.push_back(&entry);
    }
  }
  return ExamineEntries(unexamined);
}

RenameFolder& RenameList::FindOrAddFolder(std::u16string_view path) {
  std::u16string fullPath = WithSlash(path);
  // Paths are case-sensitive here: /a/Photos/ and /a/photos/ are two folders, so the
  // folder key is the path itself rather than its upper-cased form.
  if (auto it = folders_.find(fullPath); it != folders_.end()) return *it->second;
  // A path not seen yet may still lead to a folder of the list (through a symbolic
  // link): listed twice, its renames would be planned twice.
  const FolderIdentity identity = IdentityOfPath(fullPath);
  if (identity != FolderIdentity{}) {
    if (RenameFolder* known = FolderByIdentity(identity)) return *known;
  }
  std::u16string key = fullPath;
  auto folder = std::make_unique<RenameFolder>(key, std::move(fullPath));
  folder->identity = identity;
  RenameFolder& added = *folders_.emplace(std::move(key), std::move(folder)).first->second;
  if (identity != FolderIdentity{}) keyByIdentity_.insert_or_assign(identity, added.key);
  return added;
}

void RenameList::CopyListingsFrom(const RenameList& other) {
  ClearList();
  holdsFolders_ = other.holdsFolders_;
  for (const auto& [key, from] : other.folders_) {
    auto folder = std::make_unique<RenameFolder>(from->key, from->path);
    folder->hasListing = from->hasListing;
    folder->readError = from->readError;
    folder->nameRules = from->nameRules;
    folder->identity = from->identity;
    folder->numberCounter = from->numberCounter;
    folder->listing.reserve(from->listing.size());
    for (const RenameFile& entry : from->listing) {
      RenameFile& copy = folder->listing.Add(entry.KnownFacts(), *folder);
      if (entry.vanished()) copy.TakeExamination(ENOENT, {});
      copy.newName = entry.newName;
      copy.listIndex = entry.listIndex;
      copy.folderIndex = entry.folderIndex;
      copy.status = entry.status;
      copy.matched = entry.matched;
      copy.excluded = entry.excluded;
    }
    if (folder->identity != FolderIdentity{}) keyByIdentity_.insert_or_assign(folder->identity, folder->key);
    folders_.emplace(key, std::move(folder));
  }
}

RenameFolder& RenameList::AddReadFolder(std::unique_ptr<RenameFolder> read) {
  RenameFolder* listed = nullptr;
  if (auto it = folders_.find(read->key); it != folders_.end()) {
    listed = it->second.get();
  } else if (read->identity != FolderIdentity{}) {
    listed = FolderByIdentity(read->identity);
  }
  if (!listed) {
    RenameFolder& added = *folders_.emplace(read->key, std::move(read)).first->second;
    if (added.identity != FolderIdentity{}) keyByIdentity_.insert_or_assign(added.identity, added.key);
    return added;
  }
  // A folder the list already has keeps its listing, as FindOrAddFolder reads nothing
  // for it then; one still without a listing takes the one read.
  if (!listed->hasListing) {
    listed->listing = std::move(read->listing);
    for (RenameFile& entry : listed->listing) entry.folder = listed;
    listed->readError = read->readError;
    listed->nameRules = read->nameRules;
    if (listed->identity == FolderIdentity{}) listed->identity = read->identity;
    listed->hasListing = true;
  }
  return *listed;
}

int RenameList::CompareNames(std::u16string_view a, std::u16string_view b) const {
  return CompareListedNames(rules_.caseRules, a, b);
}

bool RenameList::SameName(const RenameFolder& folder, std::u16string_view a, std::u16string_view b) const {
  return folder.nameRules.foldsCase ? rules_.caseRules.Compare(a, b) == 0 : a == b;
}

namespace {

// std::lower_bound over `listing` for `before` (true of the entries before the bound),
// looking near `near` first and widening the look step by step: a new name mostly lies
// close to the old one, so a few comparisons find it where a binary search takes
// seventeen in 100,000 names. Without a hint (`near` past the end) it is the plain search.
template <typename Before>
std::size_t LowerBoundNear(const std::vector<RenameFile>& listing, std::size_t near, Before before) {
  const std::size_t n = listing.size();
  std::size_t lo = 0, hi = n;  // the bound lies in [lo, hi]
  if (near < n && before(listing[near])) {
    lo = near + 1;
    hi = lo;
    for (std::size_t step = 1; hi < n && before(listing[hi]); step *= 2) {
      lo = hi + 1;
      hi = std::min(n, lo + step);
    }
  } else if (near < n) {
    hi = near;
    for (std::size_t step = 1; hi > 0; step *= 2) {
      const std::size_t probe = hi > step ? hi - step : 0;
      if (before(listing[probe])) {
        lo = probe + 1;
        break;
      }
      hi = probe;
    }
  }
  const auto first = listing.begin() + static_cast<std::ptrdiff_t>(lo);
  const auto last = listing.begin() + static_cast<std::ptrdiff_t>(hi);
  return static_cast<std::size_t>(std::partition_point(first, last, before) - listing.begin());
}

}  // namespace

std::int32_t RenameList::FindIndex(const RenameFolder& folder, std::u16string_view name, std::size_t near,
                                   std::size_t* bound) const {
  const std::vector<RenameFile>& listing = folder.listing;
  if (!folder.nameRules.foldsCase) {
    const std::size_t at =
        LowerBoundNear(listing, near, [&](const RenameFile& e) { return CompareNames(e.name, name) < 0; });
    if (bound) *bound = at;
    if (at == listing.size() || listing[at].name != name) return -1;
    return static_cast<std::int32_t>(at);
  }
  // Names equal without regard to case stand together; the exact one is preferred.
  const CaseRules& rules = rules_.caseRules;
  const std::size_t at =
      LowerBoundNear(listing, near, [&](const RenameFile& e) { return rules.Compare(e.name, name) < 0; });
  if (bound) *bound = at;
  if (at == listing.size() || rules.Compare(listing[at].name, name) != 0) return -1;
  for (std::size_t same = at; same < listing.size() && rules.Compare(listing[same].name, name) == 0; ++same) {
    if (listing[same].name == name) return static_cast<std::int32_t>(same);
  }
  return static_cast<std::int32_t>(at);
}

void RenameList::ReadListing(RenameFolder& folder, const KnownEntry& known) {
  folder.renameOrder.clear();
  folder.cycles.clear();
  const bool identityKnown = folder.identity != FolderIdentity{};
  Listing listing = ReadSortedListing(folder, rules_.caseRules, known, rules_.examination, rules_.threads);
  if (!identityKnown && folder.readError == 0 && !FolderByIdentity(folder.identity)) {
    keyByIdentity_.insert_or_assign(folder.identity, folder.key);
  }

  // Carry over which entries were in the list, by their exact names: both listings are
  // sorted the same way.
  if (folder.hasListing) {
    auto next = listing.begin();
    for (const RenameFile& old : folder.listing) {
      if (old.excluded) continue;
      next = std::lower_bound(next, listing.end(), old.name.view(), [&](const RenameFile& e, std::u16string_view n) {
        return CompareNames(e.name, n) < 0;
      });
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
  folders_.clear();
  keyByIdentity_.clear();
  holdsFolders_ = false;
}

void RenameList::PrepareFor(EntryKind kind) {
  const bool folders = kind == EntryKind::Folders;
  if (folders == holdsFolders_) return;
  ClearList();
  holdsFolders_ = folders;
}

bool RenameList::ListsSeveralFolders() const {
  const RenameFolder* first = nullptr;
  for (const auto& [key, folder] : folders_) {
    for (const RenameFile& entry : folder->listing) {
      if (entry.excluded) continue;
      if (first) return true;
      first = folder.get();
      break;
    }
  }
  return false;
}

void RenameList::ExcludeSelected(std::span<RenameFile* const> entries) {
  for (RenameFile* entry : entries) {
    entry->matched = false;
    entry->excluded = true;
  }
}

void RenameList::ExcludeMatched() {
  for (auto& [key, folder] : folders_) {
    for (RenameFile& entry : folder->listing) {
      if (!entry.matched) continue;
      entry.matched = false;
      entry.excluded = true;
    }
  }
  RemoveEmptyFolders();
}

void RenameList::ExcludeUnmatched() {
  for (auto& [key, folder] : folders_) {
    for (RenameFile& entry : folder->listing) {
      if (!entry.matched) entry.excluded = true;
    }
  }
  RemoveEmptyFolders();
}

void RenameList::ExcludeUnchanged() {
  for (auto& [key, folder] : folders_) {
    for (RenameFile& entry : folder->listing) {
      if (entry.newName != entry.name) continue;
      entry.matched = false;
      entry.excluded = true;
    }
  }
  RemoveEmptyFolders();
}

void RenameList::RemoveEmptyFolders() {
  std::erase_if(folders_, [](const auto& item) { return item.second->listing.empty(); });
}

RenameFolder* RenameList::FolderByIdentity(const FolderIdentity& identity) {
  const auto known = keyByIdentity_.find(identity);
  if (known == keyByIdentity_.end()) return nullptr;
  // The folder may have left the list since: the key is only trusted when it still
  // leads to a folder of that identity.
  const auto folder = folders_.find(known->second);
  if (folder == folders_.end() || folder->second->identity != identity) {
    keyByIdentity_.erase(known);
    return nullptr;
  }
  return folder->second.get();
}

void RenameList::FolderRenamed(std::u16string_view oldPath, std::u16string_view newPath) {
  std::vector<std::unique_ptr<RenameFolder>> moved;
  for (auto it = folders_.lower_bound(std::u16string(oldPath));
       it != folders_.end() && it->first.starts_with(oldPath);) {
    moved.push_back(std::move(it->second));
    it = folders_.erase(it);
  }
  for (std::unique_ptr<RenameFolder>& folder : moved) {
    folder->path = std::u16string(newPath) + folder->path.substr(oldPath.size());
    folder->key = folder->path;
    if (folder->identity != FolderIdentity{}) keyByIdentity_.insert_or_assign(folder->identity, folder->key);
    folders_.insert_or_assign(folder->key, std::move(folder));
  }
}

std::vector<RenameFile*> RenameList::ListedEntries() {
  std::vector<RenameFile*> entries;
  for (auto& [key, folder] : folders_) {
    for (RenameFile& entry : folder->listing) {
      if (!entry.excluded) entries.push_back(&entry);
    }
  }
  return entries;
}

}  // namespace velorin
