#include "renamelist/rename_execution.h"

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "platform/directory.h"
#include "platform/text_format.h"
#include "renamelist/list_strings.h"
#include "renamelist/move_run.h"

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

// Folders in key order, except that a folder comes after every folder inside it. The
// moves inside a folder are made while its path still leads to it, before the folder
// itself, an entry of its parent, may be renamed.
std::vector<RenameFolder*> FoldersInMoveOrder(RenameList& list) {
  std::vector<RenameFolder*> order, open;
  order.reserve(list.folders().size());
  // Keys are the paths: the folders inside a folder follow it directly in key order.
  for (const auto& [key, folder] : list.folders()) {
    while (!open.empty() && !folder->path.starts_with(open.back()->path)) {
      order.push_back(open.back());
      open.pop_back();
    }
    open.push_back(folder.get());
  }
  order.insert(order.end(), open.rbegin(), open.rend());
  return order;
}

// The moves of RenameAll: each folder's moves (its rename order, then its cycles through
// their temporary names), folder after folder, in a folder held open. A renamed entry
// leaves the list and its names go to the undo record; after a folder's moves its
// listing is read again and validated (unless the caller ends after renaming). A failed
// move of a cycle ends that cycle: its later moves would find their names still taken.
class ListMoves final : public MoveSource {
 public:
  ListMoves(RenameList& list, std::span<RenameFolder* const> folders, UndoRecord& record, RenameAllOptions options)
      : list_(list), folders_(folders), record_(record), options_(options) {}

  bool Next(MoveStep& step) override {
    while (next_ < folders_.size()) {
      RenameFolder& folder = *folders_[next_];
      if (!open_) {
        if (FolderMoveCount(folder) == 0) {
          ++next_;
          continue;
        }
        StartFolder(folder);
      } else if (moved_) {
        cursor_.Next(folder);
      } else {
        index_ += cursor_.SkipRestOfCycle(folder);  // moves keep their places in the plan
      }
      moved_ = true;
      if (!cursor_.AtEnd(folder)) {
        PreloadAhead(folder, index_ - folderStart_);
        step = MoveStep{&*open_, cursor_.Move(folder), index_++};
        return true;
      }
      FinishFolder();
      ++next_;
    }
    return false;
  }

  void Done(const MoveStep& step, const MoveResult& result) override {
    const RenameFolder& folder = *folders_[next_];
    const bool inCycle = cursor_.InCycle(folder);
    // After a failure the cursor stays, so Next passes over the rest of the cycle.
    moved_ = result.ok() || !inCycle;
    if (!result.ok()) return;
    RenameFile& entry = cursor_.Entry(folder);
    if (entry.isFolder && options_.refreshListings) {
      renamedFolders_.emplace_back(folder.path + std::u16string(step.move.oldName) + u'/',
                                   folder.path + std::u16string(step.move.newName) + u'/');
    }
    std::u16string_view newName = entry.newName;
    if (group_) {
      // The names are copied to the record: the entry leaves the list and the listing,
      // which keeps its names, is read again or cleared. The pairs never grow past their
      // reserve, so views of their names stay valid.
      newName = group_->pairs.emplace_back(RenamedPair{std::u16string(step.move.oldName), std::u16string(step.move.newName)})
                    .newName;
    }
    if (!cursor_.FinishesEntry(folder)) return;
    entry.matched = false;
    entry.excluded = true;  // a renamed file leaves the list
    if (options_.refreshListings) renamed_.emplace(newName, &entry);
  }

  // After the run, also when it stopped: the folder in progress is finished, and the
  // list's folders inside renamed folders take their new paths.
  void Finish() {
    if (open_) FinishFolder();
    if (!options_.refreshListings) return;
    // A name goes to a folder only after its former holder has left: following the
    // renames in the order made keeps every folder of the list where it is.
    for (const auto& [from, to] : renamedFolders_) list_.FolderRenamed(from, to);
  }

 private:
  void StartFolder(RenameFolder& folder) {
    cursor_ = {};
    moved_ = false;
    folderStart_ = index_;
    preloaded_ = 0;
    if (options_.keepUndoRecord) {
      group_ = &record_.groups.emplace_back();
      group_->folderPath = folder.path;
      group_->pairs.reserve(FolderMoveCount(folder));
    }
    // The renamed files, by their new names: a rename keeps size, times and
    // permissions, so reading the folder again need not examine them.
    renamed_.clear();
    if (options_.refreshListings) renamed_.reserve(folder.renameOrder.size());
    open_.emplace(folder.path);
  }

  // The sources of the next moves in the rename order are looked up side by side a
  // batch ahead (PreloadEntries): on a disk each rename then finds its entry cached
  // instead of reading it while it holds the folder. Batches keep the progress moving.
  void PreloadAhead(const RenameFolder& folder, std::size_t move) {
    if (move < preloaded_ || move >= folder.renameOrder.size()) return;
    constexpr std::size_t kPreloadBatch = 4096;
    const std::size_t end = std::min(folder.renameOrder.size(), move + kPreloadBatch);
    preloadNames_.clear();
    for (std::size_t i = move; i < end; ++i) preloadNames_.push_back(folder.renameOrder[i]->name);
    PreloadEntries(folder.path, preloadNames_);
    preloaded_ = end;
  }

  void FinishFolder() {
    open_.reset();
    group_ = nullptr;
    if (!options_.refreshListings) return;
    RenameFolder& folder = *folders_[next_];
    list_.ReadListing(folder, [this](std::u16string_view name, DirectoryEntry& found) {
      const auto it = renamed_.find(name);
      if (it == renamed_.end()) return false;
      const RenameFile& e = *it->second;
      // Only what was examined is carried over; the rest waits as it did.
      if (!e.examined()) return false;
      std::u16string listed = std::move(found.name);  // the entry's own went to the record
      found = e.KnownFacts();
      found.name = std::move(listed);
      return true;
    });
    list_.ValidateFolder(folder);
  }

  RenameList& list_;
  std::span<RenameFolder* const> folders_;
  UndoRecord& record_;
  RenameAllOptions options_;
  std::size_t next_ = 0;         // the folder in progress
  FolderMoveCursor cursor_;      // the move in progress in that folder
  bool moved_ = false;           // the move in progress went, or failed outside a cycle
  std::size_t index_ = 0;        // the next move's place in the plan
  std::size_t folderStart_ = 0;  // the place of the folder's first move
  std::size_t preloaded_ = 0;    // moves of the folder whose sources were preloaded
  std::vector<std::u16string_view> preloadNames_;
  std::optional<MoveFolder> open_;
  UndoGroup* group_ = nullptr;
  std::unordered_map<std::u16string_view, const RenameFile*> renamed_;
  std::vector<std::pair<std::u16string, std::u16string>> renamedFolders_;
};

// The moves of RenameSelected: each entry in the order given, its folder held open.
class SelectedMoves final : public MoveSource {
 public:
  explicit SelectedMoves(std::span<RenameFile* const> selected) : selected_(selected) {}

  bool Next(MoveStep& step) override {
    if (next_ == selected_.size()) return false;
    RenameFile& entry = *selected_[next_];
    if (entry.folder != openFolder_) {
      open_.reset();
      open_.emplace(entry.folder->path);
      openFolder_ = entry.folder;
    }
    step = MoveStep{&*open_, PlannedMove{entry.folder->path, entry.name, entry.newName}, next_++};
    return true;
  }

  void Done(const MoveStep& step, const MoveResult& result) override {
    if (!result.ok()) return;
    RenameFile& entry = *selected_[step.index];
    entry.matched = false;
    entry.excluded = true;
    entry.SetName(entry.newName);
    if (std::find(touched.begin(), touched.end(), entry.folder) == touched.end()) touched.push_back(entry.folder);
  }

  std::vector<RenameFolder*> touched;  // the folders whose listings changed

 private:
  std::span<RenameFile* const> selected_;
  std::size_t next_ = 0;
  std::optional<MoveFolder> open_;
  const RenameFolder* openFolder_ = nullptr;
};

// The moves of Undo: the record in exact reverse. After each group's moves its folder
// is read again and exactly the restored entries come back into the list.
class RecordMoves final : public MoveSource {
 public:
  RecordMoves(RenameList& list, const UndoRecord& record)
      : list_(list), record_(record), group_(record.groups.rbegin()) {}

  bool Next(MoveStep& step) override {
    while (group_ != record_.groups.rend()) {
      if (!folder_) {
        folder_ = &list_.FindOrAddFolder(group_->folderPath);
        open_.emplace(folder_->path);
        pair_ = group_->pairs.rbegin();
      }
      if (pair_ != group_->pairs.rend()) {
        step = MoveStep{&*open_, PlannedMove{folder_->path, pair_->newName, pair_->oldName}, index_++};
        ++pair_;
        return true;
      }
      FinishGroup();
      ++group_;
    }
    return false;
  }

  // After the run, also when it stopped: the group in progress is listed again.
  void Finish() {
    if (folder_) FinishGroup();
  }

 private:
  void FinishGroup() {
    open_.reset();
    list_.ReadListing(*folder_);
    for (const RenamedPair& pair : group_->pairs) {
      RenameFile* entry = list_.FindEntry(*folder_, pair.oldName);
      if (entry && entry->isFolder == record_.holdsFolders) entry->excluded = false;
    }
    folder_ = nullptr;
  }

  RenameList& list_;
  const UndoRecord& record_;
  std::vector<UndoGroup>::const_reverse_iterator group_;
  std::vector<RenamedPair>::const_reverse_iterator pair_;
  RenameFolder* folder_ = nullptr;  // of the group in progress
  std::optional<MoveFolder> open_;
  std::size_t index_ = 0;
};

void Count(const MoveCounts& counts, RenameOutcome& outcome) {
  outcome.renamed += counts.moved;
  outcome.failed += counts.failed;
  outcome.cancelled = counts.cancelled;
}

}  // namespace

std::u16string FailureQuestion(std::u16string_view fromPath, std::u16string_view errorText) {
  return FormatMessageText(ListString(5019), {std::u16string(fromPath), std::u16string(errorText)});
}

RenameOutcome RenameAll(RenameList& list, UndoRecord& record, RenameMonitor& monitor, RenameAllOptions options) {
  if (list.overallStatus() != RenameStatus::Ready) {
    return Stopped(list.overallStatus() == RenameStatus::InvalidCommand ? 5138 : 5016, list.ProblemText());
  }
  if (!list.hasRenames()) return Stopped(5017, std::u16string(ListString(5017)));
  if (!list.hasChanges()) return Stopped(5018, std::u16string(ListString(5018)));
  if (!monitor.RenamesReadOnlyUnasked() && list.hasReadOnly() && !monitor.RenameReadOnly(5077)) return Stopped(5077);

  const std::vector<RenameFolder*> folders = FoldersInMoveOrder(list);
  const MovePlan plan(folders);
  RenameOutcome outcome;
  if (!monitor.BeforeMoves(plan)) {
    outcome.refused = true;
    return outcome;
  }

  record.Clear();
  record.holdsFolders = list.holdsFolders();
  monitor.Begin(plan.size());
  ListMoves moves(list, folders, record, options);
  Count(RunMoves(moves, monitor, options.showFolder), outcome);
  moves.Finish();
  if (options.refreshListings) {
    list.RematchAll();
  } else {
    list.ClearList();
  }
  return outcome;
}

RenameOutcome RenameSelected(RenameList& list, std::span<RenameFile* const> selected, RenameMonitor& monitor) {
  RenameOutcome outcome;
  if (selected.empty()) return outcome;
  if (!monitor.RenamesReadOnlyUnasked()) {
    ExamineEntries(selected);
    const bool anyReadOnly =
        std::any_of(selected.begin(), selected.end(), [](const RenameFile* e) { return e->readOnly(); });
    if (anyReadOnly && !monitor.RenameReadOnly(5077)) return Stopped(5077);
  }

  monitor.Begin(selected.size());
  SelectedMoves moves(selected);
  Count(RunMoves(moves, monitor, false), outcome);
  for (RenameFolder* folder : moves.touched) SortListing(list, *folder);
  return outcome;
}

RenameOutcome RenameSingle(RenameList& list, RenameFile& entry, RenameMonitor& monitor) {
  if (!monitor.RenamesReadOnlyUnasked() && entry.readOnly() && !monitor.RenameReadOnly(5085)) return Stopped(5085);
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
  entry.SetName(*typed);
  RenameFile* const renamed[] = {&entry};
  list.ExcludeSelected(renamed);
  SortListing(list, *entry.folder);
  return outcome;
}

RenameOutcome Undo(RenameList& list, UndoRecord& record, RenameMonitor& monitor) {
  list.ClearList();
  list.PrepareFor(record.holdsFolders ? EntryKind::Folders : EntryKind::Files);
  std::size_t total = 0;
  for (const UndoGroup& group : record.groups) total += group.pairs.size();
  monitor.Begin(total);
  RenameOutcome outcome;
  // The exact reverse of the rename: a name was only taken after its owner had moved
  // away, so it is only given back after the taker has moved back.
  RecordMoves moves(list, record);
  Count(RunMoves(moves, monitor, true), outcome);
  moves.Finish();
  list.RematchAll();
  record.Clear();
  return outcome;
}

}  // namespace velorin
