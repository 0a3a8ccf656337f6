#pragma once
// An in-process server's registration exports, called as a system tool calls them.
#include <string>

#include "platform/com.h"

namespace velorin::shellhost {

// Velorin's own extension, beside the host (in bin/ of a build, lib/velorin once installed).
std::string DefaultModulePath();

// Loads `module` and calls DllRegisterServer (or DllUnregisterServer); a module that
// cannot be loaded or lacks the export gives E_FAIL, with `why`.
HRESULT CallRegistration(const std::string& module, bool registering, std::string& why);

}  // namespace velorin::shellhost
