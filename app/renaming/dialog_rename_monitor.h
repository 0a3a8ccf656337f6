#pragma once
// How the desktop program follows a rename or an undo: the "Renaming Files" dialog shows
// each file and the progress and takes Cancel; failures and read-only files are asked
// about in message boxes (5019, 5077, 5085); Rename File asks for the name.
#include <functional>
#include <memory>

#include "app/progress/event_pump.h"
#include "renamelist/rename_monitor.h"

class QWidget;

namespace velorin {

class RenamingFilesDialog;

class DialogRenameMonitor : public RenameMonitor {
 public:
  // `parent` is the window the dialogs belong to.
  explicit DialogRenameMonitor(QWidget* parent);
  ~DialogRenameMonitor() override;

  // The dialog appears when the moves begin, not for the questions asked before them.
  void Begin(std::size_t total) override;
  void Step() override;
  void SetText(std::u16string_view text) override;
  bool Cancelled() override;
  bool RenameReadOnly(int messageNumber) override;
  bool ContinueAfterFailure(std::u16string_view fromPath, std::u16string_view errorText) override;
  std::optional<std::u16string> AskNewName(const RenameFile& entry) override;

  // Called once when the moves begin, before the dialog shows.
  void SetBeginHook(std::function<void()> hook) { beginHook_ = std::move(hook); }
  // The progress dialog while it exists.
  RenamingFilesDialog* dialog() const { return dialog_.get(); }
  // Closes the progress dialog.
  void End();

 private:
  QWidget* Owner() const;

  QWidget* parent_;
  std::unique_ptr<RenamingFilesDialog> dialog_;
  EventPump pump_;
  std::function<void()> beginHook_;
};

}  // namespace velorin
