#pragma once
// The host's windows live in a module of their own (VeloShellUi.so beside the host),
// loaded only when a window is needed: the menu a file manager asks for on every
// right-click is printed without loading a toolkit.
#include "shellext/host/context_menu_session.h"

extern "C" {
// Shows the menu at the mouse; the chosen item's offset, or -1.
using VelorinShellPopupFunction = int (*)(const velorin::shellhost::ShellMenu& menu);
// A message box; `icon` is one of velorin::MessageIcon.
using VelorinShellMessageBoxFunction = void (*)(const char16_t* text, const char16_t* caption, int icon);
}

namespace velorin::shellhost {

// The module's function of that name, the module loaded on first use; none (with a
// message on standard error) when it cannot be loaded.
void* UiFunction(const char* name);

}  // namespace velorin::shellhost
