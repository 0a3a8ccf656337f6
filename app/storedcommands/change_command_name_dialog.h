#pragma once
// "Change Command Name": a new name for an item of the Stored Commands list. A name
// left exactly as it was needs no check; any other (a change of case too) is checked
// against the list's names.
#include "app/storedcommands/store_command_dialog.h"

namespace velorin {

class ChangeCommandNameDialog : public StoreCommandDialog {
  Q_OBJECT

 public:
  ChangeCommandNameDialog(const QString& name, const MCommandStoreInterface& checker, QWidget* parent = nullptr);

 protected:
  bool NeedsCheck(const QString& trimmed) const override { return trimmed != startName(); }
};

}  // namespace velorin
