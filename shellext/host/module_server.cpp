/*
 * Loads a module by path, calls one of its two registration exports and unloads it again.
 */
#include "shellext/host/module_server.h"

#include <dlfcn.h>
#include <unistd.h>

#include "platform/settings_paths.h"

namespace velorin::shellhost {

std::string DefaultModulePath() { return ProgramFolder() + "/VeloShExt.so"; }

HRESULT CallRegistration(const std::string& module, bool registering, std::string& why) {
  // A relative name would make dlopen search the library path instead of this file.
  const std::string path = module.find('/') == std::string::npos ? "./" + module : module;
  // RTLD_NOW resolves the module's undefined functions here, so an unresolved one gives a null
  // handle instead of stopping the process inside the export.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    why = reason ? reason : "the module cannot be loaded";
    return E_FAIL;
  }
  const char* name = registering ? "DllRegisterServer" : "DllUnregisterServer";
  auto function = reinterpret_cast<DllRegisterServerFunction>(dlsym(handle, name));
  HRESULT result = E_FAIL;
  if (function) {
    // When the export itself fails, its own code is returned and `why` stays as the caller passed
    // it.
    result = function();
  } else {
    why = std::string("the module has no ") + name;
  }
  dlclose(handle);
  return result;
}

}  // namespace velorin::shellhost
