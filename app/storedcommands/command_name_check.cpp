/*
 * Decides whether a name may be used, asking the user where needed; nothing is replaced here, that
 * is left to the caller once the name is accepted.
 */
#include "app/storedcommands/command_name_check.h"

#include "app/messages/message_box.h"
#include "app/strings/string_ids.h"
#include "commands/command_messages.h"
#include "commands/command_store.h"

namespace velorin {

NameCheck CheckCommandName(QWidget* parent, const QString& name, const MCommandStoreInterface& checker) {
  if (name.isEmpty()) {
    ShowMessage(parent, kNoCommandNameId, MessageIcon::Warning);
    return NameCheck::Empty;
  }
  if (checker.ContainsName(name.toStdU16String())) {
    const auto answer =
        ShowMessage(parent, str::kCommandExists, MessageIcon::Question, MessageButtons::OkCancel, {name});
    // Whatever ends the question other than OK counts as declined.
    return answer == QDialogButtonBox::Ok ? NameCheck::Accepted : NameCheck::Declined;
  }
  return NameCheck::Accepted;
}

}  // namespace velorin
