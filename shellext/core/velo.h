#pragma once
// One use of the context menu: a shell hands the object the selected files
// (Initialize), asks it for its items (QueryContextMenu), for their help texts
// (GetCommandString), and runs the one the user picks (InvokeCommand). The object
// renames nothing itself: each item calls the shell rename library for one call.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commands/refresh_store.h"
#include "platform/com.h"
#include "platform/language_module.h"
#include "renamelist/rename_list.h"

namespace velorin::shellext {

// The menu's three modes, the value "Shell Context Menu" of the options.
inline constexpr std::int32_t kNoMenu = 0;
inline constexpr std::int32_t kSingleItem = 1;
inline constexpr std::int32_t kSubmenu = 2;

class Velo final : public IShellExtInit, public IContextMenu {
 public:
  // The module's own folder (ending in "/") holds VeloDll.so, default.cmds and the
  // language modules.
  Velo();
  explicit Velo(std::string moduleFolder);

  HRESULT QueryInterface(const GUID& iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  HRESULT Initialize(const ITEMIDLIST* folder, IDataObject* data, HKEY programKey) override;
  HRESULT QueryContextMenu(HMENU menu, std::uint32_t position, std::uint32_t firstId, std::uint32_t lastId,
                           std::uint32_t flags) override;
  HRESULT InvokeCommand(const CMINVOKECOMMANDINFO* info) override;
  HRESULT GetCommandString(std::uintptr_t offset, std::uint32_t type, std::uint32_t* reserved, char* buffer,
                           std::uint32_t length) override;

  const RenameList& selection() const { return *selection_; }
  std::int32_t menuMode() const { return menuMode_; }
  // The stored command shown at `offset` of the last menu; none when no command is.
  const RenameCommand* CommandAtOffset(std::uint16_t offset) const;

 private:
  ~Velo();

  std::u16string Text(std::int32_t number) const { return texts_->Text(number); }
  std::u16string HelpText(std::uintptr_t offset, bool& found) const;

  std::atomic<std::uint32_t> references_{1};
  std::string moduleFolder_;
  HBITMAP menuBitmap_ = nullptr;
  std::unique_ptr<RenameList> selection_;
  ExtensionCommands commands_;             // the store copy and whether it was loaded once
  std::vector<std::int32_t> menuOffsets_;  // per stored command: its offset in the last menu, or 0
  std::int32_t menuMode_ = kSubmenu;
  std::unique_ptr<LanguageModule> texts_;
};

}  // namespace velorin::shellext
