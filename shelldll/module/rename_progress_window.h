#pragma once
// The progress of a rename from the file manager: a window that appears when the moves
// take longer than a moment, with Cancel, and that collects the moves that failed so they
// are told in one message at the end instead of one question per file.
#include <QString>
#include <QStringList>
#include <memory>

#include "renamelist/rename_monitor.h"

class QProgressDialog;

namespace velorin::shelldll {

class CallContext;

class RenameProgressWindow : public RenameMonitor {
 public:
  explicit RenameProgressWindow(const CallContext& context);
  ~RenameProgressWindow() override;

  void Begin(std::size_t total) override;
  void Step() override;
  bool Cancelled() override;
  // The file manager lets read-only files be renamed too.
  bool RenameReadOnly(int messageNumber) override;
  bool RenamesReadOnlyUnasked() const override { return true; }
  bool ContinueAfterFailure(std::u16string_view fromPath, std::u16string_view errorText) override;
  void AfterMove(std::size_t index, const PlannedMove& move, const MoveResult& result) override;

  // "old path: reason" for each move that failed, in order.
  const QStringList& failures() const { return failures_; }
  void Close();
  // The window, once Begin made it (for pictures and tests).
  QProgressDialog* window() const { return dialog_.get(); }

 private:
  const CallContext& context_;
  std::unique_ptr<QProgressDialog> dialog_;
  int done_ = 0;
  QStringList failures_;
};

}  // namespace velorin::shelldll
