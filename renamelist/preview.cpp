// Preview and validation of the rename list: new names, statuses, rename order, summary.
#include <algorithm>
#include <random>
#include <unordered_set>

#include "engine/auto_text.h"
#include "platform/text_format.h"
#include "platform/utf.h"
#include "renamelist/content_reading.h"
#include "renamelist/list_strings.h"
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
  for (auto& [key, folder] : folders_) {
    for (RenameFile& entry : folder->listing) ComputeNewName(entry);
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

// Where a name is only ever the same as itself: marks the pending entries of `listing`
// whose new name another matched entry has too. The names are grouped by a hash of each
// (32 bits beside the entry's place, 8 bytes an entry), which sorts far faster than the
// names, and compared whole within a group.
void MarkSharedNewNames(std::vector<RenameFile>& listing) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> keyed;
  keyed.reserve(listing.size());
  const std::hash<std::u16string_view> hash;
  for (std::uint32_t i = 0; i < listing.size(); ++i) {
    if (listing[i].matched) keyed.emplace_back(static_cast<std::uint32_t>(hash(listing[i].newName)), i);
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t begin = 0; begin < keyed.size();) {
    size_t end = begin + 1;
    while (end < keyed.size() && keyed[end].first == keyed[begin].first) ++end;
    for (size_t k = begin; k < end && end - begin > 1; ++k) {
      RenameFile& e = listing[keyed[k].second];
      if (e.status != RenameStatus::Pending) continue;
      for (size_t other = begin; other < end; ++other) {
        if (other != k && listing[keyed[other].second].newName == e.newName) {
          e.status = RenameStatus::DuplicateName;
          break;
        }
      }
    }
    begin = end;
  }
}

}  // namespace

void RenameList::ValidateFolder(RenameFolder& folder) {
  std::vector<RenameFile>& listing = folder.listing;

  // 1. Each entry on its own; the target of a pending entry is remembered for ordering.
  // Targets and duplicates follow the folder's file system: names that differ only in
  // case clash only where the file system sees them as one name.
  std::vector<std::int32_t> target(listing.size(), kNoTarget);
  for (size_t i = 0; i < listing.size(); ++i) {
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
      std::int32_t t = FindIndex(folder, e.newName, i);
      if (t >= 0 && listing[t].vanished()) t = -1;  // gone: its name is free
      target[i] = t < 0 ? kNoTarget : t;
      const bool staysInPlace =
          t >= 0 && static_cast<size_t>(t) != i && (!listing[t].matched || listing[t].newName == listing[t].name);
      e.status = staysInPlace ? RenameStatus::NameExists : RenameStatus::Pending;
    }
  }

  // 2. Pending entries that share a new name with another matched entry.
  if (folder.nameRules.foldsCase) {
    std::vector<RenameFile*> matched;
    for (RenameFile& e : listing) {
      if (e.matched) matched.push_back(&e);
    }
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
    MarkSharedNewNames(listing);
  }

  // 3. Rename order: what repeated key-order sweeps would schedule, in one pass. Only
  // the order outlives this step: for a large folder each step's vectors are megabytes.
  std::vector<std::uint32_t> order;
  {
    std::vector<std::uint8_t> pending(listing.size());
    for (size_t i = 0; i < listing.size(); ++i) pending[i] = listing[i].status == RenameStatus::Pending;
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
  for (RenameFile& e : listing) {
    if (e.status == RenameStatus::Pending) e.status = RenameStatus::NameExists;
  }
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
  for (auto& [key, folder] : folders_) {
    RenameStatus f = RenameStatus::Ready;
    for (const RenameFile& e : folder->listing) {
      if (!e.matched) continue;
      if (e.status != RenameStatus::Unchanged) hasChanges_ = true;
      // Only what is examined already; hasReadOnly() looks at the rest if asked.
      if (!e.examined()) readOnlyKnown_ = false;
      else if (e.readOnly()) hasReadOnly_ = true;
      if (e.status != RenameStatus::Unchanged) combine(f, e.status);
    }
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
    for (RenameFile& e : folder->listing) e.listIndex = e.folderIndex = 0;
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
