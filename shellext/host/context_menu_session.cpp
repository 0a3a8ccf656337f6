/*
 * Walks the registered handlers until one gives a menu, then keeps that handler's object to run
 * its items. Build collects the class ids and passes them one by one to TryHandler, which loads
 * the module, makes the object, hands it the selection and copies its items into menu_.
 * contextMenu_ is set only by a handler that got through all these steps, and Invoke depends on
 * it. The object's code lives in its module, so the object must be let go before modules_ is
 * cleared.
 */
#include "shellext/host/context_menu_session.h"

#include <dlfcn.h>

#include "platform/utf.h"
#include "shellext/host/module_check.h"
#include "shellext/host/selection_data.h"

namespace velorin::shellhost {
namespace {

constexpr std::u16string_view kHandlers = u"*\\ShellEx\\ContextMenuHandlers";
// With firstId_ at 1, a handler's offsets run from 0 to 0x7FFE, so they fit the 16 bits of an
// item's offset.
constexpr std::uint32_t kLastId = 0x7FFF;
constexpr std::size_t kHelpLength = 1024;

// A missing key, a missing value and a value that is not text all give an empty string.
std::u16string DefaultText(const SettingsStore& store, std::u16string_view path) {
  std::optional<SettingsKey> key = store.OpenKey(path, KeyAccess::Read);
  if (!key) return {};
  std::optional<StoredValue> value = key->QueryValue(u"");
  return value ? value->Text().value_or(u"") : u"";
}

std::u16string HelpOf(IContextMenu& menu, std::uint16_t offset) {
  std::u16string buffer(kHelpLength, u'\0');
  // The parameter is a char pointer for both kinds of text; GCS_HELPTEXTW asks for UTF-16, and the
  // length counts characters, not bytes.
  if (Failed(menu.GetCommandString(offset, GCS_HELPTEXTW, nullptr, reinterpret_cast<char*>(buffer.data()),
                                   static_cast<std::uint32_t>(buffer.size())))) {
    return {};
  }
  // Cuts the text at its first null. The string's own terminator stops the search even when a
  // handler fills the whole buffer.
  buffer.resize(std::char_traits<char16_t>::length(buffer.c_str()));
  return buffer;
}

}  // namespace

// Owns one dlopen handle, which TryHandler sets before any path can destroy the object.
struct ContextMenuSession::Module {
  std::string path;
  void* handle = nullptr;
  ~Module() {
    // A module that still has objects or locks stays loaded, as a shell leaves it.
    auto canUnload = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(handle, "DllCanUnloadNow"));
    if (!canUnload || canUnload() == S_OK) dlclose(handle);
  }
};

ContextMenuSession::ContextMenuSession() = default;

ContextMenuSession::~ContextMenuSession() { Release(); }

// Build calls this too, so a second Build starts without the first one's object and modules.
void ContextMenuSession::Release() {
  if (contextMenu_) contextMenu_->Release();
  contextMenu_ = nullptr;
  modules_.clear();
}

void ContextMenuSession::Build(const SettingsStore& classes, const std::vector<std::string>& paths) {
  Release();
  menu_ = {};
  problems_.clear();
  std::vector<std::u16string> handlers;
  if (std::optional<SettingsKey> key = classes.OpenKey(kHandlers, KeyAccess::Read)) {
    for (const std::u16string& name : key->SubKeyNames()) {
      std::optional<SettingsKey> handler = key->OpenSubKey(name);
      if (!handler) continue;
      if (auto value = handler->QueryValue(u"")) handlers.push_back(value->Text().value_or(u""));
    }
  }
  for (const std::u16string& classId : handlers) {
    if (TryHandler(classId, classes, paths)) return;
  }
}

// Failures up to making the object are noted in problems_. A handler that then declines the
// selection or adds nothing returns false without a note, as that is a normal answer.
bool ContextMenuSession::TryHandler(const std::u16string& classIdText, const SettingsStore& classes,
                                    const std::vector<std::string>& paths) {
  const std::optional<GUID> classId = ParseGuid(classIdText);
  if (!classId) {
    problems_.push_back("a handler's class id is not one: " + Utf16ToUtf8(classIdText));
    return false;
  }
  const std::string path = Utf16ToUtf8(DefaultText(classes, u"CLSID\\" + GuidText(*classId) + u"\\InprocServer32"));
  // The check comes before dlopen, because loading a module already runs its initialisers.
  if (const std::optional<std::string> refusal = ModuleRefusal(path)) {
    problems_.push_back("the module '" + path + "' is not loaded: " + *refusal);
    return false;
  }
  // RTLD_NOW makes an unresolved symbol fail here, not in a later call; RTLD_LOCAL keeps one
  // module's symbols from serving another.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    problems_.push_back("the module '" + path + "' cannot be loaded: " + (reason ? reason : "unknown error"));
    return false;
  }
  auto module = std::make_unique<Module>();
  module->path = path;
  module->handle = handle;
  auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(handle, "DllGetClassObject"));
  if (!getClassObject) {
    problems_.push_back("the module '" + path + "' has no DllGetClassObject");
    return false;
  }
  IClassFactory* factory = nullptr;
  if (Failed(getClassObject(*classId, IID_IClassFactory, reinterpret_cast<void**>(&factory))) || !factory) {
    problems_.push_back("the module '" + path + "' does not serve " + Utf16ToUtf8(classIdText));
    return false;
  }
  IShellExtInit* init = nullptr;
  const HRESULT made = factory->CreateInstance(nullptr, IID_IShellExtInit, reinterpret_cast<void**>(&init));
  factory->Release();
  if (Failed(made) || !init) {
    problems_.push_back("the module '" + path + "' made no object");
    return false;
  }
  // From here the module stays loaded until Release, even if the handler is turned down below.
  modules_.push_back(std::move(module));
  SelectionData* data = new SelectionData(paths);
  const HRESULT initialised = init->Initialize(nullptr, data, nullptr);
  // Drops the host's own reference; a handler that keeps the data object must have added one.
  data->Release();
  IContextMenu* contextMenu = nullptr;
  if (Succeeded(initialised)) init->QueryInterface(IID_IContextMenu, reinterpret_cast<void**>(&contextMenu));
  init->Release();
  if (!contextMenu) return false;

  HMENU root = CreatePopupMenu();
  const HRESULT queried = contextMenu->QueryContextMenu(root, 0, firstId_, kLastId, CMF_NORMAL);
  // The code of a successful result is the highest offset used plus one, so success with code 0
  // means no items.
  if (Failed(queried) || CodeOf(queried) == 0 || root->items.empty()) {
    DestroyMenu(root);
    contextMenu->Release();
    return false;
  }
  const MenuItem& top = root->items.front();
  menu_.title = top.text;
  if (top.uncheckedBitmap) menu_.icon = *top.uncheckedBitmap;
  const auto add = [&](const MenuItem& item) {
    // Ids below the first one are no commands of the handler. With firstId_ 1, id 1 becomes offset
    // 0 and id 5 becomes offset 4.
    if (item.id < firstId_) return;
    const auto offset = static_cast<std::uint16_t>(item.id - firstId_);
    menu_.items.push_back({.offset = offset, .text = item.text, .help = HelpOf(*contextMenu, offset)});
  };
  if (top.submenu) {
    for (const MenuItem& item : top.submenu->items) add(item);
  } else {
    add(top);
  }
  DestroyMenu(root);
  // The reference passes to the session, and Release gives it back.
  contextMenu_ = contextMenu;
  return true;
}

HRESULT ContextMenuSession::Invoke(std::uint16_t offset, VeloWindowHandle owner) {
  if (!contextMenu_) return E_UNEXPECTED;
  CMINVOKECOMMANDINFO info;
  info.hwnd = owner;
  // The verb field carries the offset itself in place of a string, so firstId_ is not added back.
  info.lpVerb = MakeIntVerb(offset);
  return contextMenu_->InvokeCommand(&info);
}

}  // namespace velorin::shellhost
