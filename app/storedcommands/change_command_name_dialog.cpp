/*
 * Sets up the naming dialog for an existing command by handing its own caption, help context and
 * object name to the base class, which builds the widgets.
 */
#include "app/storedcommands/change_command_name_dialog.h"

#include "app/help/help_contexts.h"
#include "app/strings/string_ids.h"

namespace velorin {

ChangeCommandNameDialog::ChangeCommandNameDialog(const QString& name, const MCommandStoreInterface& checker,
                                                 QWidget* parent)
    : StoreCommandDialog(name, checker, str::kChangeCommandNameCaption, help::kChangeCommandNameDialog,
                         QStringLiteral("changeCommandNameDialog"), parent) {}

}  // namespace velorin
