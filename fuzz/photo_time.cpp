// Feeds arbitrary bytes to the photo date reader, whatever container they start like.
#include "photo_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  return velorin::fuzzing::CheckPhotoDate({}, data, size);
}
