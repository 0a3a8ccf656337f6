#include <array>

#include "engine/exif_blocks.h"

namespace velorin {
namespace {

// A JPEG has a handful of segments before its image data; many more means it is not one
// worth searching.
constexpr int kMaxJpegSegments = 256;

}  // namespace

// The first APP1 segment that carries Exif data. Segments are walked up to the start of
// the image data; an editor's JFIF segment may come first.
std::optional<ExifBlock> FindExifInJpeg(const ByteSource& source) {
  static constexpr std::size_t kExifHeaderSize = 6;
  std::uint64_t position = 2;
  for (int segment = 0; segment < kMaxJpegSegments; ++segment) {
    std::array<std::uint8_t, 4> marker{};
    if (!source.ReadAt(position, marker.data(), 2) || marker[0] != 0xFF) return std::nullopt;
    const std::uint8_t kind = marker[1];
    if (kind == 0xFF) {  // fill byte before a marker
      position += 1;
      continue;
    }
    if (kind == 0x01 || (kind >= 0xD0 && kind <= 0xD7)) {  // markers without a length
      position += 2;
      continue;
    }
    if (kind == 0xDA || kind == 0xD9) return std::nullopt;  // image data or the end: no Exif
    if (!source.ReadAt(position + 2, marker.data() + 2, 2)) return std::nullopt;
    const std::uint64_t length = BigEndian16(&marker[2]);
    if (length < 2) return std::nullopt;
    if (kind == 0xE1 && length >= 2 + kExifHeaderSize) {
      const std::uint64_t payload = position + 4;
      const std::uint64_t tiff = SkipExifHeader(source, payload);
      if (tiff != payload) return ExifBlock{tiff, std::nullopt, DateDirectory::ViaExifPointer};
    }
    position += 2 + length;
  }
  return std::nullopt;
}

}  // namespace velorin
