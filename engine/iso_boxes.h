#pragma once
// Boxes of the ISO base media file format (HEIF, JPEG XL, Canon CR3, MP4): a 32-bit size
// (1: a 64-bit size follows; 0: to the end of the enclosing box) and a four-letter type.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/byte_source.h"

namespace velorin {

// Containers worth reading hold a few dozen boxes at any level.
inline constexpr int kMaxSiblingBoxes = 1024;

struct IsoBox {
  std::array<char, 4> type{};
  std::uint64_t payload = 0;  // where the box's content starts
  std::uint64_t end = 0;      // just after the box

  bool Is(std::string_view name) const { return name.size() == 4 && std::string_view(type.data(), 4) == name; }
};

// The box at `position`, which must end by `limit` (itself within the source).
std::optional<IsoBox> BoxAt(const ByteSource& source, std::uint64_t position, std::uint64_t limit);

// The first box of the type among the boxes from `begin` to `limit`.
std::optional<IsoBox> FindBox(const ByteSource& source, std::uint64_t begin, std::uint64_t limit,
                              std::string_view type);

}  // namespace velorin
