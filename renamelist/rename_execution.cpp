#include "renamelist/rename_execution.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/text_format.h"
#include "renamelist/list_strings.h"

namespace velorin {
namespace {

RenameOutcome Stopped(int number, std::u16string message = {}) {
  RenameOutcome outcome;
  outcome.messageNumber = number;
  outcome.message = std::move(message);
  return outcome;
}

// Keeps a listing in order after entries took new names.
void SortListing(const RenameList& list, RenameFolder& folder) {
  std::stable_sort(folder.listing.begin(), folder.listing.end(),
                   [&](const RenameFile& a, const RenameFile& b) { return list.CompareNames(a.name, b.name) < 0; });
  folder.renameOrder.clear();
  folder.cycles.clear();
}

// Moves folderPath + from to folderPath + to, telling the monitor; asks 5019 on failure.
// `open` is folderPath held open for the many moves of one folder; null for a lone move.
bool MoveInFolder(RenameRun& run, const MoveFolder* open, std::u16string_view folderPath, std::u16string_view from,
                  std::u16string_view to, std::size_t index, RenameOutcome& outcome) {
  const MoveResult result = open ? MoveNoReplace(*open, from, to)
                                 : MoveNoReplace(std::u16string(folderPath) += from, std::u16string(folderPath) += to);
  run.monitor.AfterMove(index, PlannedMove{folderPath, from, to}, result);
  if (result.ok()) {
    ++outcome.renamed;
    return true;
  }
  ++outcome.failed;
  std::u16string fromPath(folderPath);
  fromPath += from;
  if (!run.monitor.ContinueAfterFailure(fromPath, result.errorText)) run.cancelled = true;
  return false;
}

// Shows the progress text, steps, and learns of a Cancel; false when cancelled.
bool Advance(RenameRun& run, std::u16string_view text) {
  run.monitor.SetText(text);
  run.monitor.Step();
  if (run.monitor.Cancelled()) run.cancelled = true;
  return !run.cancelled;
}

// Folders in key order, except that a folder comes after every folder inside it. The
// moves inside a folder are made while its path still leads to it, before the folder
// itself, an entry of its parent, may be renamed.
std::vector<RenameFolder*> FoldersInMoveOrder(RenameList& list) {
  std::vector<RenameFolder*> order, open;
  order.reserve(list.folders.size());
  // Keys are the paths: the folders inside a folder follow it directly in key order.
  for (auto& [key, folder] : list.folders) {
    while (!open.empty() && !folder->path.starts_with(open.back()->path)) {
      order.push_back(open.back());
      open.pop_back();
    }
    open.push_back(folder.get());
  }
  order.insert(order.end(), open.rbegin(), open.rend());
  return order;
}

// Shows the move as progress, then makes it; false when cancelled or failed.
bool MoveCounted(RenameRun& run, const MoveFolder* open, std::u16string_view folderPath, std::u16string_view from,
                 std::u16string_view to, std::size_t index, RenameOutcome& outcome) {
  if (run.showFolder) {
    std::u16string text(from);
    text += u"  -  ";
    text += folderPath;
    if (!Advance(run, text)) return false;
  } else if (!Advance(run, from)) {
    return false;
  }
  return MoveInFolder(run, open, folderPath, from, to, index, outcome);
}

bool RenameCounted(RenameRun& run, const MoveFolder* open, const RenameFile& entry, std::size_t index,
                   RenameOutcome& outcome) {
  return MoveCounted(run, open, entry.folder->path, entry.name, entry.newName, index, outcome);
}

// The moves of a folder's cycles, after its rename order: for each cycle the first entry
// to the temporary name, each other entry to its new name, the temporary name to the
// first entry's new name.
template <typename Visit>
void ForEachCycleMove(const RenameFolder& folder, Visit visit) {
  for (const RenameCycle& cycle : folder.cycles) {
    const RenameFile& first = *cycle.entries.front();
    visit(first.name, cycle.temporaryName);
    for (std::size_t i = 1; i < cycle.entries.size(); ++i) visit(cycle.entries[i]->name, cycle.entries[i]->newName);
    visit(cycle.temporaryName, first.newName);
  }
}

std::size_t CycleMoveCount(const RenameFolder& folder) {
  std::size_t count = 0;
  for (const RenameCycle& cycle : folder.cycles) count += cycle.entries.size() + 1;
  return count;
}

}  // namespace

std::u16string FailureQuestion(std::u16string_view fromPath, std::u16string_view errorText) {
  return FormatMessageText(ListString(5019), {std::u16string(fromPath), std::u16string(errorText)});
}

bool RenameOne(RenameRun& run, const RenameFile& entry, std::size_t index) {
  RenameOutcome ignored;
  return RenameCounted(run, nullptr, entry, index, ignored);
}

RenameOutcome RenameAll(RenameList& list, UndoRecord& record, RenameMonitor& monitor, RenameAllOptions options) {
  if (list.overallStatus != RenameStatus::Ready) {
    return Stopped(list.overallStatus == RenameStatus::InvalidCommand ? 5138 : 5016, list.ProblemText());
  }
  if (!list.hasRenames) return Stopped(5017, std::u16string(ListString(5017)));
  if (!list.hasChanges) return Stopped(5018, std::u16string(ListString(5018)));
  if (list.hasReadOnly && !monitor.RenameReadOnly(5077)) return Stopped(5077);

  const std::vector<RenameFolder*> folders = FoldersInMoveOrder(list);
  std::vector<PlannedMove> plan;
  std::size_t planned = 0;
  for (const RenameFolder* folder : folders) planned += folder->renameOrder.size() + CycleMoveCount(*folder);
  plan.reserve(planned);
  for (const RenameFolder* folder : folders) {
    for (const RenameFile* entry : folder->renameOrder) plan.push_back({folder->path, entry->name, entry->newName});
    ForEachCycleMove(*folder, [&](std::u16string_view from, std::u16string_view to) {
      plan.push_back({folder->path, from, to});
    });
  }
  RenameOutcome outcome;
  if (!monitor.BeforeMoves(plan)) {
    outcome.refused = true;
    return outcome;
  }
  const std::size_t total = plan.size();
  plan = {};

  record.Clear();
  monitor.Begin(total);
  RenameRun run{monitor, options.showFolder};
  std::size_t index = 0;
  std::vector<std::pair<std::u16string, std::u16string>> renamedFolders;
  for (RenameFolder* folder : folders) {
    if (run.cancelled) break;
    if (folder->renameOrder.empty() && folder->cycles.empty()) continue;
    UndoGroup* group = nullptr;
    if (options.keepUndoRecord) {
      group = &record.groups.emplace_back();
      group->folderPath = folder->path;
      group->pairs.reserve(folder->renameOrder.size() + CycleMoveCount(*folder));
    }
    // The renamed files, by their new names: a rename keeps size, times and permissions,
    // so reading the folder again need not examine them.
    std::unordered_map<std::u16string_view, const RenameFile*> renamed;
    if (options.refreshListings) renamed.reserve(folder->renameOrder.size());
    const MoveFolder open(folder->path);
    for (RenameFile* entry : folder->renameOrder) {
      if (run.cancelled) break;
      if (!RenameCounted(run, &open, *entry, index++, outcome)) continue;
      entry->matched = false;
      entry->excluded = true;  // a renamed file leaves the list
      if (entry->isFolder && options.refreshListings) {
        renamedFolders.emplace_back(folder->path + entry->name + u'/', folder->path + entry->newName + u'/');
      }
      std::u16string_view newName = entry->newName;
      if (group) {
        // The entry's names go to the record: the entry leaves the list and the listing
        // is read again or cleared. The pairs never grow past their reserve, so views of
        // their names stay valid.
        newName = group->pairs.emplace_back(RenamedPair{std::move(entry->name), std::move(entry->newName)}).newName;
      }
      if (options.refreshListings) renamed.emplace(newName, entry);
    }
    // Cycles go round through their temporary names. A failed move ends its cycle: every
    // later move of it would find its name still taken. Moves keep their plan's indices.
    for (const RenameCycle& cycle : folder->cycles) {
      if (run.cancelled) break;
      const std::size_t end = index + cycle.entries.size() + 1;
      RenameFile& first = *cycle.entries.front();
      // Folders of the list follow each move as it is made, the temporary name too.
      const auto moved = [&](const RenameFile& entry, std::u16string_view from, std::u16string_view to) {
        if (!MoveCounted(run, &open, folder->path, from, to, index++, outcome)) return false;
        if (group) group->pairs.push_back(RenamedPair{std::u16string(from), std::u16string(to)});
        if (entry.isFolder && options.refreshListings) {
          renamedFolders.emplace_back(folder->path + std::u16string(from) + u'/', folder->path + std::u16string(to) + u'/');
        }
        return true;
      };
      const auto done = [&](RenameFile& entry) {
        entry.matched = false;
        entry.excluded = true;
        if (options.refreshListings) renamed.emplace(entry.newName, &entry);
      };
      bool going = moved(first, first.name, cycle.temporaryName);
      for (std::size_t i = 1; going && i < cycle.entries.size(); ++i) {
        RenameFile& entry = *cycle.entries[i];
        going = moved(entry, entry.name, entry.newName);
        if (going) done(entry);
      }
      if (going && moved(first, cycle.temporaryName, first.newName)) done(first);
      index = end;
    }
    if (!options.refreshListings) continue;
    list.ReadListing(*folder, [&renamed](std::u16string_view name, DirectoryEntry& found) {
      const auto it = renamed.find(name);
      if (it == renamed.end()) return false;
      const RenameFile& e = *it->second;
      found.size = e.size;
      found.modified = e.modified;
      found.created = e.created;
      found.isDirectory = e.isFolder;
      found.readOnly = e.readOnly;
      return true;
    });
    list.ValidateFolder(*folder);
  }
  record.holdsFolders = list.holdsFolders;
  if (options.refreshListings) {
    // A name goes to a folder only after its former holder has left: following the
    // renames in the order made keeps every folder of the list where it is.
    for (const auto& [from, to] : renamedFolders) list.FolderRenamed(from, to);
    list.RematchAll();
  } else {
    list.ClearList();
  }
  outcome.cancelled = run.cancelled;
  return outcome;
}

RenameOutcome RenameSelected(RenameList& list, std::span<RenameFile* const> selected, RenameMonitor& monitor) {
  RenameOutcome outcome;
  if (selected.empty()) return outcome;
  const bool anyReadOnly = std::any_of(selected.begin(), selected.end(), [](const RenameFile* e) { return e->readOnly; });
  if (anyReadOnly && !monitor.RenameReadOnly(5077)) return Stopped(5077);

  monitor.Begin(selected.size());
  RenameRun run{monitor, false};
  std::vector<RenameFolder*> touched;
  std::optional<MoveFolder> open;
  const RenameFolder* openFolder = nullptr;
  for (std::size_t i = 0; i < selected.size() && !run.cancelled; ++i) {
    RenameFile& entry = *selected[i];
    if (entry.folder != openFolder) {
      open.reset();
      open.emplace(entry.folder->path);
      openFolder = entry.folder;
    }
    if (!RenameCounted(run, &*open, entry, i, outcome)) continue;
    entry.matched = false;
    entry.excluded = true;
    entry.name = entry.newName;
    if (std::find(touched.begin(), touched.end(), entry.folder) == touched.end()) touched.push_back(entry.folder);
  }
  for (RenameFolder* folder : touched) SortListing(list, *folder);
  outcome.cancelled = run.cancelled;
  return outcome;
}

RenameOutcome RenameSingle(RenameList& list, RenameFile& entry, RenameMonitor& monitor) {
  if (entry.readOnly && !monitor.RenameReadOnly(5085)) return Stopped(5085);
  const std::optional<std::u16string> typed = monitor.AskNewName(entry);
  RenameOutcome outcome;
  if (!typed) {
    outcome.cancelled = true;
    return outcome;
  }
  if (typed->empty()) return Stopped(5021, std::u16string(ListString(5021)));
  if (*typed == entry.name) return outcome;

  const std::u16string& folderPath = entry.folder->path;
  const MoveResult result = MoveNoReplace(MoveFolder(folderPath), entry.name, *typed);
  monitor.AfterMove(0, PlannedMove{folderPath, entry.name, *typed}, result);
  if (!result.ok()) {
    outcome = Stopped(5020, FormatMessageText(ListString(5020), {folderPath + entry.name, result.errorText}));
    outcome.failed = 1;
    return outcome;
  }
  outcome.renamed = 1;
  entry.name = *typed;
  RenameFile* const renamed[] = {&entry};
  list.ExcludeSelected(renamed);
  SortListing(list, *entry.folder);
  return outcome;
}

RenameOutcome Undo(RenameList& list, UndoRecord& record, RenameMonitor& monitor) {
  list.ClearList();
  std::size_t total = 0;
  for (const UndoGroup& group : record.groups) total += group.pairs.size();
  monitor.Begin(total);
  RenameOutcome outcome;
  RenameRun run{monitor, false};
  std::size_t index = 0;
  // The exact reverse of the rename: a name was only taken after its owner had moved
  // away, so it is only given back after the taker has moved back.
  for (auto group = record.groups.rbegin(); group != record.groups.rend() && !run.cancelled; ++group) {
    RenameFolder& folder = list.FindOrAddFolder(group->folderPath);
    const MoveFolder open(folder.path);
    for (auto pair = group->pairs.rbegin(); pair != group->pairs.rend(); ++pair) {
      if (!Advance(run, pair->oldName + u" - " + folder.path)) break;
      MoveInFolder(run, &open, folder.path, pair->newName, pair->oldName, index++, outcome);
      if (run.cancelled) break;
    }
    list.ReadListing(folder);
    // Exactly the restored entries come back into the list: folders when the rename
    // renamed folders, else files.
    for (const RenamedPair& pair : group->pairs) {
      RenameFile* entry = list.FindEntry(folder, pair.oldName);
      if (entry && entry->isFolder == record.holdsFolders) entry->excluded = false;
    }
  }
  list.holdsFolders = record.holdsFolders;
  list.RematchAll();
  record.Clear();
  outcome.cancelled = run.cancelled;
  return outcome;
}

}  // namespace velorin
