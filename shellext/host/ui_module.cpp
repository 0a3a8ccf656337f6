#include "shellext/host/ui_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "platform/host_message_box.h"
#include "platform/settings_paths.h"
#include "platform/utf.h"

namespace velorin::shellhost {

void* UiFunction(const char* name) {
  static void* module = nullptr;
  if (!module) {
    const std::string path = ProgramFolder() + "/VeloShellUi.so";
    module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* reason = dlerror();
      std::fprintf(stderr, "velorin-shell: %s\n", reason ? reason : "the window module cannot be loaded");
      return nullptr;
    }
  }
  return dlsym(module, name);
}

}  // namespace velorin::shellhost

// The message box the host offers the modules it loads (platform/host_message_box.h):
// the extension links no toolkit, so its messages are shown by the host's window module.
extern "C" __attribute__((visibility("default"))) void velorin_host_message_box(const char16_t* text,
                                                                                const char16_t* caption, int icon) {
  if (auto show = reinterpret_cast<VelorinShellMessageBoxFunction>(
          velorin::shellhost::UiFunction("velorin_shell_message_box"))) {
    show(text, caption, icon);
    return;
  }
  std::fprintf(stderr, "%s\n", velorin::Utf16ToUtf8(text ? text : u"").c_str());
}
