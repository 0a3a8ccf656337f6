#pragma once
// Writes the extension into the classes store, and takes it out again: the class with
// its module file, its program ids, the application id, the type library, and the
// handler that every file's context menu asks for.
#include <string>

#include "platform/com.h"
#include "platform/settings_store.h"

namespace velorin::shellext {

// Writes every entry in one store session, so a failure leaves the store as it was; the
// result is S_OK or the failure (then `why` says what the store said).
HRESULT RegisterServer(const SettingsStore& classes, const std::string& modulePath, std::string* why = nullptr);
// Removes the extension's own keys; the shared ones (AppID, CLSID, TypeLib, * with
// ShellEx and ContextMenuHandlers) stay. Keys that are already gone are no failure.
HRESULT UnregisterServer(const SettingsStore& classes, std::string* why = nullptr);

}  // namespace velorin::shellext
