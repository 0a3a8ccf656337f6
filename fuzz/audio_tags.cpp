// Feeds arbitrary bytes to the tag reader of VeloTags.so, through its C interface, as a
// file named ".mp3" (the name only matters for MPEG data without a clear start).
// Properties: no crash, no exception out, no failure but running out of memory, every
// text within its slot.
#include <cstdint>
#include <cstdlib>

#include "tags/velo_tags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  velotags_texts texts;
  const int result = velotags_read_memory(data, size, "fuzz.mp3", &texts);
  if (result != VELOTAGS_READ && result != VELOTAGS_NOT_AUDIO) std::abort();
  for (int slot = 0; slot < VELOTAGS_SLOT_COUNT; ++slot) {
    if (texts.length[slot] > VELOTAGS_MAX_UNITS) std::abort();
    if (result == VELOTAGS_NOT_AUDIO && texts.length[slot] != 0) std::abort();
  }
  return 0;
}
