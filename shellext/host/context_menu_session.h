#pragma once
// What a shell does when the user right-clicks files: reads the handlers registered for
// every file in the classes store, loads each handler's module, hands it the selection
// and asks it for its menu. The first handler that adds items is kept, to describe its
// items and to invoke one of them; the others are let go.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/com.h"
#include "platform/settings_store.h"

namespace velorin::shellhost {

struct ShellMenuItem {
  std::uint16_t offset = 0;
  std::u16string text;
  std::u16string help;  // what GetCommandString gives; empty when it gives nothing
};

struct ShellMenu {
  std::u16string title;  // the item the handler inserted into the shell's menu
  std::optional<Bitmap> icon;
  // The submenu's items, or the one item when the handler inserted no submenu.
  std::vector<ShellMenuItem> items;
};

class ContextMenuSession {
 public:
  ContextMenuSession();
  ~ContextMenuSession();
  ContextMenuSession(const ContextMenuSession&) = delete;
  ContextMenuSession& operator=(const ContextMenuSession&) = delete;

  // Runs Initialize and QueryContextMenu of each handler on `paths` (absolute). A
  // handler whose module is refused or fails is reported in `problems` and skipped.
  void Build(const SettingsStore& classes, const std::vector<std::string>& paths);

  const ShellMenu& menu() const { return menu_; }
  bool hasMenu() const { return contextMenu_ != nullptr; }
  const std::vector<std::string>& problems() const { return problems_; }

  // InvokeCommand of the kept handler with this offset; its result.
  HRESULT Invoke(std::uint16_t offset, VeloWindowHandle owner = 0);

 private:
  struct Module;
  bool TryHandler(const std::u16string& classIdText, const SettingsStore& classes,
                  const std::vector<std::string>& paths);
  void Release();

  std::vector<std::unique_ptr<Module>> modules_;
  IContextMenu* contextMenu_ = nullptr;
  std::uint32_t firstId_ = 1;
  ShellMenu menu_;
  std::vector<std::string> problems_;
};

}  // namespace velorin::shellhost
