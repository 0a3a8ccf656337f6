/*
 * Implements the context-menu object: Initialize reads the options and fills the selection,
 * QueryContextMenu adds the items, and GetCommandString and InvokeCommand answer for an item by
 * its offset from the first id. Offset 0 opens the program, 1 changes text, and offsets from 2 up
 * stand for stored commands. `menuOffsets_` ties those offsets to positions in the command store,
 * so stored commands can be resolved only after QueryContextMenu has built the submenu. Each
 * object holds a module lock from construction to destruction.
 */
#include "shellext/core/velo.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "commands/command_store.h"
#include "commands/settings_keys.h"
#include "engine/pattern_matcher.h"
#include "platform/module_file.h"
#include "platform/settings_paths.h"
#include "platform/settings_store.h"
#include "platform/utf.h"
#include "renamelist/adding.h"
#include "shellext/core/extension_texts.h"
#include "shellext/core/menu_icon.h"
#include "shellext/core/server_module.h"
#include "shellext/core/shell_library_call.h"

namespace velorin::shellext {
namespace {

// The anchor is static because its address must lie inside this module's file; an automatic
// variable would lie on the stack.
std::string OwnFolder() {
  static const int anchor = 0;
  return FolderOfFile(ModuleFileOf(&anchor));
}

// The options the menu follows, from the user's store; what is missing keeps its default.
void ReadMenuOptions(std::int32_t& menuMode, bool& showIcon) {
  const std::string path = UserStorePath();
  if (path.empty()) return;
  const SettingsStore store = SettingsStore::OpenReadOnly(path);
  std::optional<SettingsKey> key = store.OpenKey(settings_keys::kOptions, KeyAccess::Read);
  if (!key) return;
  if (auto mode = key->QueryValue(settings_keys::kShellContextMenu)) {
    if (auto value = mode->Dword()) menuMode = static_cast<std::int32_t>(*value);
  }
  if (auto icon = key->QueryValue(settings_keys::kShellContextMenuIcon)) {
    // A value that is not a DWORD yields an empty optional, which never equals 0, so only a stored
    // zero hides the icon.
    if (icon->Dword() == 0u) showIcon = false;
  }
}

// Whether a stored command may be offered for the selection: every listed entry's name
// must match its pattern ("*" and an empty pattern fit anything).
bool FitsSelection(const RenameCommand& command, const RenameList& selection) {
  const std::u16string& pattern = command.pattern;
  if (pattern.empty() || pattern == u"*") return true;
  PatternMatcher matcher(CaseRules::Classic());
  matcher.SetPattern(pattern);
  matcher.allowExtensionChanges = command.allowExtensionChanges;
  // One mismatch rejects the command. Excluded entries do not count, and a selection without
  // entries fits every pattern.
  for (const auto& [key, folder] : selection.folders()) {
    for (const RenameFile& entry : folder->listing) {
      if (!entry.excluded && !matcher.PatternMatches(entry.name)) return false;
    }
  }
  return true;
}

// The text in the process's multibyte encoding, one character at a time; a character
// the encoding lacks becomes "?".
std::string LocaleBytes(std::u16string_view text) {
  std::string out;
  std::mbstate_t state{};
  char buffer[MB_LEN_MAX];
  const std::u32string characters = [&] {
    std::u32string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
      char32_t c = text[i];
      if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
        // Joins a surrogate pair into one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. An unpaired half passes through unchanged.
        c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        ++i;
      }
      result.push_back(c);
    }
    return result;
  }();
  for (const char32_t c : characters) {
    const std::size_t written = std::wcrtomb(buffer, static_cast<wchar_t>(c), &state);
    if (written == static_cast<std::size_t>(-1)) {
      // A failed wcrtomb leaves the conversion state unspecified, so it is reset before the next
      // character.
      state = {};
      out.push_back('?');
    } else {
      out.append(buffer, written);
    }
  }
  return out;
}

// Copies `text` with its terminating zero into `length` units of `buffer`, cut short
// to fit; a multibyte character is never split.
void CopyBytes(const std::string& text, char* buffer, std::uint32_t length) {
  // With length 0 there is no room even for the zero, and `length - 1` would wrap around.
  if (length == 0) return;
  std::size_t size = std::min<std::size_t>(text.size(), length - 1);
  if (size < text.size()) {
    std::mbstate_t state{};
    std::size_t whole = 0;
    while (whole < size) {
      const std::size_t step = std::mbrlen(text.data() + whole, size - whole, &state);
      // mbrlen reports invalid and incomplete sequences as huge values, so one comparison catches
      // both. In UTF-8, "aé" with length 3 has 2 bytes of room: "a" fits, half of "é" does not,
      // and "a" remains.
      if (step == 0 || step > size - whole) break;
      whole += step;
    }
    size = whole;
  }
  std::memcpy(buffer, text.data(), size);
  buffer[size] = '\0';
}

// Here `length` counts char16_t units, not bytes. For "a" plus a surrogate pair and length 3, the
// cut after two units drops back to "a".
void CopyUnits(std::u16string_view text, char16_t* buffer, std::uint32_t length) {
  if (length == 0) return;
  std::size_t size = std::min<std::size_t>(text.size(), length - 1);
  // Half of a surrogate pair is no character.
  if (size > 0 && size < text.size() && text[size - 1] >= 0xD800 && text[size - 1] < 0xDC00) --size;
  std::memcpy(buffer, text.data(), size * sizeof(char16_t));
  buffer[size] = u'\0';
}

}  // namespace

Velo::Velo() : Velo(OwnFolder()) {}

// `texts_` reads the member `moduleFolder_`, as the parameter has been moved from; the class must
// declare `moduleFolder_` before `texts_`.
Velo::Velo(std::string moduleFolder)
    : moduleFolder_(std::move(moduleFolder)),
      selection_(std::make_unique<RenameList>(RenameListRules::Classic())),
      texts_(std::make_unique<LanguageModule>(VeloShExtTexts(), moduleFolder_)) {
  ServerModule::Instance().Lock();
  texts_->Load("VeloShExt", LanguageEnvironment::FromProcess(), [](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
  });
}

Velo::~Velo() {
  if (menuBitmap_) DeleteObject(menuBitmap_);
  // Released by hand so that this happens before Unlock; implicit member destruction would come
  // after it, when the lock count may already be zero.
  selection_.reset();
  texts_.reset();
  commands_.store.reset();
  ServerModule::Instance().Unlock();
}

HRESULT Velo::QueryInterface(const GUID& iid, void** object) {
  if (!object) return E_POINTER;
  // IUnknown is answered with the IShellExtInit pointer every time, since COM compares objects by
  // their IUnknown pointer.
  if (iid == IID_IUnknown || iid == IID_IShellExtInit) {
    *object = static_cast<IShellExtInit*>(this);
  } else if (iid == IID_IContextMenu) {
    *object = static_cast<IContextMenu*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

std::uint32_t Velo::AddRef() { return ++references_; }

std::uint32_t Velo::Release() {
  // The count is copied because `references_` no longer exists after the delete.
  const std::uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT Velo::Initialize(const ITEMIDLIST*, IDataObject* data, HKEY) {
  selection_->ClearList();
  bool showIcon = true;
  ReadMenuOptions(menuMode_, showIcon);
  // Comes before the data check, so with the menu turned off even a null data object succeeds.
  if (menuMode_ == kNoMenu) return S_OK;
  if (showIcon && !menuBitmap_) menuBitmap_ = MakeMenuIcon();

  if (!data) return E_INVALIDARG;
  const FORMATETC format{
      .cfFormat = CF_HDROP, .ptd = nullptr, .dwAspect = DVASPECT_CONTENT, .lindex = -1, .tymed = TYMED_HGLOBAL};
  STGMEDIUM medium;
  if (Failed(data->GetData(format, &medium)) || !medium.hGlobal) return E_INVALIDARG;
  const std::uint32_t count = DragQueryFile(medium.hGlobal, kDropFileCount, nullptr, 0);
  std::vector<char> buffer(PATH_MAX);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t length =
        DragQueryFile(medium.hGlobal, i, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
    if (length == 0) continue;  // a path that cannot be read is skipped
    // Folders are looked at but never selected: AddOnePath lists files only.
    AddOnePath(*selection_, Utf8ToUtf16(std::string_view(buffer.data(), length)));
  }
  // Stays after the loop, because each DragQueryFile call reads from the medium's handle.
  ReleaseStgMedium(&medium);
  return S_OK;
}

HRESULT Velo::QueryContextMenu(HMENU menu, std::uint32_t position, std::uint32_t firstId, std::uint32_t,
                               std::uint32_t flags) {
  if ((flags & CMF_DEFAULTONLY) != 0 || menuMode_ == kNoMenu) return SuccessCode(0);
  const std::u16string product = Text(text::kProductName);
  std::uint16_t result = 0;
  if (menuMode_ == kSingleItem) {
    InsertMenuItemAt(menu, position, {.text = product, .id = firstId});
    result = 1;
  } else {
    HMENU popup = CreatePopupMenu();
    InsertMenuItemAt(popup, 0, {.text = Text(text::kOpen), .id = firstId});
    InsertMenuItemAt(popup, 1, {.text = Text(text::kTextChange), .id = firstId + 1});
    const std::string userStore = UserStorePath();
    const SettingsStore store = SettingsStore::OpenReadOnly(userStore);
    RefreshStore(commands_, store, moduleFolder_ + "default.cmds");
    menuOffsets_.clear();
    result = 2;
    if (commands_.store) {
      const std::u16string language = Text(text::kLanguageCode);
      const auto& commands = commands_.store->commands();
      // The result reserves an id for every stored command, offered or not, capped to fit 16 bits.
      // Three commands of which the second does not fit give offsets 2, 0, 3 and a result of 5.
      result = static_cast<std::uint16_t>(std::min<std::size_t>(commands.size() + 2, 0xFFFF));
      std::uint32_t next = 2;
      for (const RenameCommand& command : commands) {
        if (next < 0xFFFF && FitsSelection(command, *selection_)) {
          menuOffsets_.push_back(static_cast<std::int32_t>(next));
          InsertMenuItemAt(popup, next,
                           {.text = CommandStore::DisplayName(command.name, language), .id = firstId + next});
          ++next;
        } else {
          // Keeps the list parallel to the commands. Zero cannot be mistaken for an item, as
          // CommandAtOffset refuses offsets below 2.
          menuOffsets_.push_back(0);
        }
      }
    }
    InsertMenuItemAt(menu, position, {.text = product, .submenu = popup});
  }
  if (menuBitmap_ && menu && !menu->items.empty()) {
    // Clamps a position past the end to the last item: with 4 items, position 9 becomes 3.
    const std::uint32_t at = std::min<std::uint32_t>(position, static_cast<std::uint32_t>(menu->items.size() - 1));
    SetMenuItemBitmaps(menu, at, menuBitmap_, nullptr);
  }
  return SuccessCode(result);
}

const RenameCommand* Velo::CommandAtOffset(std::uint16_t offset) const {
  if (!commands_.store || offset < 2) return nullptr;
  const auto& commands = commands_.store->commands();
  // Both bounds are needed, since the list and the store are separate and may differ in length.
  // With offsets 2, 0, 3, offset 3 finds the third command.
  for (std::size_t i = 0; i < menuOffsets_.size() && i < commands.size(); ++i) {
    if (menuOffsets_[i] == offset) return &commands[i];
  }
  return nullptr;
}

std::u16string Velo::HelpText(std::uintptr_t offset, bool& found) const {
  found = true;
  if (offset == 0) return Text(text::kOpenHelp);
  if (offset == 1) return Text(text::kTextChangeHelp);
  // The range test precedes the cast, which would otherwise turn 0x10002 into 2 and describe the
  // wrong command.
  const RenameCommand* command = offset <= 0xFFFF ? CommandAtOffset(static_cast<std::uint16_t>(offset)) : nullptr;
  if (!command) {
    found = false;
    return {};
  }
  return Text(text::kStoredCommandHelp) + CommandStore::DisplayName(command->name, Text(text::kLanguageCode));
}

HRESULT Velo::GetCommandString(std::uintptr_t offset, std::uint32_t type, std::uint32_t*, char* buffer,
                               std::uint32_t length) {
  // The 8-bit verb and validation requests are not answered.
  if ((type & (GCS_HELPTEXTA | GCS_UNICODE)) == 0) return E_INVALIDARG;
  bool found = false;
  const std::u16string text = HelpText(offset, found);
  if (!found) return E_INVALIDARG;
  // A null buffer only asks whether the offset has a help text, so it is tested after the lookup.
  if (!buffer) return S_OK;
  if ((type & GCS_UNICODE) != 0) {
    CopyUnits(text, reinterpret_cast<char16_t*>(buffer), length);
  } else {
    CopyBytes(LocaleBytes(text), buffer, length);
  }
  return S_OK;
}

HRESULT Velo::InvokeCommand(const CMINVOKECOMMANDINFO* info) {
  if (!info || !IsIntVerb(info->lpVerb)) return E_INVALIDARG;
  const std::uint16_t offset = IntVerbOffset(info->lpVerb);
  const RenameCommand* command = nullptr;
  if (offset >= 2) {
    // Resolved before the library is loaded, so an unknown offset fails without loading anything
    // or showing a message.
    command = CommandAtOffset(offset);
    if (!command) return E_INVALIDARG;
  }
  // Lives until the function returns. If loading failed, the constructor has told the user, the
  // call below does nothing and the result is still S_OK.
  const ShellLibraryCall library(moduleFolder_, *texts_);
  if (offset == 0) {
    library.OpenRm(u"", *selection_);
  } else if (offset == 1) {
    library.RunChangeText(info->hwnd, *selection_);
  } else {
    library.RunRenameFiles(info->hwnd, *command, *selection_);
  }
  return S_OK;
}

}  // namespace velorin::shellext
