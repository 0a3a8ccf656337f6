#include "renamelist/undo_journal.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/state_paths.h"
#include "platform/utf.h"

namespace velorin {
namespace {

constexpr std::string_view kHeader = "velorin undo journal 1\n";
constexpr std::size_t kFlushBytes = std::size_t{64} * 1024;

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

// Reads records from the journal's bytes; every read fails once the text is cut short.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}
  bool AtEnd() const { return rest_.empty(); }
  bool Literal(std::string_view text) {
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }
  template <typename Number>
  bool Decimal(Number& value) {
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc() || end == rest_.data()) return false;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return true;
  }
  bool Name(std::u16string& name) {
    std::size_t length = 0;
    if (!Decimal(length) || !Literal(":") || length > rest_.size()) return false;
    name = Utf8ToUtf16(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return true;
  }

 private:
  std::string_view rest_;
};

bool Exists(const std::u16string& path) {
  struct stat status {};
  return ActiveFileSystemCalls().LinkStatus(AT_FDCWD, Utf16ToUtf8(path).c_str(), &status) == 0;
}

}  // namespace

std::string EncodeJournalPlan(std::span<const PlannedMove> plan) {
  std::string out(kHeader);
  out.reserve(plan.size() * 48);  // room for most names without growing again
  std::u16string_view folder;
  bool first = true;
  for (const PlannedMove& move : plan) {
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
  }
  out += "P " + std::to_string(plan.size()) + "\n";
  return out;
}

std::optional<UndoJournal> ParseUndoJournal(std::string_view bytes) {
  Reader in(bytes);
  if (!in.Literal(kHeader)) return std::nullopt;
  UndoJournal journal;
  for (;;) {
    if (in.Literal("G ")) {
      std::u16string folder;
      if (!in.Name(folder) || !in.Literal("\n")) return std::nullopt;
      journal.folders.push_back(std::move(folder));
    } else if (in.Literal("M ")) {
      JournalMove move;
      if (journal.folders.empty() || !in.Name(move.oldName) || !in.Literal(" ") || !in.Name(move.newName) ||
          !in.Literal("\n")) {
        return std::nullopt;
      }
      move.folder = static_cast<std::uint32_t>(journal.folders.size() - 1);
      journal.moves.push_back(std::move(move));
    } else if (in.Literal("P ")) {
      std::size_t count = 0;
      if (!in.Decimal(count) || !in.Literal("\n") || count != journal.moves.size()) return std::nullopt;
      break;
    } else {
      return std::nullopt;
    }
  }
  // Records of attempted moves; a record cut short ends them.
  while (!in.AtEnd()) {
    std::size_t index = 0;
    if (in.Literal("E\n")) {
      journal.ended = true;
    } else if (in.Literal("D ") && in.Decimal(index) && in.Literal("\n") && index < journal.moves.size()) {
      journal.moves[index].state = JournalMoveState::Moved;
    } else if (in.Literal("U ") && in.Decimal(index) && in.Literal("\n") && index < journal.moves.size()) {
      journal.moves[index].undone = true;
    } else if (int error = 0; in.Literal("F ") && in.Decimal(index) && in.Literal(" ") && in.Decimal(error) &&
                              in.Literal("\n") && index < journal.moves.size()) {
      journal.moves[index].state = JournalMoveState::Failed;
    } else {
      break;
    }
  }
  return journal;
}

std::string UndoJournalPath() { return StateFolderPath() + "/last-rename.journal"; }

std::optional<UndoJournalWriter> UndoJournalWriter::Start(const std::string& path, std::span<const PlannedMove> plan,
                                                          int& error) {
  std::optional<DurableFile> file = DurableFile::Replace(path, EncodeJournalPlan(plan), error);
  if (!file) return std::nullopt;
  return UndoJournalWriter(std::move(*file));
}

UndoJournalWriter::~UndoJournalWriter() {
  if (file_) Flush();
}

void UndoJournalWriter::Record(std::size_t index, const MoveResult& result) {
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
  if (pending_.size() >= kFlushBytes) Flush();
}

void UndoJournalWriter::Flush() {
  if (pending_.empty()) return;
  // A write that fails loses only records that undo can do without.
  file_->Append(pending_);
  pending_.clear();
}

int UndoJournalWriter::Finish() {
  pending_ += "E\n";
  const int error = file_->Append(pending_);
  pending_.clear();
  const int synced = file_->Sync();
  return error ? error : synced;
}

JournalUndoResult UndoFromJournal(const std::string& path, RenameMonitor& monitor) {
  JournalUndoResult result;
  int error = 0;
  const std::optional<std::string> bytes = ReadWholeFile(path, error);
  if (!bytes) {
    if (error != ENOENT) {
      result.status = JournalUndoStatus::Unreadable;
      result.error = error;
    }
    return result;
  }
  const std::optional<UndoJournal> journal = ParseUndoJournal(*bytes);
  if (!journal) {
    result.status = JournalUndoStatus::Unreadable;
    return result;
  }

  // The moves to replay, last-first: each name was taken only after its owner had left,
  // so it is given back only after the taker has moved back.
  struct Back {
    std::size_t move;
    std::u16string from;  // the new name's path
    std::u16string to;    // the old name's path
  };
  std::vector<Back> back;
  for (std::size_t i = journal->moves.size(); i-- > 0;) {
    const JournalMove& move = journal->moves[i];
    if (move.state == JournalMoveState::Failed || move.undone) continue;
    if (move.state == JournalMoveState::Unknown && journal->ended) continue;  // never attempted
    const std::u16string& folder = journal->folders[move.folder];
    back.push_back({i, folder + move.newName, folder + move.oldName});
  }

  // Undo records go out one by one: a crash loses at most the one in flight, and that
  // move is then seen to be back by its names.
  std::optional<DurableFile> file = DurableFile::OpenForAppend(path, error);
  monitor.Begin(back.size());
  RenameRun run{monitor, false};
  std::size_t index = 0;
  for (const Back& item : back) {
    const JournalMove& move = journal->moves[item.move];
    // Judged now, after every later move has gone back, so the names are as the move
    // left them if it was made.
    const bool newExists = Exists(item.from);
    const bool oldExists = Exists(item.to);
    if (move.state == JournalMoveState::Unknown && !(newExists && !oldExists)) continue;  // not made
    if (move.state == JournalMoveState::Moved && oldExists && !newExists) continue;        // already back
    const std::u16string& folder = journal->folders[move.folder];
    monitor.SetText(move.oldName + u" - " + folder);
    monitor.Step();
    if (monitor.Cancelled()) run.cancelled = true;
    if (run.cancelled) break;
    const MoveResult moved = MoveNoReplace(item.from, item.to);
    monitor.AfterMove(index++, PlannedMove{folder, move.newName, move.oldName}, moved);
    if (moved.ok()) {
      ++result.moves.renamed;
      if (file) file->Append("U " + std::to_string(item.move) + "\n");
    } else {
      ++result.moves.failed;
      if (!monitor.ContinueAfterFailure(item.from, moved.errorText)) run.cancelled = true;
    }
  }
  result.moves.cancelled = run.cancelled;
  result.status = result.moves.renamed + result.moves.failed == 0 && !run.cancelled ? JournalUndoStatus::NothingToUndo
                                                                                     : JournalUndoStatus::Undone;
  if (result.moves.failed == 0 && !run.cancelled) {
    RemoveDurably(path);
  } else if (file) {
    file->Sync();
  }
  return result;
}

}  // namespace velorin
