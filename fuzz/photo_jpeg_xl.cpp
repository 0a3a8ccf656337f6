// Feeds the photo date reader arbitrary bytes after the signature box of JPEG XL.
#include "photo_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static constexpr std::uint8_t kPrefix[] = {0, 0, 0, 0x0C, 'J', 'X', 'L', ' ', 0x0D, 0x0A, 0x87, 0x0A};
  return velorin::fuzzing::CheckPhotoDate(kPrefix, data, size);
}
