/*
 * Reads the date from a located Exif block, in the file or in its decoded bytes, and steps over an
 * optional Exif header.
 */
#include "engine/exif_blocks.h"

#include <array>

namespace velorin {

std::optional<std::string> DateFromBlock(const ByteSource& source, const ExifBlock& block) {
  if (!block.decoded) return DateFromTiff(source, block.base, block.where);
  return DateFromTiff(SpanSource(*block.decoded), block.base, block.where);
}

std::uint64_t SkipExifHeader(const ByteSource& source, std::uint64_t offset) {
  static constexpr std::array<std::uint8_t, 6> kExifHeader = {'E', 'x', 'i', 'f', 0, 0};
  std::array<std::uint8_t, kExifHeader.size()> header{};
  // A failed read also leaves the offset unchanged.
  return source.ReadAt(offset, header) && header == kExifHeader ? offset + kExifHeader.size() : offset;
}

}  // namespace velorin
