#include "renamelist/run_history.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <functional>

#include "platform/directory.h"
#include "platform/file_time.h"
#include "platform/file_move.h"
#include "platform/folder_rules.h"
#include "platform/state_paths.h"
#include "platform/system_error_text.h"
#include "platform/utf.h"
#include "renamelist/journal_inference.h"

namespace velorin {
namespace {

constexpr std::u16string_view kOldJournalName = u"last-rename.journal";
constexpr std::u16string_view kEntrySuffix = u".journal";
// Only the command line kept a journal before the history.
constexpr std::u16string_view kOldFrontEnd = kCommandLineFrontEnd;

// Whether a file name has the form of a history entry ("12.journal"); a journal being
// written is "12.journal.XXXXXX".
bool EntryName(std::u16string_view name) {
  if (!name.ends_with(kEntrySuffix)) return false;
  const std::u16string_view digits = name.substr(0, name.size() - kEntrySuffix.size());
  return !digits.empty() && digits[0] != u'0' &&
         std::all_of(digits.begin(), digits.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// The run number of a history file name, or nothing for any other file and for a
// number out of range.
std::optional<std::uint64_t> IdOfName(std::u16string_view name) {
  if (!EntryName(name)) return std::nullopt;
  const std::string digits = Utf16ToUtf8(name.substr(0, name.size() - kEntrySuffix.size()));
  std::uint64_t id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (error != std::errc() || end != digits.data() + digits.size() || id > kMaxRunId) return std::nullopt;
  return id;
}

// The names a run's moves still hold or left, and the folders around them, as hashes of
// their paths: enough to tell whether two runs touched the same names, in a few bytes a
// move. (Two different paths sharing a hash would only make undo ask for one run more.)
struct Footprint {
  std::vector<std::size_t> touched;  // folder + old name, folder + new name
  std::vector<std::size_t> around;   // every folder above those names
};

std::size_t HashOf(std::u16string_view path) { return std::hash<std::u16string_view>{}(path); }

void SortUnique(std::vector<std::size_t>& hashes) {
  std::sort(hashes.begin(), hashes.end());
  hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
}

// Whether two sorted lists share a value.
bool Meet(const std::vector<std::size_t>& a, const std::vector<std::size_t>& b) {
  auto i = a.begin();
  auto j = b.begin();
  while (i != a.end() && j != b.end()) {
    if (*i < *j) {
      ++i;
    } else if (*j < *i) {
      ++j;
    } else {
      return true;
    }
  }
  return false;
}

// A folder as the file system knows it: its device and inode when it is there, so that
// a run through a symbolic link or a bind mount and a run through the real path touch
// the same names; its path as recorded when it is gone.
std::u16string FolderKey(std::u16string_view folder) {
  const std::optional<FolderIdentity> id = IdentityOfFolder(folder);
  if (!id) return std::u16string(folder);
  return u"\x01" + Utf8ToUtf16(std::to_string(id->device) + ":" + std::to_string(id->inode)) + u"/";
}

Footprint FootprintOf(const UndoJournal& journal) {
  Footprint footprint;
  std::vector<std::uint8_t> folderUsed(journal.folders.size());
  std::vector<std::u16string> keys(journal.folders.size());
  std::u16string path;
  for (const JournalMove& move : journal.moves) {
    if (journal.undoneAll || !MayNeedMoveBack(move, journal.ended)) continue;
    std::u16string& folder = keys[move.folder];
    if (!folderUsed[move.folder]) folder = FolderKey(journal.folders[move.folder]);
    folderUsed[move.folder] = 1;
    path.assign(folder).append(move.oldName);
    footprint.touched.push_back(HashOf(path));
    path.assign(folder).append(move.newName);
    footprint.touched.push_back(HashOf(path));
  }
  for (std::size_t f = 0; f < journal.folders.size(); ++f) {
    if (!folderUsed[f]) continue;
    const std::u16string folder = RealFolderPath(journal.folders[f]).value_or(journal.folders[f]);
    // "/a/b/" is around "/a" and "/a/b": each as a name in the folder above it, as a
    // run that renamed that folder touched it.
    for (std::size_t slash = folder.find(u'/', 1); slash != std::u16string::npos;
         slash = folder.find(u'/', slash + 1)) {
      const std::size_t above = folder.rfind(u'/', slash - 1);
      path.assign(FolderKey(std::u16string_view(folder).substr(0, above + 1)))
          .append(std::u16string_view(folder).substr(above + 1, slash - above - 1));
      footprint.around.push_back(HashOf(path));
    }
  }
  SortUnique(footprint.touched);
  SortUnique(footprint.around);
  return footprint;
}

// Whether two runs' folders meet: one is the other or inside it. Folders not known
// (empty) meet every folder.
bool SharesAFolder(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b) {
  if (a.empty()) return true;
  for (const std::u16string& x : a) {
    for (const std::u16string& y : b) {
      if (x.starts_with(y) || y.starts_with(x)) return true;  // each ends in "/"
    }
  }
  return false;
}

RunState StateOf(const UndoJournal& journal) {
  if (journal.undoneAll) return RunState::Undone;
  bool anyUndone = false, whole = journal.ended;
  for (const JournalMove& move : journal.moves) {
    anyUndone |= move.undone;
    whole &= move.state == JournalMoveState::Moved;
  }
  if (anyUndone) return RunState::PartlyUndone;
  return whole ? RunState::Done : RunState::PartlyDone;
}

// One entry read from its journal; `modified` stands for the time of a journal that
// does not record it. The moves without a record are judged by the names on disk as
// undo would judge them.
HistoryEntry ReadEntry(std::uint64_t id, std::string path, FileTicks modified, Footprint& footprint) {
  HistoryEntry entry;
  entry.id = id;
  entry.path = std::move(path);
  entry.state = RunState::Unreadable;
  const std::optional<std::string> bytes = ReadOwnRegularFile(entry.path, kMaxJournalBytes, entry.readError);
  if (!bytes) return entry;
  std::optional<UndoJournal> journal = ParseUndoJournal(*bytes);
  if (!journal) {
    const std::optional<int> version = JournalVersionOf(*bytes);
    if (version && *version > kUndoJournalVersion) entry.newerVersion = *version;
    return entry;
  }
  if (journal->damaged) {
    entry.folders = std::move(journal->folders);  // what it may have touched
    return entry;
  }
  ApplyInference(*journal, InferUnrecordedMoves(*journal));
  entry.run = std::move(journal->run);
  if (entry.run.frontEnd.empty()) entry.run.frontEnd = kOldFrontEnd;
  if (entry.run.time == 0) entry.run.time = modified;
  entry.state = StateOf(*journal);
  for (const JournalMove& move : journal->moves) {
    entry.moves += move.state == JournalMoveState::Moved;
    entry.hasMovesToUndo |= !journal->undoneAll && MayNeedMoveBack(move, journal->ended);
  }
  footprint = FootprintOf(*journal);
  entry.folders = std::move(journal->folders);
  return entry;
}

}  // namespace

RunHistory::RunHistory(std::string stateFolder)
    : stateFolder_(std::move(stateFolder)), folder_(stateFolder_.empty() ? std::string() : stateFolder_ + "/history") {}

RunHistory RunHistory::OfUser() { return RunHistory(StateFolderPath()); }

std::string RunHistory::EntryPath(std::uint64_t id) const { return folder_ + "/" + std::to_string(id) + ".journal"; }

std::string RunHistory::OldJournalPath() const { return stateFolder_ + "/" + Utf16ToUtf8(kOldJournalName); }

std::vector<std::uint64_t> RunHistory::EntryIds(std::vector<std::string>* skipped) const {
  std::vector<std::uint64_t> ids;
  for (const DirectoryEntry& file : ReadDirectory(Utf8ToUtf16(folder_)).entries) {
    if (const std::optional<std::uint64_t> id = IdOfName(file.name); id && !file.isDirectory) {
      ids.push_back(*id);
    } else if (skipped && EntryName(file.name)) {
      skipped->push_back(folder_ + "/" + Utf16ToUtf8(file.name) + ": the run number is out of range");
    }
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<HistoryEntry> RunHistory::Read(std::vector<std::string>* skipped) const {
  std::vector<HistoryEntry> entries;
  if (stateFolder_.empty()) return entries;
  std::vector<Footprint> footprints;
  const auto add = [&](std::uint64_t id, std::string path, FileTicks modified) {
    Footprint footprint;
    HistoryEntry entry = ReadEntry(id, std::move(path), modified, footprint);
    if (entry.readError == kNotRegularFileError || entry.readError == kNotOwnFileError) {
      if (skipped) skipped->push_back(entry.path + ": " + SystemErrorUtf8(entry.readError));
      return;
    }
    entries.push_back(std::move(entry));
    footprints.push_back(std::move(footprint));
  };
  // Newest first: the old journal, not yet adopted, would be adopted as the next number.
  std::vector<std::uint64_t> ids = EntryIds(skipped);
  const std::uint64_t next = ids.empty() ? 1 : ids.back() + 1;
  for (const DirectoryEntry& file : ReadDirectory(Utf8ToUtf16(stateFolder_)).entries) {
    if (file.name == kOldJournalName && !file.isDirectory) add(next, OldJournalPath(), file.modified);
  }
  const DirectoryListing listing = ReadDirectory(Utf8ToUtf16(folder_));
  for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
    FileTicks modified = 0;
    for (const DirectoryEntry& file : listing.entries) {
      if (IdOfName(file.name) == *id) modified = file.modified;
    }
    add(*id, EntryPath(*id), modified);
  }

  // A run is blocked by every newer run still in effect that moved one of its names, a
  // folder around them, or a name inside a folder it moved; and by a newer run whose
  // journal cannot be trusted, which may have done any of these: in a folder it shares
  // with this run (one inside the other), or anywhere when its folders are not known.
  for (std::size_t older = 0; older < entries.size(); ++older) {
    HistoryEntry& entry = entries[older];
    if (!entry.hasMovesToUndo) continue;
    for (std::size_t newer = older; newer-- > 0;) {
      const HistoryEntry& later = entries[newer];
      const Footprint& a = footprints[older];
      const Footprint& b = footprints[newer];
      const bool unknown = later.state == RunState::Unreadable && SharesAFolder(later.folders, entry.folders);
      if (unknown || Meet(a.touched, b.touched) || Meet(a.touched, b.around) || Meet(b.touched, a.around)) {
        entry.blockedBy.push_back(later.id);
      }
    }
    std::sort(entry.blockedBy.begin(), entry.blockedBy.end());
  }
  return entries;
}

HistoryStamp RunHistory::Stamp() const {
  HistoryStamp stamp;
  if (stateFolder_.empty()) return stamp;
  const auto add = [&stamp](const DirectoryEntry& file) { stamp.push_back({file.name, file.size, file.modified}); };
  for (const DirectoryEntry& file : ReadDirectory(Utf8ToUtf16(stateFolder_)).entries) {
    if (file.name == kOldJournalName && !file.isDirectory) add(file);
  }
  for (const DirectoryEntry& file : ReadDirectory(Utf8ToUtf16(folder_)).entries) {
    if (IdOfName(file.name) && !file.isDirectory) add(file);
  }
  std::sort(stamp.begin(), stamp.end(), [](const JournalStamp& a, const JournalStamp& b) { return a.name < b.name; });
  return stamp;
}

int RunHistory::AdoptOldJournal() const {
  if (stateFolder_.empty()) return 0;
  const std::u16string old = Utf8ToUtf16(OldJournalPath());
  struct stat status {};
  if (MoveFolder(Utf8ToUtf16(stateFolder_)).Status(kOldJournalName, status) != 0) return 0;
  if (const int error = MakeFoldersDurably(folder_)) return error;
  const std::vector<std::uint64_t> ids = EntryIds();
  const std::uint64_t id = ids.empty() ? 1 : ids.back() + 1;
  return MoveNoReplace(old, Utf8ToUtf16(EntryPath(id))).error;
}

std::optional<StartedRun> RunHistory::StartRun(const RunInfo& run, const MovePlan& plan, int& error,
                                               std::string& path) const {
  if (stateFolder_.empty()) {
    error = ENOENT;  // no home folder is known: nowhere to keep the journal
    path.clear();
    return std::nullopt;
  }
  if ((error = AdoptOldJournal()) != 0) {
    path = OldJournalPath();
    return std::nullopt;
  }
  std::vector<std::uint64_t> ids = EntryIds();
  const std::uint64_t id = ids.empty() ? 1 : ids.back() + 1;
  path = EntryPath(id);
  std::optional<UndoJournalWriter> journal =
      UndoJournalWriter::Start(path, plan, error, UndoJournalWriter::kBatchBytes, run);
  if (!journal) return std::nullopt;
  // The new entry is in place: the oldest go. One that cannot be removed now goes with
  // the next run.
  ids.push_back(id);
  for (std::size_t drop = 0; drop + kHistoryRuns < ids.size(); ++drop) RemoveDurably(EntryPath(ids[drop]));
  return StartedRun{id, path, std::move(*journal)};
}

UndoChoice ChooseRunToUndo(const std::vector<HistoryEntry>& history, std::optional<std::uint64_t> id) {
  if (id) {
    const auto found =
        std::find_if(history.begin(), history.end(), [&](const HistoryEntry& entry) { return entry.id == *id; });
    if (found == history.end()) return {nullptr, UndoRefusal::NoSuchRun};
    const HistoryEntry& entry = *found;
    if (entry.state == RunState::Undone) return {&entry, UndoRefusal::AlreadyUndone};
    if (entry.state == RunState::Unreadable) return {&entry, UndoRefusal::Unreadable};
    if (!entry.blockedBy.empty()) return {&entry, UndoRefusal::Blocked};
    if (!entry.hasMovesToUndo) return {&entry, UndoRefusal::NothingToUndo};
    return {&entry, UndoRefusal::None};
  }
  for (const HistoryEntry& entry : history) {
    if (entry.state == RunState::Unreadable) return {&entry, UndoRefusal::Unreadable};
    if (entry.state == RunState::Undone || !entry.hasMovesToUndo) continue;
    return {&entry, entry.blockedBy.empty() ? UndoRefusal::None : UndoRefusal::Blocked};
  }
  return {nullptr, UndoRefusal::NothingToUndo};
}

ShownRunState ShownStateOf(const HistoryEntry& entry) {
  if (entry.state != RunState::Undone && !entry.blockedBy.empty()) return ShownRunState::Blocked;
  switch (entry.state) {
    case RunState::Done: return ShownRunState::Done;
    case RunState::PartlyDone: return ShownRunState::PartlyDone;
    case RunState::Undone: return ShownRunState::Undone;
    case RunState::PartlyUndone: return ShownRunState::PartlyUndone;
    case RunState::Unreadable: break;
  }
  if (entry.readError != 0) return ShownRunState::ReadFailed;
  return entry.newerVersion != 0 ? ShownRunState::LaterVersion : ShownRunState::Damaged;
}

std::string RunLocalTimeText(FileTicks time) {
  if (time <= 0) return {};
  const std::optional<LocalTime> local = ToLocalTime(time);
  if (!local) return {};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local->year, local->month, local->day, local->hour,
                local->minute, local->second);
  return text;
}

}  // namespace velorin
