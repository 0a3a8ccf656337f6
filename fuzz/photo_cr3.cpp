// Feeds the photo date reader arbitrary bytes after the ftyp box of a Canon CR3 file.
#include "photo_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static constexpr std::uint8_t kPrefix[] = {0, 0, 0, 24, 'f', 't', 'y', 'p', 'c', 'r', 'x', ' ',
                                             0, 0, 0, 1,  'c', 'r', 'x', ' ', 'i', 's', 'o', 'm'};
  return velorin::fuzzing::CheckPhotoDate(kPrefix, data, size);
}
