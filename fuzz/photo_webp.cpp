// Feeds the photo date reader arbitrary bytes after the RIFF header of a WebP file.
#include "photo_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static constexpr std::uint8_t kPrefix[] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
  return velorin::fuzzing::CheckPhotoDate(kPrefix, data, size);
}
