#include "renamelist/undo_journal.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/state_paths.h"
#include "platform/utf.h"
#include "renamelist/journal_inference.h"
#include "renamelist/move_run.h"

namespace velorin {
namespace {

constexpr std::string_view kHeaderStart = "velorin undo journal ";

template <typename Number>
void AppendDecimal(std::string& out, Number value) {
  char digits[24];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end);
}

void AppendName(std::string& out, std::u16string_view name) {
  // The bytes go straight into `out`; their length is put in front of them afterwards.
  const std::size_t start = out.size();
  AppendUtf8(out, name);
  char length[24];
  const auto [end, error] = std::to_chars(length, length + sizeof length - 1, out.size() - start);
  *end = ':';
  out.insert(start, length, static_cast<std::size_t>(end + 1 - length));
}

// A whole decimal number of `text`, nothing more and nothing less.
template <typename Number>
bool WholeDecimal(std::string_view text, Number& value) {
  if (text.empty() || text[0] == '+' || (text[0] == '-' && text.size() == 1)) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The plan's records, read one at a time: a record's kind comes first, then its fields.
// Names hold any bytes, line breaks too, so the plan cannot be read by lines.
class PlanReader {
 public:
  explicit PlanReader(std::string_view bytes) : rest_(bytes) {}
  std::size_t Offset(std::string_view whole) const { return whole.size() - rest_.size(); }
  std::string_view Rest() const { return rest_; }

  // The two-byte kind of the next record ("G ", "M ", "P "), or nothing.
  std::optional<char> Kind() {
    if (rest_.size() < 2 || rest_[1] != ' ') return std::nullopt;
    const char kind = rest_[0];
    rest_.remove_prefix(2);
    return kind;
  }
  bool Literal(char c) {
    if (rest_.empty() || rest_[0] != c) return false;
    rest_.remove_prefix(1);
    return true;
  }
  bool Count(std::size_t& value) {
    const std::size_t end = rest_.find_first_not_of("0123456789");
    if (end == 0 || end == std::string_view::npos) return false;
    if (!WholeDecimal(rest_.substr(0, end), value)) return false;
    rest_.remove_prefix(end);
    return true;
  }
  bool Name(std::u16string& name) {
    std::size_t length = 0;
    if (!Count(length) || !Literal(':') || length > rest_.size()) return false;
    name = Utf8ToUtf16(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return true;
  }

 private:
  std::string_view rest_;
};

// A name a move may take or leave: one entry of its folder, never a path.
bool PlainName(std::u16string_view name) {
  return !name.empty() && name != u"." && name != u".." && name.find(u'/') == std::u16string_view::npos &&
         name.find(u'\0') == std::u16string_view::npos;
}

// A folder of the plan: a full path ending in "/". (Its path is as the front end had it;
// only the names must stay inside it.)
bool PlainFolder(std::u16string_view folder) {
  return folder.starts_with(u'/') && folder.ends_with(u'/') && folder.find(u'\0') == std::u16string_view::npos;
}

// Reads the plan; false when it is not whole.
bool ReadPlan(PlanReader& in, UndoJournal& journal) {
  for (;;) {
    const std::optional<char> kind = in.Kind();
    if (!kind) return false;
    switch (*kind) {
      case 'R': {
        // The run's own record comes first, in journals that have one.
        if (journal.version < 2 || !journal.folders.empty()) return false;
        std::size_t time = 0;
        if (!in.Name(journal.run.frontEnd) || !in.Literal(' ') || !in.Count(time) || !in.Literal(' ') ||
            !in.Name(journal.run.command) || !in.Literal('\n')) {
          return false;
        }
        journal.run.time = static_cast<FileTicks>(time);
        break;
      }
      case 'G': {
        std::u16string folder;
        if (!in.Name(folder) || !in.Literal('\n') || !PlainFolder(folder)) return false;
        journal.folders.push_back(std::move(folder));
        break;
      }
      case 'M': {
        JournalMove move;
        if (journal.folders.empty() || !in.Name(move.oldName) || !in.Literal(' ') || !in.Name(move.newName) ||
            !in.Literal('\n') || !PlainName(move.oldName) || !PlainName(move.newName)) {
          return false;
        }
        move.folder = static_cast<std::uint32_t>(journal.folders.size() - 1);
        journal.moves.push_back(std::move(move));
        break;
      }
      case 'P': {
        std::size_t count = 0;
        return in.Count(count) && in.Literal('\n') && count == journal.moves.size();
      }
      default: return false;
    }
  }
}

// Applies one appended record (a line without its line break); false when the line is
// no record of this journal.
bool ApplyRecord(std::string_view line, UndoJournal& journal) {
  if (line == "E") {
    journal.ended = true;
    return true;
  }
  if (line == "X") {
    journal.undoneAll = true;
    return true;
  }
  if (line.size() < 3 || line[1] != ' ') return false;
  const char kind = line[0];
  std::string_view fields = line.substr(2);
  std::string_view error;
  if (kind == 'F') {
    const std::size_t space = fields.find(' ');
    if (space == std::string_view::npos) return false;
    error = fields.substr(space + 1);
    fields = fields.substr(0, space);
  }
  std::size_t index = 0;
  if (!WholeDecimal(fields, index) || index >= journal.moves.size()) return false;
  JournalMove& move = journal.moves[index];
  switch (kind) {
    case 'D': move.state = JournalMoveState::Moved; return true;
    case 'U': move.undone = true; return true;
    case 'F': {
      int errorNumber = 0;
      if (!WholeDecimal(error, errorNumber)) return false;
      move.state = JournalMoveState::Failed;
      return true;
    }
    default: return false;
  }
}

// The moves back of a journal, last-first, each judged by the names on disk when it is
// reached; those that were made are handed out and recorded ("U") as they succeed.
class JournalMoves final : public MoveSource {
 public:
  // `stopOnLostRecord`: a move back whose record could not be written ends the undo.
  JournalMoves(const UndoJournal& journal, std::span<const std::size_t> back, std::optional<DurableFile>& file,
               int& journalError, bool stopOnLostRecord)
      : journal_(journal),
        back_(back),
        judge_(journal),
        file_(file),
        journalError_(journalError),
        stopOnLostRecord_(stopOnLostRecord) {}

  std::size_t gone() const { return gone_; }
  bool stopped() const { return stopOnLostRecord_ && journalError_ != 0 && next_ < back_.size(); }

  bool Next(MoveStep& step) override {
    // A move back whose record could not be written stops the undo after it when the
    // names cannot tell a later undo what is back: that one move at most.
    while (next_ < back_.size() && !(stopOnLostRecord_ && journalError_ != 0)) {
      const std::size_t i = back_[next_++];
      const JournalMove& move = journal_.moves[i];
      // Judged now, after every later move has gone back, so the names are as the move
      // left them if it was made.
      struct stat newStatus {
      }, oldStatus{};
      const bool newExists = FolderAt(move.folder).Status(move.newName, newStatus) == 0;
      const bool oldExists = FolderAt(move.folder).Status(move.oldName, oldStatus) == 0;
      // The move that freed this one's new name is asked about only while that name is
      // taken: then it may hold that move's file, back at its old name.
      const std::size_t freed = move.nameFreedBy;
      const auto there = [this](std::uint32_t f, std::u16string_view name) {
        struct stat status {};
        return FolderAt(f).Status(name, status) == 0;
      };
      const bool freedBack = newExists && freed != kNoMove && judge_.IsBack(freed, there);
      const MoveFolder& folder = FolderAt(move.folder);  // after the judge, who may open another
      const MoveBackAction action =
          JudgeMoveBack(journal_, i, newExists ? &newStatus : nullptr, oldExists ? &oldStatus : nullptr, freedBack);
      if (action == MoveBackAction::FileGone) ++gone_;
      if (action == MoveBackAction::Skip || action == MoveBackAction::FileGone) continue;
      const bool halfMade = action == MoveBackAction::RemoveNewName;
      current_ = i;
      step =
          MoveStep{&folder, PlannedMove{journal_.folders[move.folder], move.newName, move.oldName}, index_++, halfMade};
      return true;
    }
    return false;
  }

  // Undo records go out one by one: a crash loses at most the one in flight, and that
  // move is then seen to be back by its names.
  void Done(const MoveStep&, const MoveResult& result) override {
    if (!result.ok() || !file_ || journalError_ != 0) return;
    record_.assign("U ");
    AppendDecimal(record_, current_);
    record_ += '\n';
    journalError_ = file_->Append(record_);
  }

 private:
  // The moves of one folder go through that folder held open: names are looked up in
  // it, so the folder's path may be of any length.
  const MoveFolder& FolderAt(std::uint32_t folder) {
    if (!open_ || folder != openIndex_) {
      open_.reset();
      open_.emplace(journal_.folders[folder]);
      openIndex_ = folder;
    }
    return *open_;
  }

  const UndoJournal& journal_;
  std::span<const std::size_t> back_;
  MovesBackJudge judge_;
  std::optional<DurableFile>& file_;
  int& journalError_;
  bool stopOnLostRecord_;
  std::size_t gone_ = 0;
  std::size_t next_ = 0;
  std::size_t current_ = 0;  // the journal's index of the move handed out
  std::size_t index_ = 0;
  std::optional<MoveFolder> open_;
  std::uint32_t openIndex_ = 0;
  std::string record_;
};

// Finds, move by move in plan order, the earlier move whose new name each one moves
// from (a temporary name: `kNoMove` when none) and the earlier move that left the name
// each one moves to (a chain). The names are views: they must outlive the finder.
class NameMakerFinder {
 public:
  explicit NameMakerFinder(std::size_t moves) {
    takenBy_.reserve(moves);
    leftBy_.reserve(moves);
  }
  void Add(std::u16string_view folder, JournalMove& move) {
    move.nameMadeBy = Find(takenBy_, Key{folder, move.oldName});
    move.nameFreedBy = Find(leftBy_, Key{folder, move.newName});
    takenBy_.insert_or_assign(Key{folder, move.newName}, next_);
    leftBy_.insert_or_assign(Key{folder, move.oldName}, next_);
    ++next_;
  }

 private:
  struct Key {
    std::u16string_view folder;
    std::u16string_view name;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      const std::hash<std::u16string_view> hash;
      return hash(key.folder) * 31 + hash(key.name);
    }
  };
  using Table = std::unordered_map<Key, std::size_t, KeyHash>;
  static std::size_t Find(const Table& table, const Key& key) {
    const auto found = table.find(key);
    return found == table.end() ? kNoMove : found->second;
  }
  Table takenBy_;
  Table leftBy_;
  std::size_t next_ = 0;
};

}  // namespace

// Hashes of the paths stand for the names, in one sorted array instead of a table of the names
// (8 bytes a move): two names of one hash only cost a sync more, never one less. Reading
// a journal finds the makers by their names exactly. Each move is one number: the top
// bits of its new name's hash, then its place in the plan in as few bits as the plan
// needs, so a million moves keep 44 bits of hash.
std::vector<bool> MovesWhoseNameIsLeftAgain(const MovePlan& plan) {
  const auto pathHash = [](std::u16string_view folder, std::u16string_view name) -> std::uint64_t {
    const std::hash<std::u16string_view> hash;
    return (static_cast<std::uint64_t>(hash(folder)) * 0x9E3779B97F4A7C15ULL) ^ hash(name);
  };
  const int placeBits = std::max(1, static_cast<int>(std::bit_width(plan.size())));
  const std::uint64_t placeMask = (std::uint64_t{1} << placeBits) - 1;
  const auto hashPart = [&](std::uint64_t hash) { return hash >> placeBits << placeBits; };
  std::vector<std::uint64_t> made;  // the new name's hash part | the move
  made.reserve(plan.size());
  std::uint64_t index = 0;
  for (const PlannedMove move : plan) made.push_back(hashPart(pathHash(move.folderPath, move.newName)) | index++);
  std::sort(made.begin(), made.end());
  std::vector<bool> syncAfter(plan.size());
  index = 0;
  for (const PlannedMove move : plan) {
    const std::uint64_t left = hashPart(pathHash(move.folderPath, move.oldName));
    for (auto maker = std::lower_bound(made.begin(), made.end(), left);
         maker != made.end() && hashPart(*maker) == left && (*maker & placeMask) < index; ++maker) {
      syncAfter[*maker & placeMask] = true;
    }
    ++index;
  }
  return syncAfter;
}

namespace {

// Encodes a plan into `out` a piece at a time: `flush` is handed `out` (and empties it)
// whenever it passes `chunkBytes`, and once more at the end. Returns 0 or the first
// error of `flush`, after which nothing more is encoded.
template <typename Flush>
int EncodePlan(const MovePlan& plan, const RunInfo& run, std::string& out, std::size_t chunkBytes, Flush flush) {
  out += kHeaderStart;
  AppendDecimal(out, kUndoJournalVersion);
  out += '\n';
  out.reserve(std::min(chunkBytes, plan.size() * 48) + 1024);  // room for most names without growing again
  out += "R ";
  AppendName(out, run.frontEnd);
  out += ' ';
  AppendDecimal(out, static_cast<std::uint64_t>(std::max<FileTicks>(run.time, 0)));
  out += ' ';
  AppendName(out, run.command);
  out += '\n';
  std::u16string_view folder;
  bool first = true;
  for (const PlannedMove move : plan) {
    if (first || move.folderPath != folder) {
      folder = move.folderPath;
      first = false;
      out += "G ";
      AppendName(out, folder);
      out += '\n';
    }
    out += "M ";
    AppendName(out, move.oldName);
    out += ' ';
    AppendName(out, move.newName);
    out += '\n';
    if (out.size() >= chunkBytes) {
      if (const int error = flush(out)) return error;
    }
  }
  out += "P ";
  AppendDecimal(out, plan.size());
  out += '\n';
  return flush(out);
}

}  // namespace

std::string EncodeJournalPlan(const MovePlan& plan, const RunInfo& run) {
  std::string whole;
  EncodePlan(plan, run, whole, SIZE_MAX, [](std::string&) { return 0; });
  return whole;
}

std::optional<int> JournalVersionOf(std::string_view bytes) {
  const std::size_t headerEnd = bytes.find('\n');
  int version = 0;
  if (headerEnd == std::string_view::npos || !bytes.starts_with(kHeaderStart) ||
      !WholeDecimal(bytes.substr(kHeaderStart.size(), headerEnd - kHeaderStart.size()), version)) {
    return std::nullopt;
  }
  return version;
}

std::optional<UndoJournal> ParseUndoJournal(std::string_view bytes) {
  UndoJournal journal;
  const std::optional<int> version = JournalVersionOf(bytes);
  if (!version || *version < 1 || *version > kUndoJournalVersion) return std::nullopt;
  journal.version = *version;
  const std::size_t headerEnd = bytes.find('\n');
  PlanReader plan(bytes.substr(headerEnd + 1));
  if (!ReadPlan(plan, journal)) return std::nullopt;
  NameMakerFinder makers(journal.moves.size());
  for (JournalMove& move : journal.moves) makers.Add(journal.folders[move.folder], move);

  // Appended records, one line each: each line is read whole, then looked at. The first
  // line cut short or not understood ends them.
  std::size_t at = bytes.size() - plan.Rest().size();
  journal.wholeBytes = at;
  for (;;) {
    const std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) break;  // the last record, cut short
    const std::string_view line = bytes.substr(at, end - at);
    if (!ApplyRecord(line, journal)) {
      // Zeros are what a power loss leaves of appended bytes that never reached the
      // disk: the records end there. Anything else is damage.
      journal.damaged = line.find('\0') == std::string_view::npos;
      break;
    }
    at = end + 1;
    journal.wholeBytes = at;
  }
  return journal;
}

std::string UndoJournalPath() {
  const std::string folder = StateFolderPath();
  return folder.empty() ? std::string() : folder + "/last-rename.journal";
}

std::optional<UndoJournalWriter> UndoJournalWriter::Start(const std::string& path, const MovePlan& plan, int& error,
                                                          std::size_t batchBytes, const RunInfo& run) {
  // The plan goes to the file in pieces, so it is never held whole in memory.
  std::optional<DurableFile> file = DurableFile::Replace(
      path,
      [&plan, &run](DurableFile& draft) {
        std::string piece;
        return EncodePlan(plan, run, piece, kBatchBytes, [&draft](std::string& bytes) {
          const int failed = draft.Append(bytes);
          bytes.clear();
          return failed;
        });
      },
      error);
  if (!file) return std::nullopt;
  return UndoJournalWriter(std::move(*file), batchBytes, MovesWhoseNameIsLeftAgain(plan));
}

UndoJournalWriter::~UndoJournalWriter() {
  if (file_) Flush();
}

void UndoJournalWriter::Record(std::size_t index, const MoveResult& result) {
  if (error_ != 0) return;  // the run stops; what follows is judged by the names
  if (result.ok()) {
    pending_ += "D ";
    AppendDecimal(pending_, index);
  } else {
    pending_ += "F ";
    AppendDecimal(pending_, index);
    pending_ += ' ';
    AppendDecimal(pending_, result.error);
  }
  pending_ += '\n';
  // A failure's record too reaches the disk before the run goes on (with --keep-going):
  // the moves without a record are then the first ones after the last record, and
  // undo can judge how far the run got.
  if (!result.ok() || (index < syncAfter_.size() && syncAfter_[index])) {
    Flush();
    if (error_ == 0) error_ = file_->Sync();
  } else if (pending_.size() >= batchBytes_) {
    Flush();
  }
}

void UndoJournalWriter::Flush() {
  if (pending_.empty() || error_ != 0) return;
  error_ = file_->Append(pending_);
  pending_.clear();
}

int UndoJournalWriter::Finish() {
  Flush();
  // The end record says that every move without a record was never attempted: it may
  // only follow records that are all on the disk.
  if (error_ == 0) error_ = file_->Sync();
  if (error_ == 0) error_ = file_->Append("E\n");
  if (error_ == 0) error_ = file_->Sync();
  file_.reset();
  return error_;
}

bool MayNeedMoveBack(const JournalMove& move, bool ended) {
  if (move.state == JournalMoveState::Failed || move.undone) return false;
  return move.state == JournalMoveState::Moved || !ended;  // without a record and no end: perhaps made
}

MoveBackAction JudgeMoveBack(const UndoJournal& journal, std::size_t index, const struct stat* atNewName,
                             const struct stat* atOldName, bool freedNameBack) {
  const JournalMove& move = journal.moves[index];
  if (!MayNeedMoveBack(move, journal.ended) || move.state != JournalMoveState::Moved) return MoveBackAction::Skip;
  // The new name holds the file that left it, back again: this one went back before it
  // (its old name holds it), or its file is gone; moving would put a name on another file.
  if (atNewName && freedNameBack) return atOldName ? MoveBackAction::Skip : MoveBackAction::FileGone;
  // A move by hard link cut short before its unlink: one file, two names; the new name
  // was taken by the run, so dropping it loses nothing.
  if (atNewName && atOldName && atNewName->st_dev == atOldName->st_dev && atNewName->st_ino == atOldName->st_ino &&
      S_ISREG(atNewName->st_mode) && atNewName->st_nlink > 1) {
    return MoveBackAction::RemoveNewName;
  }
  return atOldName && !atNewName ? MoveBackAction::Skip : MoveBackAction::MoveBack;  // else back already
}

JournalUndoResult UndoFromJournal(const std::string& path, RenameMonitor& monitor) {
  JournalUndoResult result;
  int error = 0;
  const std::optional<std::string> bytes = ReadOwnRegularFile(path, kMaxJournalBytes, error);
  if (!bytes) {
    if (error != ENOENT) {
      result.status = JournalUndoStatus::Unreadable;
      result.error = error;
    }
    return result;
  }
  std::optional<UndoJournal> journal = ParseUndoJournal(*bytes);
  if (!journal || journal->damaged) {
    result.status = JournalUndoStatus::Unreadable;
    return result;
  }

  // Undo records what it does as it goes. Without a journal it can write, a later undo
  // must tell by the names what is back: it can, unless the run went through temporary
  // names; then undo moves nothing. Its records follow the last whole record: a record
  // left half-written by a failed write is cut off first.
  const bool namesTell = !UsesTemporaryNames(*journal);
  const auto unwritable = [&result](int failure) {
    result.status = JournalUndoStatus::Unwritable;
    result.journalError = failure;
    return result;
  };
  std::optional<DurableFile> file = DurableFile::OpenForAppend(path, error);
  if (!file) {
    if (!namesTell) return unwritable(error);
    result.journalError = error;
  }
  if (file && journal->wholeBytes < bytes->size()) {
    if (const int failure = file->Truncate(journal->wholeBytes)) {
      if (!namesTell) return unwritable(failure);
      result.journalError = failure;
      file.reset();
    }
  }
  const UnrecordedMoves inferred = InferUnrecordedMoves(*journal);
  for (const std::size_t i : inferred.unsure) {
    const JournalMove& move = journal->moves[i];
    result.unsure.push_back({journal->folders[move.folder], move.oldName, move.newName});
  }
  if (const std::string records = ApplyInference(*journal, inferred); !records.empty() && file) {
    int failure = file->Append(records);
    if (failure == 0) failure = file->Sync();
    if (failure != 0) {
      if (!namesTell) {
        result.unsure.clear();
        return unwritable(failure);
      }
      result.journalError = failure;
    }
  }

  // The moves to replay, last-first: each name was taken only after its owner had left,
  // so it is given back only after the taker has moved back.
  std::vector<std::size_t> back;
  for (std::size_t i = journal->moves.size(); i-- > 0;) {
    if (MayNeedMoveBack(journal->moves[i], journal->ended)) back.push_back(i);
  }
  monitor.Begin(back.size());
  JournalMoves moves(*journal, back, file, result.journalError, !namesTell);
  const MoveCounts counts = RunMoves(moves, monitor, true);
  result.moves.renamed = counts.moved;
  result.moves.failed = counts.failed + moves.gone();
  result.moves.cancelled = counts.cancelled;
  result.stoppedForRecord = moves.stopped();
  result.status = result.moves.renamed + result.moves.failed == 0 && !counts.cancelled
                      ? JournalUndoStatus::NothingToUndo
                      : JournalUndoStatus::Undone;
  if (file && result.journalError == 0) {
    // Every move that had been made is back: the run is undone. The journal stays, as
    // the record of a run the history shows.
    if (result.moves.failed == 0 && !counts.cancelled && !journal->undoneAll) {
      result.journalError = file->Append("X\n");
    }
    if (result.journalError == 0) result.journalError = file->Sync();
  }
  // With nothing moved, a journal that could not be written changed nothing: there was
  // nothing to undo.
  if (result.status == JournalUndoStatus::NothingToUndo) result.journalError = 0;
  return result;
}

}  // namespace velorin
