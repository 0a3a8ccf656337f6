/*
 * Carries a command through on a selection: a preview first, then a message or the real rename.
 * RunOnSelection previews on a working copy and branches on the verdict; only a Rename verdict
 * moves files, and Problems can hand the command and the files to the program instead. Rename
 * takes the run lock, runs the list under a progress window and shows at most one message about
 * the result.
 */
#include "shelldll/module/selection_runner.h"

#include <QApplication>
#include <cerrno>

#include "engine/auto_text_command.h"
#include "engine/command_text.h"
#include "platform/file_time.h"
#include "platform/system_error_text.h"
#include "renamelist/rename_run.h"
#include "renamelist/run_history.h"
#include "renamelist/run_lock.h"
#include "shelldll/core/library_texts.h"
#include "shelldll/core/selection_run.h"
#include "shelldll/module/call_context.h"
#include "shelldll/module/engine_text.h"
#include "shelldll/module/message_box.h"
#include "shelldll/module/program_start.h"
#include "shelldll/module/rename_progress_window.h"
#include "shelldll/module/tag_module.h"

namespace velorin::shelldll {
namespace {

// How a run from the file manager is named in the history.
constexpr std::u16string_view kFrontEnd = u"VeloDll";
// A failure message lists this many files, then how many more failed.
constexpr qsizetype kFailuresListed = 20;

// Only literal parts are looked at, and the first that reads tags settles it; the answer goes to
// the TagModule that RunOnSelection makes.
bool CommandReadsTags(const RenameCommand& command) {
  for (const NamePart& part : command.parts) {
    if (part.kind == NamePartKind::Literal && ContentReadBy(part.newText, CaseRules::Classic()).tags) return true;
  }
  return false;
}

void TellFailures(const CallContext& context, const QStringList& failures) {
  QString text = context.Text(text::kSomeNotRenamed);
  // With 23 failures, 20 are listed and the last line reads (+3).
  for (qsizetype i = 0; i < failures.size() && i < kFailuresListed; ++i) text += QStringLiteral("\n") + failures[i];
  if (failures.size() > kFailuresListed) text += QStringLiteral("\n(+%1)").arg(failures.size() - kFailuresListed);
  ShowMessage(context, QMessageBox::Warning, text);
}

// Renames the working list through the one rename path: under the run lock, journaled
// before the first move so that the history can undo it, never replacing a file.
void Rename(const CallContext& context, RenameList& list, const RenameCommand& command) {
  int lockError = 0;
  // Without a lock path no attempt is made and lockError stays 0, which is shown below as ENOENT.
  // The lock object lives until the function returns, so also while a result message is open.
  std::optional<FileLock> lock = RunLockPath().empty() ? std::nullopt : LockRenameRun(lockError);
  if (!lock) {
    // EWOULDBLOCK means that the lock is already held; other errors are told with the system's
    // text.
    if (lockError == EWOULDBLOCK) {
      ShowMessage(context, QMessageBox::Warning, context.Text(text::kRenameRunning));
    } else {
      ShowMessage(context, QMessageBox::Warning,
                  context.Text(text::kJournalFailed) + QStringLiteral("\n") +
                      FromEngine(SystemErrorText(lockError != 0 ? lockError : ENOENT)));
    }
    return;
  }
  const RunHistory history = RunHistory::OfUser();
  RenameRunRequest request{RunInfo{std::u16string(kFrontEnd), WriteCommandText(command), CurrentFileTicks()},
                           {.showFolder = true, .refreshListings = false, .keepUndoRecord = false},
                           {}};
  RenameProgressWindow progress(context);
  UndoRecord record;
  const RenameRunResult run = RunRename(list, record, progress, history, request);
  // Only the window goes; the failures are kept for the message below.
  progress.Close();
  if (run.outcome.refused) {
    ShowMessage(
        context, QMessageBox::Warning,
        context.Text(text::kJournalFailed) + QStringLiteral("\n") + FromEngine(SystemErrorText(run.journalStartError)));
    return;
  }
  // A notice with text takes the place of the list of failures.
  if (run.notice != RunNotice::None && !run.outcome.message.empty()) {
    ShowMessage(context, run.notice == RunNotice::Problem ? QMessageBox::Warning : QMessageBox::Information,
                FromEngine(run.outcome.message));
    return;
  }
  if (!progress.failures().isEmpty()) TellFailures(context, progress.failures());
}

}  // namespace

void RunOnSelection(const CallContext& context, const RenameCommand& command, const RenameList& selection) {
  SelectionPreview preview;
  {
    // The block ends the tag module's life before a message opens or a file moves.
    TagModule tags(context, CommandReadsTags(command));
    preview = PreviewSelection(command, selection, tags.reader());
  }
  switch (preview.verdict) {
    case SelectionVerdict::NothingChanges:
      ShowMessage(context, QMessageBox::Information, context.Text(text::kNoChanges));
      return;
    case SelectionVerdict::Problems: {
      const QString text = FromEngine(SelectionProblemText(preview, context.texts())) + QStringLiteral("\r\n\r\n") +
                           context.Text(text::kOpenToSeeProblems);
      if (ShowMessage(context, QMessageBox::Warning, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok) {
        // Nothing has been renamed yet, so the program opens on the files under their present
        // names.
        StartVelorin(context.folder(), CommandArguments(command), *preview.list);
      }
      return;
    }
    case SelectionVerdict::Rename: Rename(context, *preview.list, command); return;
  }
}

}  // namespace velorin::shelldll
