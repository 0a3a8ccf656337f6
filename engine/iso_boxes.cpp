/*
 * Reads box headers from a source and steps from sibling to sibling. BoxAt checks a box's size
 * against the limit before returning it, and FindBox depends on that check to move forward.
 */
#include "engine/iso_boxes.h"

#include <algorithm>

namespace velorin {

std::optional<IsoBox> BoxAt(const ByteSource& source, std::uint64_t position, std::uint64_t limit) {
  limit = std::min(limit, source.size());
  std::array<std::uint8_t, 16> header{};
  if (position > limit || limit - position < 8 || !source.ReadAt(position, header.data(), 8)) return std::nullopt;
  IsoBox box;
  std::copy_n(header.begin() + 4, 4, box.type.begin());
  std::uint64_t size = BigEndian32(header.data());
  box.payload = position + 8;
  if (size == 1) {
    if (limit - position < 16 || !source.ReadAt(position + 8, header.data() + 8, 8)) return std::nullopt;
    size = BigEndian64(header.data() + 8);
    box.payload = position + 16;
  } else if (size == 0) {
    size = limit - position;
  }
  // A size smaller than the header itself (8 or 16 bytes) is refused, so end lies past position
  // and FindBox cannot stand still. Comparing differences instead of sums keeps a huge 64-bit size
  // from wrapping.
  if (size < box.payload - position || size > limit - position) return std::nullopt;
  box.end = position + size;
  return box;
}

std::optional<IsoBox> FindBox(const ByteSource& source, std::uint64_t begin, std::uint64_t limit,
                              std::string_view type) {
  std::uint64_t position = begin;
  for (int i = 0; i < kMaxSiblingBoxes; ++i) {
    const auto box = BoxAt(source, position, limit);
    if (!box) return std::nullopt;
    if (box->Is(type)) return box;
    position = box->end;
  }
  return std::nullopt;
}

}  // namespace velorin
