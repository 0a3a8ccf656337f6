/*
 * Registers and unregisters the extension through a single key opened at the root of the classes
 * store. Both entry points pass that root to every write or deletion and hand it to Finish, which
 * closes it to commit and turns the outcome into an HRESULT. Registration threads one `ok` flag
 * through its steps, so nothing is written after a step has failed.
 */
#include "shellext/core/registration.h"

#include "platform/thread_locale.h"
#include "platform/utf.h"
#include "shellext/core/identifiers.h"

namespace velorin::shellext {
namespace {

// Puts a backslash before a part only once the path has text, so "TypeLib" and an id give
// "TypeLib\{...}" with no leading separator.
std::u16string Join(std::initializer_list<std::u16string_view> parts) {
  std::u16string path;
  for (const std::u16string_view part : parts) {
    if (!path.empty()) path += u'\\';
    path += part;
  }
  return path;
}

std::u16string ClassKey() { return Join({u"CLSID", kClassId}); }
std::u16string HandlerKey() { return Join({kAllFilesHandlers, kHandlerName}); }
std::u16string TypeLibKey() { return Join({u"TypeLib", kTypeLibId}); }
std::u16string AppIdKey() { return Join({u"AppID", kAppId}); }
std::u16string AppIdModuleKey() { return Join({u"AppID", u"VeloShExt.DLL"}); }

// Sets the value `name` ("" for the key's default value) of the sub-key at `path`.
bool Write(SettingsKey& root, std::u16string_view path, std::u16string_view name, std::u16string_view text) {
  std::optional<SettingsKey> key = root.CreateSubKey(path);
  return key && key->SetString(name, text);
}

// Closes the root before testing `wrote`, so the session ends on both paths and the reason is read
// after the commit was tried.
HRESULT Finish(SettingsKey& root, bool wrote, HRESULT failure, std::string* why) {
  const bool committed = root.Close();
  if (wrote && committed) return S_OK;
  if (why) *why = root.error().text.empty() ? "the classes store could not be written" : root.error().text;
  return failure;
}

}  // namespace

HRESULT RegisterServer(const SettingsStore& classes, const std::string& modulePath, std::string* why) {
  const SystemLocaleScope locale;
  StoreError error;
  std::optional<SettingsKey> root = classes.CreateKey(u"", &error);
  if (!root) {
    if (why) *why = error.text.empty() ? "the classes store could not be opened" : error.text;
    return E_FAIL;
  }
  const std::u16string module = Utf8ToUtf16(modulePath);
  // Keeps the final slash: "/opt/x/ext.so" gives "/opt/x/". Without a slash, rfind returns npos,
  // adding 1 wraps to 0 and the folder is empty.
  std::u16string folder = module.substr(0, module.rfind(u'/') + 1);
  // Application entries first, then the class, then the type library; the first failure
  // ends the session, which then commits nothing.
  bool ok = Write(*root, AppIdKey(), u"", kModuleName) && Write(*root, AppIdModuleKey(), u"AppID", kAppId);
  // Both program ids lead to the class id, and CurVer leads from the version-independent one to
  // the versioned one.
  ok = ok && Write(*root, kProgId, u"", kClassDescription) && Write(*root, Join({kProgId, u"CLSID"}), u"", kClassId) &&
       Write(*root, kVersionIndependentProgId, u"", kClassDescription) &&
       Write(*root, Join({kVersionIndependentProgId, u"CLSID"}), u"", kClassId) &&
       Write(*root, Join({kVersionIndependentProgId, u"CurVer"}), u"", kProgId);
  if (ok) {
    // Has to run before the class entries are written, or it would remove them too. Failure shows
    // in failed(), not in a result tested here.
    root->DeleteSubKeyTree(ClassKey());  // a stale registration leaves nothing behind
    ok = !root->failed();
  }
  ok = ok && Write(*root, ClassKey(), u"", kClassDescription) && Write(*root, ClassKey(), u"AppID", kAppId) &&
       Write(*root, Join({ClassKey(), u"ProgID"}), u"", kProgId) &&
       Write(*root, Join({ClassKey(), u"VersionIndependentProgID"}), u"", kVersionIndependentProgId) &&
       Write(*root, Join({ClassKey(), u"InprocServer32"}), u"", module) &&
       Write(*root, Join({ClassKey(), u"InprocServer32"}), u"ThreadingModel", u"Apartment") &&
       Write(*root, Join({ClassKey(), u"TypeLib"}), u"", kTypeLibId);
  if (ok) {
    // The same order holds here: clear the handler key first, then write its default value.
    root->DeleteSubKeyTree(HandlerKey());
    ok = !root->failed();
  }
  ok = ok && Write(*root, HandlerKey(), u"", kClassId);
  // The type library, as the system records a registered one: its name, where it lives.
  ok = ok && Write(*root, Join({TypeLibKey(), kTypeLibVersion}), u"", kTypeLibName) &&
       Write(*root, Join({TypeLibKey(), kTypeLibVersion, u"0", u"linux64"}), u"", module) &&
       Write(*root, Join({TypeLibKey(), kTypeLibVersion, u"FLAGS"}), u"", u"0") &&
       Write(*root, Join({TypeLibKey(), kTypeLibVersion, u"HELPDIR"}), u"", folder);
  return Finish(*root, ok, SELFREG_E_CLASS, why);
}

HRESULT UnregisterServer(const SettingsStore& classes, std::string* why) {
  const SystemLocaleScope locale;
  StoreError error;
  std::optional<SettingsKey> root = classes.CreateKey(u"", &error);
  if (!root) {
    if (why) *why = error.text.empty() ? "the classes store could not be opened" : error.text;
    return E_FAIL;
  }
  // The loop tests nothing between deletions; failed() is read once after the last key and decides
  // what Finish reports.
  for (const std::u16string& key :
       {ClassKey(), HandlerKey(), std::u16string(kProgId), std::u16string(kVersionIndependentProgId), TypeLibKey(),
        AppIdKey(), AppIdModuleKey()}) {
    root->DeleteSubKeyTree(key);
  }
  return Finish(*root, !root->failed(), SELFREG_E_CLASS, why);
}

}  // namespace velorin::shellext
