#pragma once
// Message boxes for modules that link no toolkit (the context-menu extension): the host
// process that loaded them shows the box when it offers `velorin_host_message_box`, as
// every Windows process offers MessageBox; otherwise the text goes to standard error.
#include <string_view>

extern "C" {
// Exported by a host with windows; `icon` is one of velorin::MessageIcon.
using VelorinHostMessageBox = void (*)(const char16_t* text, const char16_t* caption, int icon);
}

namespace velorin {

enum class MessageIcon : int { None = 0, Information = 1, Warning = 2, Error = 3 };

inline constexpr const char* kHostMessageBoxSymbol = "velorin_host_message_box";

void ShowHostMessage(std::u16string_view text, std::u16string_view caption, MessageIcon icon);

}  // namespace velorin
