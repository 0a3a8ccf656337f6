/*
 * Answers the callbacks of a rename run with Qt dialogs. Begin() makes the progress dialog;
 * without it Step() and SetText() do nothing and Cancelled() says no. Cancelled() also hands on
 * waiting events, so a press on Cancel is noticed only as often as the run asks. End() drops the
 * dialog, and its cancel flag with it.
 */
#include "app/renaming/dialog_rename_monitor.h"

#include <QLineEdit>

#include "app/messages/message_box.h"
#include "app/renaming/renaming_files_dialog.h"
#include "app/renaming/single_rename_dialog.h"
#include "renamelist/list_messages.h"
#include "renamelist/rename_file.h"

namespace velorin {
namespace {

QString FromView(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

DialogRenameMonitor::DialogRenameMonitor(QWidget* parent) : parent_(parent) {}

DialogRenameMonitor::~DialogRenameMonitor() = default;

// During the moves the progress dialog is application-modal, so questions belong to it and stack
// above it.
QWidget* DialogRenameMonitor::Owner() const { return dialog_ ? static_cast<QWidget*>(dialog_.get()) : parent_; }

void DialogRenameMonitor::Begin(std::size_t total) {
  // A second Begin() without End() keeps the dialog, including a Cancel already given; just the
  // range and the bar start over.
  if (!dialog_) {
    if (beginHook_) beginHook_();
    dialog_ = std::make_unique<RenamingFilesDialog>(parent_);
    ShowModalProgress(*dialog_);
  }
  // The bar counts in int, so larger totals are held at the largest 32-bit value.
  dialog_->SetRange(static_cast<int>(std::min<std::size_t>(total, 0x7fffffff)));
  pump_.PumpNow(dialog_.get());
}

void DialogRenameMonitor::Step() {
  if (dialog_) dialog_->Step();
}

void DialogRenameMonitor::SetText(std::u16string_view text) {
  if (dialog_) dialog_->SetCurrent(FromView(text));
}

bool DialogRenameMonitor::Cancelled() {
  if (!dialog_) return false;
  pump_.Pump(dialog_.get());
  return dialog_->cancelled();
}

bool DialogRenameMonitor::RenameReadOnly(int messageNumber) {
  return ShowMessage(Owner(), messageNumber, MessageIcon::Question, MessageButtons::OkCancel) == QDialogButtonBox::Ok;
}

bool DialogRenameMonitor::ContinueAfterFailure(std::u16string_view fromPath, std::u16string_view errorText) {
  const bool goOn = ShowMessage(Owner(), list_message::kRenameFailed, MessageIcon::Warning, MessageButtons::OkCancel,
                                {FromView(fromPath), FromView(errorText)}) == QDialogButtonBox::Ok;
  // The refusal is kept as a Cancel too, so later calls of Cancelled() also answer true.
  if (!goOn && dialog_) dialog_->Cancel();
  return goOn;
}

std::optional<std::u16string> DialogRenameMonitor::AskNewName(const RenameFile& entry) {
  SingleRenameDialog dialog(FromView(entry.name), FromView(entry.newName), Owner());
  // No name at all means the dialog was cancelled; an empty field confirmed with OK comes back as
  // an empty string.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.typedName().toStdU16String();
}

void DialogRenameMonitor::End() { dialog_.reset(); }

}  // namespace velorin
