/*
 * Moves the current command between the panel and the system clipboard as text. Copying writes the
 * panel's command and reads it back to check it. Pasting parses the text into a local command
 * first and touches the panel only when that succeeds.
 */
#include "app/main/command_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/commandpanel/command_panel.h"
#include "app/messages/message_box.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/command_text.h"

namespace velorin {

void CopyCommand(QWidget* parent, const CommandPanel& panel) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  const QString text = QString::fromStdU16String(ClipboardCommandText(panel.CurrentCommand()));
  clipboard->setText(text);
  // The clipboard reports no failure of its own: reading the text back tells.
  if (clipboard->text() != text) {
    ShowMessage(parent, str::kCopyCommandFailed, MessageIcon::Warning, MessageButtons::Ok,
                {AppText(str::kClipboardRefused)});
    return;
  }
  ShowMessage(parent, str::kCommandCopied, MessageIcon::Information);
}

void PasteCommand(QWidget* parent, CommandPanel& panel) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  // Without a clipboard the text is empty and still goes through the extraction below, where
  // copying would return without a message.
  const QString text = clipboard ? clipboard->text() : QString();
  const std::u16string commandText = ExtractCommandText(text.toStdU16String(), true);
  if (commandText.empty()) {
    ShowMessage(parent, str::kNoCommandOnClipboard, MessageIcon::None);
    return;
  }
  RenameCommand command;
  if (!ReadCommandText(commandText, command)) {
    ShowMessage(parent, str::kPasteInvalidFormat, MessageIcon::None);
    return;
  }
  panel.Deselect();
  panel.ApplyCommand(command);
}

}  // namespace velorin
