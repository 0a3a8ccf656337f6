// Feeds the photo date reader arbitrary bytes after a PNG signature.
#include "photo_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static constexpr std::uint8_t kPrefix[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return velorin::fuzzing::CheckPhotoDate(kPrefix, data, size);
}
