// The four exports of VeloShExt.so, as a host of in-process servers looks them up.
#include <cstdio>

#include "platform/com.h"
#include "platform/module_file.h"
#include "platform/settings_paths.h"
#include "platform/utf.h"
#include "shellext/core/registration.h"
#include "shellext/core/server_module.h"

using namespace velorin;

namespace {

// The static lies in this module's own image, so its address identifies this library among those
// the process has loaded.
std::string OwnFile() {
  static const int anchor = 0;
  return ModuleFileOf(&anchor);
}

void Report(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "VeloShExt: %s\n", why.c_str());
}

}  // namespace

extern "C" {

// S_FALSE tells the host to keep the library loaded: unloading it while locks are held would
// remove code that is still in use.
__attribute__((visibility("default"))) HRESULT DllCanUnloadNow() {
  return shellext::ServerModule::Instance().LockCount() == 0 ? S_OK : S_FALSE;
}

__attribute__((visibility("default"))) HRESULT DllGetClassObject(const GUID& classId, const GUID& iid, void** object) {
  return shellext::ServerModule::Instance().GetClassObject(classId, iid, object);
}

__attribute__((visibility("default"))) HRESULT DllRegisterServer() {
  const std::string module = OwnFile();
  // Checked before the store is opened, so a module that cannot name its own file leaves no
  // half-written registration.
  if (module.empty()) return E_UNEXPECTED;
  std::string why;
  const HRESULT result = shellext::RegisterServer(SettingsStore::Open(ClassesStorePath()), module, &why);
  Report(why);
  return result;
}

// Takes no module path, so unlike registration it still works when the file cannot be determined.
__attribute__((visibility("default"))) HRESULT DllUnregisterServer() {
  std::string why;
  const HRESULT result = shellext::UnregisterServer(SettingsStore::Open(ClassesStorePath()), &why);
  Report(why);
  return result;
}

}  // extern "C"
