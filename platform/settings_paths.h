#pragma once
// Where the settings stores live. Each path can be moved by an environment variable, so
// tests and several installations never share a store by accident.
#include <string>

namespace velorin {

// $VELORIN_USER_STORE, else $XDG_CONFIG_HOME/velorin/settings.db, else
// ~/.config/velorin/settings.db. Empty variables count as unset.
std::string UserStorePath();

// $VELORIN_CLASSES_STORE, else /etc/velorin/classes.db: the machine-wide registrations.
std::string ClassesStorePath();

// The folder of the running program's file, without a trailing slash; empty when the
// system does not tell.
std::string ProgramFolder();

}  // namespace velorin
