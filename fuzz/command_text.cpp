// Feeds arbitrary UTF-16 text to the command text reader. Properties: no crash, no
// endless loop, no read out of bounds; a command that reads writes a text that reads
// back to an equal command (current form) or to the same text again (older form).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/command_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::u16string text(size / 2, u'\0');
  for (size_t i = 0; i + 1 < size; i += 2) text[i / 2] = static_cast<char16_t>(data[i] | (data[i + 1] << 8));

  velorin::RenameCommand first;
  if (!velorin::ReadCommandText(text, first)) return 0;
  const std::u16string written = velorin::WriteCommandText(first);
  velorin::RenameCommand second;
  if (!velorin::ReadCommandText(written, second)) std::abort();
  const bool olderForm =
      text.find_first_not_of(u' ') != std::u16string::npos && text[text.find_first_not_of(u' ')] == u'"';
  if (!olderForm && !(second == first)) std::abort();
  if (velorin::WriteCommandText(second) != written) std::abort();
  return 0;
}
