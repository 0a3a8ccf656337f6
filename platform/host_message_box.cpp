/*
 * Shows a message through a function the host process exports, looked up anew on each call, or
 * prints it as one line to standard error.
 */
#include "platform/host_message_box.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "platform/utf.h"

namespace velorin {

void ShowHostMessage(std::u16string_view text, std::u16string_view caption, MessageIcon icon) {
  // The host's own symbol, found among what the process has loaded.
  if (void* symbol = dlsym(RTLD_DEFAULT, kHostMessageBoxSymbol)) {
    // A view need not end in a zero, which the host's plain pointers rely on.
    const std::u16string ownText(text), ownCaption(caption);
    reinterpret_cast<VelorinHostMessageBox>(symbol)(ownText.c_str(), ownCaption.c_str(), static_cast<int>(icon));
    return;
  }
  const std::string line = Utf16ToUtf8(caption.empty() ? text : std::u16string(caption) + u": " + std::u16string(text));
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace velorin
