// Preview and validation of the rename list: new names, statuses, rename order, summary.
#include <algorithm>
#include <memory>
#include <mutex>
#include <random>
#include <unordered_set>

#include "engine/auto_text.h"
#include "platform/text_format.h"
#include "platform/utf.h"
#include "renamelist/content_reading.h"
#include "renamelist/list_strings.h"
#include "renamelist/parallel_runs.h"
#include "renamelist/rename_list.h"
#include "renamelist/rename_order.h"

namespace velorin {

void RenameList::SetNameSource(std::unique_ptr<NewNameSource> source) {
  otherNames_ = std::move(source);
  ValidateCommand(parts_);
}

void RenameList::ValidateCommand(const NameParts& newParts) {
  parts_ = newParts;
  std::optional<AutoTextError> error = nameSource().CheckCommand(rules_.caseRules);
  commandValid_ = !error;
  commandError_ = error ? std::move(error->text) : std::u16string();
}

void RenameList::ComputeNewName(RenameFile& entry) {
  entry.SetMessage({});
  entry.status = RenameStatus::Ready;
  if (!entry.matched) return;
  EntryTextSource source(entry);
  NewName made = nameSource().NewNameOf(entry.name, source, rules_.autoText);
  entry.newName = std::move(made.name);
  if (!made.failure.empty()) {
    entry.status = RenameStatus::InvalidCommand;
    entry.SetMessage(std::move(made.failure));
    return;
  }
  if (made.flags.missingTag) {
    entry.status = RenameStatus::MissingTag;
    entry.SetMessage(std::move(made.flags.missingTagNames));
  }
  if (made.flags.missingPhotoTime) entry.status = RenameStatus::MissingPhotoTime;
}

bool RenameList::ReadsAttributes() { return commandValid_ && nameSource().ContentRead(rules_.caseRules).attributes; }

void RenameList::ComputeNewNames() {
  // Sizes and times for every matched entry in one go, rather than one statx per name.
  if (ReadsAttributes()) ExamineMatched();
  ReadContentsAhead();
  const bool sideBySide = nameSource().CallsSideBySide();
  for (auto& [key, folder] : folders_) {
    std::vector<RenameFile>& listing = folder->listing;
    if (!sideBySide) {
      for (RenameFile& entry : listing) ComputeNewName(entry);
      continue;
    }
    // An entry's new name and status depend on that entry alone: threads share the
    // entries out, each entry made and written by one of them.
    ForEachRun(listing.size(), kEntriesPerRun, rules_.threads, [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) ComputeNewName(listing[i]);
    });
  }
}

std::vector<RenameFile*> RenameList::UnreadEntries(FileContentUse use) {
  std::vector<RenameFile*> unread;
  for (auto& [key, folder] : folders_) {
    for (RenameFile& entry : folder->listing) {
      if (entry.matched && !entry.HasRead(use)) unread.push_back(&entry);
    }
  }
  return unread;
}

void RenameList::ReadContentsAhead() {
  if (!commandValid_) return;
  const FileContentUse use = nameSource().ContentRead(rules_.caseRules);
  if (!use.any()) return;
  const std::vector<RenameFile*> unread = UnreadEntries(use);
  if (unread.size() >= kMinEntriesForThreads) ReadFileContents(unread, use, rules_.autoText.tagReader);
}

bool RenameList::ReadContents(ProgressMonitor& monitor) {
  if (!commandValid_) return true;
  const FileContentUse use = nameSource().ContentRead(rules_.caseRules);
  if (!use.any()) return true;
  // Every unread entry, however few: the caller wants none read on its own thread.
  return ReadFileContents(UnreadEntries(use), use, rules_.autoText.tagReader, monitor);
}

void RenameList::MarkInvalid() {
  for (auto& [key, folder] : folders_) {
    for (RenameFile& entry : folder->listing) {
      if (!entry.matched) continue;
      entry.status = RenameStatus::InvalidCommand;
      entry.SetMessage(commandError_);
    }
  }
}

namespace {

// The matched entries of a listing in its order, gathered run by run on several threads.
std::vector<RenameFile*> MatchedEntries(std::vector<RenameFile>& listing, unsigned threads) {
  std::vector<std::vector<RenameFile*>> runs((listing.size() + kEntriesPerRun - 1) / kEntriesPerRun);
  ForEachRun(listing.size(), kEntriesPerRun, threads, [&](std::size_t begin, std::size_t end) {
    std::vector<RenameFile*>& found = runs[begin / kEntriesPerRun];
    for (std::size_t i = begin; i < end; ++i) {
      if (listing[i].matched) found.push_back(&listing[i]);
    }
  });
  if (runs.size() == 1) return std::move(runs.front());
  std::size_t count = 0;
  for (const std::vector<RenameFile*>& found : runs) count += found.size();
  std::vector<RenameFile*> matched;
  matched.reserve(count);
  for (const std::vector<RenameFile*>& found : runs) matched.insert(matched.end(), found.begin(), found.end());
  return matched;
}

// The hash of an entry's new name beside its place in the listing: 8 bytes an entry.
struct KeyedPlace {
  std::uint32_t key;
  std::uint32_t place;
};

// Orders `keyed` by key. Many are first shared out by the keys' top bits, which are as
// good as random, and only each share is sorted, the shares side by side: two passes and
// many tiny sorts instead of one sort of them all. The sharing out writes a second array
// (another 8 bytes an entry for that moment): sharing out in place was far slower, each
// swap waiting on the one before.
void SortByKey(std::vector<KeyedPlace>& keyed, unsigned threads) {
  const auto byKey = [](const KeyedPlace& a, const KeyedPlace& b) { return a.key < b.key; };
  constexpr int kShareBits = 16;
  if (keyed.size() < (std::size_t{1} << kShareBits)) {
    std::sort(keyed.begin(), keyed.end(), byKey);
    return;
  }
  const auto shareOf = [](std::uint32_t key) { return static_cast<std::size_t>(key >> (32 - kShareBits)); };
  constexpr std::size_t kShares = std::size_t{1} << kShareBits;
  std::vector<std::uint32_t> start(kShares + 1, 0);
  for (const KeyedPlace& k : keyed) ++start[shareOf(k.key) + 1];
  for (std::size_t s = 1; s < start.size(); ++s) start[s] += start[s - 1];
  std::vector<KeyedPlace> shared(keyed.size());
  std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
  for (const KeyedPlace& k : keyed) shared[next[shareOf(k.key)]++] = k;
  keyed.swap(shared);
  shared = {};
  ForEachRun(kShares, 1024, threads, [&](std::size_t begin, std::size_t end) {
    for (std::size_t s = begin; s < end; ++s) std::sort(keyed.begin() + start[s], keyed.begin() + start[s + 1], byKey);
  });
}

// Where a name is only ever the same as itself: marks the pending entries of `listing`
// whose new name another matched entry has too. The names are grouped by a hash of each
// (32 bits beside the entry's place, 8 bytes an entry), which sorts far faster than the
// names, and compared whole within a group. The hashes are made, and each group looked
// at, by one of several threads, which alone writes the statuses of its entries.
void MarkSharedNewNames(std::vector<RenameFile>& listing, unsigned threads) {
  std::vector<KeyedPlace> keyed;
  keyed.reserve(listing.size());
  for (std::uint32_t i = 0; i < listing.size(); ++i) {
    if (listing[i].matched) keyed.push_back({0, i});
  }
  const std::size_t count = keyed.size();
  const std::hash<std::u16string_view> hash;
  ForEachRun(count, kEntriesPerRun, threads, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      keyed[i].key = static_cast<std::uint32_t>(hash(listing[keyed[i].place].newName));
    }
  });
  SortByKey(keyed, threads);
  // A run takes the groups that begin in it, also where they end past it.
  ForEachRun(count, kEntriesPerRun, threads, [&](std::size_t runBegin, std::size_t runEnd) {
    std::size_t begin = runBegin;
    while (begin > 0 && begin < runEnd && keyed[begin].key == keyed[begin - 1].key) ++begin;
    while (begin < runEnd) {
      std::size_t end = begin + 1;
      while (end < count && keyed[end].key == keyed[begin].key) ++end;
      for (std::size_t k = begin; k < end && end - begin > 1; ++k) {
        RenameFile& e = listing[keyed[k].place];
        if (e.status != RenameStatus::Pending) continue;
        for (std::size_t other = begin; other < end; ++other) {
          if (other != k && listing[keyed[other].place].newName == e.newName) {
            e.status = RenameStatus::DuplicateName;
            break;
          }
        }
      }
      begin = end;
    }
  });
}

}  // namespace

void RenameList::ValidateFolder(RenameFolder& folder) {
  std::vector<RenameFile>& listing = folder.listing;

  // 1. Each entry on its own; the target of a pending entry is remembered for ordering.
  // Targets and duplicates follow the folder's file system: names that differ only in
  // case clash only where the file system sees them as one name.
  // An entry's status is written by the one thread that takes it, and no thread reads
  // another's status here.
  std::vector<std::int32_t> target(listing.size(), kNoTarget);
  ForEachRun(listing.size(), kEntriesPerRun, rules_.threads, [&](std::size_t begin, std::size_t end) {
    // A new name mostly lies as far from its old name as the one before did (near it, or
    // all moved alike): each look starts there.
    std::ptrdiff_t shift = 0;
    for (size_t i = begin; i < end; ++i) {
      RenameFile& e = listing[i];
      if (!e.matched) {
        e.status = RenameStatus::Ready;
      } else if (e.status == RenameStatus::MissingTag || e.status == RenameStatus::MissingPhotoTime ||
                 e.status == RenameStatus::InvalidCommand) {
        // kept
      } else if (e.newName.empty()) {
        e.status = RenameStatus::EmptyName;
      } else if (e.newName == u"." || e.newName == u"..") {
        // Every folder holds these two names, though no listing shows them.
        e.status = RenameStatus::NameExists;
      } else if (e.newName == e.name) {
        e.status = RenameStatus::Unchanged;
      } else if (Utf8Length(e.newName) > folder.nameRules.nameMax) {
        e.status = RenameStatus::NameTooLong;
      } else {
        const std::ptrdiff_t guess = static_cast<std::ptrdiff_t>(i) + shift;
        const std::size_t near = static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(guess, 0, static_cast<std::ptrdiff_t>(listing.size()) - 1));
        std::size_t bound = 0;
        std::int32_t t = FindIndex(folder, e.newName, near, &bound);
        shift = static_cast<std::ptrdiff_t>(bound) - static_cast<std::ptrdiff_t>(i);
        if (t >= 0 && listing[t].vanished()) t = -1;  // gone: its name is free
        target[i] = t < 0 ? kNoTarget : t;
        const bool staysInPlace =
            t >= 0 && static_cast<size_t>(t) != i && (!listing[t].matched || listing[t].newName == listing[t].name);
        e.status = staysInPlace ? RenameStatus::NameExists : RenameStatus::Pending;
      }
    }
  });

  // 2. Pending entries that share a new name with another matched entry.
  if (folder.nameRules.foldsCase) {
    std::vector<RenameFile*> matched = MatchedEntries(listing, rules_.threads);
    const auto byNewName = [&](const RenameFile* a, const RenameFile* b) {
      return CompareNames(a->newName, b->newName) < 0;
    };
    // New names often keep the order of the old ones: one look spares the sort.
    if (!std::is_sorted(matched.begin(), matched.end(), byNewName))
      std::sort(matched.begin(), matched.end(), byNewName);
    for (size_t begin = 0; begin < matched.size();) {
      size_t end = begin + 1;
      while (end < matched.size() && SameName(folder, matched[begin]->newName, matched[end]->newName)) ++end;
      if (end - begin > 1) {
        for (size_t k = begin; k < end; ++k) {
          if (matched[k]->status == RenameStatus::Pending) matched[k]->status = RenameStatus::DuplicateName;
        }
      }
      begin = end;
    }
  } else {
    MarkSharedNewNames(listing, rules_.threads);
  }

  // 3. Rename order: what repeated key-order sweeps would schedule, in one pass. Only
  // the order outlives this step: for a large folder each step's vectors are megabytes.
  std::vector<std::uint32_t> order;
  {
    std::vector<std::uint8_t> pending(listing.size());
    ForEachRun(listing.size(), kEntriesPerRun, rules_.threads, [&](std::size_t begin, std::size_t end) {
      for (size_t i = begin; i < end; ++i) pending[i] = listing[i].status == RenameStatus::Pending;
    });
    order = RenameOrderOf(RenameSweeps(pending, target));
  }
  folder.renameOrder.clear();
  folder.renameOrder.reserve(order.size());
  for (std::uint32_t i : order) {
    listing[i].status = RenameStatus::Ready;
    folder.renameOrder.push_back(&listing[i]);
  }
  // 4. What is still pending belongs to a cycle: a clash, unless the rules let cycles go
  // round through a temporary name.
  folder.cycles.clear();
  if (rules_.cyclesThroughTemporaryNames) FindCycles(folder, target);
  ForEachRun(listing.size(), kEntriesPerRun, rules_.threads, [&](std::size_t begin, std::size_t end) {
    for (size_t i = begin; i < end; ++i) {
      if (listing[i].status == RenameStatus::Pending) listing[i].status = RenameStatus::NameExists;
    }
  });
}

void RenameList::FindCycles(RenameFolder& folder, std::span<const std::int32_t> target) {
  std::vector<RenameFile>& listing = folder.listing;
  // Each pending entry's target is the entry holding its new name; following targets
  // from an entry either leaves the pending entries or comes round to an entry of the
  // same walk, which closes a cycle.
  std::vector<std::uint32_t> walkOf(listing.size(), 0);
  std::vector<std::uint32_t> walk;
  std::uint32_t walks = 0;
  std::unordered_set<std::u16string_view> newNames;  // made only when a cycle is found
  for (std::size_t start = 0; start < listing.size(); ++start) {
    if (listing[start].status != RenameStatus::Pending || walkOf[start] != 0) continue;
    ++walks;
    walk.clear();
    std::int32_t at = static_cast<std::int32_t>(start);
    while (at != kNoTarget && listing[at].status == RenameStatus::Pending && walkOf[at] == 0) {
      walkOf[at] = walks;
      walk.push_back(static_cast<std::uint32_t>(at));
      at = target[at];
    }
    if (at == kNoTarget || walkOf[at] != walks) continue;
    const auto first = std::find(walk.begin(), walk.end(), static_cast<std::uint32_t>(at));
    RenameCycle& cycle = folder.cycles.emplace_back();
    // The walk runs from each entry to the one holding its new name; the moves go the
    // other way round: into each name as soon as its holder has left it.
    cycle.entries.push_back(&listing[*first]);
    for (auto member = walk.end(); member-- != first + 1;) cycle.entries.push_back(&listing[*member]);
    for (RenameFile* e : cycle.entries) e->status = RenameStatus::Ready;
    if (newNames.empty()) {
      for (const RenameFile& e : listing) {
        if (e.matched) newNames.insert(e.newName);
      }
    }
    cycle.temporaryName = FreeTemporaryName(folder, newNames);
  }
}

std::u16string RenameList::FreeTemporaryName(const RenameFolder& folder,
                                             const std::unordered_set<std::u16string_view>& newNames) {
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  for (;;) {
    std::uint64_t random = std::uniform_int_distribution<std::uint64_t>()(temporaryNames_);
    std::u16string name = u".velorin-swap-";
    for (int i = 0; i < 16; ++i, random >>= 4) name += kDigits[random & 15];
    if (FindIndex(folder, name) < 0 && !newNames.contains(name)) return name;
  }
}

void RenameList::Summarise() {
  overallStatus_ = RenameStatus::Ready;
  hasRenames_ = hasChanges_ = hasReadOnly_ = false;
  readOnlyKnown_ = true;
  // The problem of every entry that has one, or Mixed when they differ.
  const auto combine = [](RenameStatus& overall, RenameStatus status) {
    if (status == RenameStatus::Ready || status == overall) return;
    overall = overall == RenameStatus::Ready ? status : RenameStatus::Mixed;
  };
  // Runs of a large folder are summed up side by side: combining is the same in any order.
  std::mutex mutex;
  for (auto& [key, folder] : folders_) {
    RenameStatus f = RenameStatus::Ready;
    const std::vector<RenameFile>& listing = folder->listing;
    ForEachRun(listing.size(), kEntriesPerRun, rules_.threads, [&](std::size_t begin, std::size_t end) {
      RenameStatus run = RenameStatus::Ready;
      bool changes = false, unknown = false, readOnly = false;
      for (std::size_t i = begin; i < end; ++i) {
        const RenameFile& e = listing[i];
        if (!e.matched) continue;
        if (e.status != RenameStatus::Unchanged) changes = true;
        // Only what is examined already; hasReadOnly() looks at the rest if asked.
        if (!e.examined()) unknown = true;
        else if (e.readOnly()) readOnly = true;
        if (e.status != RenameStatus::Unchanged) combine(run, e.status);
      }
      const std::lock_guard lock(mutex);
      combine(f, run);
      hasChanges_ |= changes;
      readOnlyKnown_ &= !unknown;
      hasReadOnly_ |= readOnly;
    });
    combine(overallStatus_, f);
    if (!folder->renameOrder.empty() || !folder->cycles.empty()) hasRenames_ = true;
  }
}

bool RenameList::hasReadOnly() {
  if (hasReadOnly_ || readOnlyKnown_) return hasReadOnly_;
  ExamineMatched();
  for (const auto& [key, folder] : folders_) {
    for (const RenameFile& e : folder->listing) {
      if (e.matched && e.readOnly()) hasReadOnly_ = true;
    }
  }
  readOnlyKnown_ = true;
  return hasReadOnly_;
}

bool RenameList::UpdatePreview(ProgressMonitor* monitor) {
  if (monitor && !ReadContents(*monitor)) return false;
  ComputeNewNames();
  if (commandValid_) {
    for (auto& [key, folder] : folders_) {
      if (folder->hasListing) ValidateFolder(*folder);
    }
  } else {
    for (auto& [key, folder] : folders_) {
      folder->renameOrder.clear();
      folder->cycles.clear();
    }
    MarkInvalid();
  }
  Summarise();
  return true;
}

void RenameList::ValidateNewNames() {
  for (auto& [key, folder] : folders_) {
    if (folder->hasListing) ValidateFolder(*folder);
  }
  Summarise();
}

void RenameList::Renumber(std::span<RenameFile* const> displayOrder) {
  for (auto& [key, folder] : folders_) {
    folder->numberCounter = 0;
    std::vector<RenameFile>& listing = folder->listing;
    ForEachRun(listing.size(), kEntriesPerRun, rules_.threads, [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) listing[i].listIndex = listing[i].folderIndex = 0;
    });
  }
  std::int32_t n = 0;
  for (RenameFile* e : displayOrder) {
    if (!e->matched) continue;
    e->listIndex = n++;
    e->folderIndex = e->folder->numberCounter++;
  }
  UpdatePreview();
}

std::u16string RenameList::DescribeStatus(const RenameFile& entry) const {
  std::u16string text;
  if (!entry.matched) text = FormatPrintf(ListString(5083), {entry.name.str()});
  if (entry.status == RenameStatus::Ready || entry.status == RenameStatus::Unchanged) return text;
  text = FormatPrintf(ListString(5084), {entry.name.str()});
  switch (entry.status) {
    case RenameStatus::DuplicateName: text += FormatPrintf(ListString(5079), {entry.newName.str()}); break;
    case RenameStatus::NameExists: text += FormatPrintf(ListString(5080), {entry.newName.str()}); break;
    case RenameStatus::EmptyName: text += ListString(5078); break;
    case RenameStatus::MissingTag: text += ListString(5081); break;
    case RenameStatus::MissingPhotoTime: text += ListString(5082); break;
    case RenameStatus::NameTooLong: text += FormatPrintf(ListString(5202), {entry.newName.str()}); break;
    default: break;
  }
  if (entry.status == RenameStatus::MissingTag || entry.status == RenameStatus::InvalidCommand) text += entry.message();
  return text;
}

std::u16string RenameList::ProblemText() const {
  int reason = 0;
  switch (overallStatus_) {
    case RenameStatus::Ready: return {};
    case RenameStatus::InvalidCommand: return std::u16string(ListString(5138));
    case RenameStatus::DuplicateName:
    case RenameStatus::NameExists: reason = 5133; break;
    case RenameStatus::EmptyName: reason = 5134; break;
    case RenameStatus::MissingTag: reason = 5135; break;
    case RenameStatus::MissingPhotoTime: reason = 5136; break;
    case RenameStatus::NameTooLong: reason = 5201; break;
    default: reason = 5137; break;
  }
  return FormatMessageText(ListString(5016), {std::u16string(ListString(reason))});
}

}  // namespace velorin
