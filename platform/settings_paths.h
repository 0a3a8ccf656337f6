#pragma once
// Where the settings stores live. Each path can be moved by an environment variable, so
// tests and several installations never share a store by accident.
#include <string>

namespace velorin {

// $VELORIN_USER_STORE, else velorin/settings.db in the XDG config folder
// ($XDG_CONFIG_HOME, else ~/.config; see XdgBaseFolder). Empty variables count as unset.
// Empty when no home folder is known: there is then no place for the user's store.
std::string UserStorePath();

// $VELORIN_CLASSES_STORE, else /etc/velorin/classes.db: the machine-wide registrations.
std::string ClassesStorePath();

// The folder of the running program's file, without a trailing slash; empty when the
// system does not tell.
std::string ProgramFolder();

}  // namespace velorin
