// Feeds the photo date reader arbitrary bytes after an ftyp box of HEIC, as heif-enc writes it.
#include "photo_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static constexpr std::uint8_t kPrefix[] = {0, 0, 0,   28,  'f', 't', 'y', 'p', 'h', 'e', 'i', 'c', 0,   0,
                                             0, 0, 'm', 'i', 'f', '1', 'h', 'e', 'i', 'c', 'm', 'i', 'a', 'f'};
  return velorin::fuzzing::CheckPhotoDate(kPrefix, data, size);
}
