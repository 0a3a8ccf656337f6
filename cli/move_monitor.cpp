#include "cli/move_monitor.h"

#include <ostream>

#include "cli/name_text.h"
#include "platform/system_error_text.h"
#include "platform/utf.h"

namespace velorin::cli {

MoveMonitor::MoveMonitor(std::ostream& out, std::ostream& err, bool json, bool keepGoing, const RunHistory* history,
                         RunInfo run, bool progressBar)
    : out_(out),
      err_(err),
      json_(json),
      keepGoing_(keepGoing),
      history_(history),
      run_(std::move(run)),
      progress_(progressBar) {}

bool MoveMonitor::RenameReadOnly(int) { return true; }

bool MoveMonitor::ContinueAfterFailure(std::u16string_view, std::u16string_view) { return keepGoing_; }

bool MoveMonitor::BeforeMoves(const MovePlan& plan) {
  if (!history_) return true;
  int error = 0;
  if (std::optional<StartedRun> started = history_->StartRun(run_, plan, error, journalPath_)) {
    journal_ = std::move(started->journal);
  }
  if (!journal_) {
    err_ << "velorin-cli: cannot write the undo journal " << journalPath_ << ": " << SystemErrorUtf8(error)
         << "; nothing was renamed\n";
    return false;
  }
  return true;
}

void MoveMonitor::AfterMove(std::size_t index, const PlannedMove& move, const MoveResult& result) {
  if (journal_) journal_->Record(index, result);
  // Most moves are in the folder of the move before: its bytes are converted once.
  if (move.folderPath != folderText_) {
    folderText_.assign(move.folderPath);
    folderBytes_.clear();
    AppendUtf8(folderBytes_, move.folderPath);
  }
  const auto pathBytes = [this](std::u16string_view name) -> std::string_view {
    bytes_.assign(folderBytes_);
    AppendUtf8(bytes_, name);
    return bytes_;
  };
  if (json_) {
    json_line_.Begin().Key(result.ok() ? "renamed" : "failed").BeginObject();
    // Keys in the order of the earlier output, which sorted them.
    if (!result.ok()) json_line_.Key("error").Text(Utf16ToUtf8(result.errorText));
    json_line_.Key("from").Name(pathBytes(move.oldName));
    json_line_.Key("to").Name(pathBytes(move.newName));
    out_ << json_line_.EndObject().End().text();
    return;
  }
  line_.assign(result.ok() ? "renamed\t" : "failed\t");
  AppendNameText(line_, pathBytes(move.oldName));
  line_ += '\t';
  AppendNameText(line_, pathBytes(move.newName));
  if (!result.ok()) {
    line_ += '\t';
    AppendUtf8(line_, result.errorText);
  }
  line_ += '\n';
  out_ << line_;
}

bool MoveMonitor::Finish() {
  progress_.Finish();
  if (!journal_) return true;
  const int error = journal_->Finish();
  journal_.reset();
  if (error == 0) return true;
  err_ << "velorin-cli: the undo journal " << journalPath_ << " could not be written (" << SystemErrorUtf8(error)
       << "); renaming stopped there. velorin-cli undo still moves back every file renamed so far\n";
  return false;
}

}  // namespace velorin::cli
