#pragma once
// The commands "Stored Commands..." (F10) and "Add To Store..." (F9): the dialogs run on
// the store, the store saved to the settings, and the command box brought up to date.
class QWidget;

namespace velorin {

class CommandBoxAccess;
class CommandStore;
class SettingsStore;
struct RenameCommand;

// Stored Commands: on OK the store takes the list's commands and is saved; the command
// box is refilled and keeps its item where it still exists. True when it ended with OK.
bool ShowStoredCommandsDialog(QWidget* parent, CommandStore& store, const SettingsStore& settings,
                              CommandBoxAccess& box);

// Store Current Command: on OK every command of that name (any case) gives way to the
// current command under the name, at the end of the store, which is saved; the command
// box shows it. True when it ended with OK.
bool StoreCurrentCommand(QWidget* parent, const RenameCommand& current, CommandStore& store,
                         const SettingsStore& settings, CommandBoxAccess& box);

}  // namespace velorin
