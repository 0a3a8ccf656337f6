// Feeds arbitrary bytes to the photo date reader. Properties: no crash, no read out of
// bounds, no allocation steered by the data; a date found is at most the bounded length.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/photo_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto date = velorin::ParsePhotoDate(bytes);
  if (date && date->size() > velorin::kMaxPhotoDateBytes) std::abort();
  if (date && date->find('\0') != std::string::npos) std::abort();
  const auto time = velorin::ParsePhotoTime(bytes);
  if (time.has_value() != (date && date->size() >= 19)) std::abort();
  return 0;
}
