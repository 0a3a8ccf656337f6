/*
 * Follows one rename run through a cancellable progress window and gathers the failed moves as
 * text. Begin makes the window, Step advances it, and AfterMove names the current file and records
 * a failure. Close removes the window but leaves failures() readable.
 */
#include "shelldll/module/rename_progress_window.h"

#include <QProgressDialog>

#include <algorithm>
#include <cstdint>

#include "renamelist/move_plan.h"
#include "shelldll/core/library_texts.h"
#include "shelldll/module/call_context.h"
#include "shelldll/module/engine_text.h"

namespace velorin::shelldll {
namespace {

// A window for a rename of a few files would only flash.
constexpr int kShowAfterMs = 500;

}  // namespace

RenameProgressWindow::RenameProgressWindow(const CallContext& context) : context_(context) {}

RenameProgressWindow::~RenameProgressWindow() = default;

void RenameProgressWindow::Begin(std::size_t total) {
  dialog_ = std::make_unique<QProgressDialog>();
  dialog_->setObjectName(QStringLiteral("RenameProgress"));
  dialog_->setWindowTitle(context_.Text(text::kRenamingFiles));
  dialog_->setLabelText(context_.Text(text::kRenamingFiles));
  dialog_->setCancelButtonText(context_.Text(text::kCancel));
  dialog_->setWindowModality(Qt::ApplicationModal);
  dialog_->setMinimumDuration(kShowAfterMs);
  // Otherwise reaching the last value would reset and hide the window before Close is called.
  dialog_->setAutoReset(false);
  dialog_->setAutoClose(false);
  // The range takes an int, so a larger total is capped.
  dialog_->setRange(0, static_cast<int>(std::min<std::size_t>(total, INT32_MAX)));
  dialog_->setMinimumWidth(dialog_->fontMetrics().averageCharWidth() * 60);
  context_.AttachToOwner(*dialog_);
  dialog_->setValue(0);
}

void RenameProgressWindow::Step() {
  // For a shown modal dialog setValue also handles pending events, which lets a click on Cancel
  // arrive between moves.
  if (dialog_) dialog_->setValue(++done_);
}

bool RenameProgressWindow::Cancelled() { return dialog_ && dialog_->wasCanceled(); }

bool RenameProgressWindow::RenameReadOnly(int) { return true; }

// No question is asked: the answer is to go on, and AfterMove puts the reason in its list.
bool RenameProgressWindow::ContinueAfterFailure(std::u16string_view, std::u16string_view) { return true; }

void RenameProgressWindow::AfterMove(std::size_t, const PlannedMove& move, const MoveResult& result) {
  if (dialog_ && dialog_->isVisible()) {
    dialog_->setLabelText(context_.Text(text::kRenamingFile).arg(FromEngine(move.oldName)));
  }
  if (!result.ok()) {
    failures_ << FromEngine(move.folderPath) + FromEngine(move.oldName) + QStringLiteral(": ") +
                     FromEngine(result.errorText);
  }
}

void RenameProgressWindow::Close() { dialog_.reset(); }

}  // namespace velorin::shelldll
