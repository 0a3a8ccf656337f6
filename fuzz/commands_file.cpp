// Feeds arbitrary bytes to the ".cmds" reader, both ways of reading 8-bit files.
// Properties: no crash, no endless loop; the file written from the commands read gives
// the same file again when read back and written once more.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "commands/command_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (velorin::EightBitText eightBit : {velorin::EightBitText::Utf8, velorin::EightBitText::Bytes}) {
    velorin::CommandStore first(velorin::CaseRules::Classic());
    first.ImportBytes(bytes, eightBit);
    const std::string written = first.CommandsFileBytes();
    velorin::CommandStore second(velorin::CaseRules::Classic());
    second.ImportBytes(written, eightBit);
    if (second.count() != first.count()) std::abort();
    if (second.CommandsFileBytes() != written) std::abort();
  }
  return 0;
}
