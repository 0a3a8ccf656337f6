// Feeds the photo date reader arbitrary bytes from seeds of every video container it reads:
// MP4, MOV, M4V, 3GP, Matroska, WebM and AVI.
#include "photo_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  return velorin::fuzzing::CheckPhotoDate({}, data, size);
}
