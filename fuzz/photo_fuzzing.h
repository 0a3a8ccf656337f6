#pragma once
// What every photo date fuzz target checks: no crash, no read out of bounds, no
// allocation steered by the data; a date found is at most the bounded length and holds
// no zero; a photo's time is its date's; a video's (which has no Exif date) is never
// before 1601.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/photo_time.h"

namespace velorin::fuzzing {

// Runs the reader on `prefix` followed by the fuzzer's bytes, so that a target reaches
// one container's finder without having to guess its signature.
inline int CheckPhotoDate(std::span<const std::uint8_t> prefix, const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(prefix.begin(), prefix.end());
  bytes.insert(bytes.end(), data, data + size);
  const auto date = ParsePhotoDate(bytes);
  if (date && date->size() > kMaxPhotoDateBytes) std::abort();
  if (date && date->find('\0') != std::string::npos) std::abort();
  const auto time = ParsePhotoTime(bytes);
  if (date && time != PhotoTimeFromDate(*date)) std::abort();
  if (!date && time && *time < 0) std::abort();
  return 0;
}

}  // namespace velorin::fuzzing
