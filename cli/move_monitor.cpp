#include "cli/move_monitor.h"

#include <ostream>

#include "cli/name_text.h"
#include "platform/system_error_text.h"
#include "platform/file_time.h"
#include "platform/utf.h"
#include "renamelist/rename_run.h"
#include "renamelist/run_history.h"

namespace velorin::cli {

MoveMonitor::MoveMonitor(std::ostream& out, bool json, bool keepGoing, bool progressBar)
    : out_(out), json_(json), keepGoing_(keepGoing), progress_(progressBar) {}

bool MoveMonitor::RenameReadOnly(int) { return true; }

bool MoveMonitor::ContinueAfterFailure(std::u16string_view, std::u16string_view) { return keepGoing_; }

void MoveMonitor::AfterMove(std::size_t /*index*/, const PlannedMove& move, const MoveResult& result) {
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

HistoryRename RenameIntoHistory(RenameList& list, MoveMonitor& monitor, std::u16string commandText, std::ostream& err,
                                std::function<bool()> recordCommand) {
  const RunHistory history = RunHistory::OfUser();
  RenameRunRequest request{RunInfo{std::u16string(kCommandLineFrontEnd), std::move(commandText), CurrentFileTicks()},
                           // The journal is the undo record here, and the folders need not be read a second time.
                           {.showFolder = false, .refreshListings = false, .keepUndoRecord = false},
                           std::move(recordCommand)};
  UndoRecord record;
  const RenameRunResult run = RunRename(list, record, monitor, history, request);
  monitor.Finish();
  HistoryRename result;
  result.outcome = run.outcome;
  result.notice = run.notice;
  if (result.outcome.refused) {
    err << "velorin-cli: cannot write the undo journal " << run.journalPath << ": "
        << SystemErrorUtf8(run.journalStartError) << "; nothing was renamed\n";
  }
  if (const int error = run.journalError; error != 0) {
    result.journalComplete = false;
    err << "velorin-cli: the undo journal " << run.journalPath << " could not be written (" << SystemErrorUtf8(error)
        << ")";
    // A run stopped by the journal is cancelled; one that was not made every move, and
    // only the journal's last records or its end were lost.
    if (result.outcome.cancelled) {
      err << "; renaming stopped there. velorin-cli undo still moves back every file renamed so far\n";
    } else {
      err << " after every move was made, so the journal could not be completed. velorin-cli undo still moves "
          << "back every file renamed\n";
    }
  }
  return result;
}

}  // namespace velorin::cli
