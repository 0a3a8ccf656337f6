#include <array>
#include <cstring>

#include "engine/exif_blocks.h"

namespace velorin {
namespace {

// An animated picture has a chunk per frame before its Exif chunk.
constexpr int kMaxWebpChunks = 4096;

}  // namespace

std::optional<ExifBlock> FindExifInWebp(const ByteSource& source) {
  std::uint64_t position = 12;  // "RIFF", the size, "WEBP"
  for (int i = 0; i < kMaxWebpChunks; ++i) {
    std::array<std::uint8_t, 8> header{};
    if (!source.ReadAt(position, header)) return std::nullopt;
    const std::uint64_t length = LittleEndian32(&header[4]);
    const std::uint64_t data = position + 8;
    if (!source.Holds(data, length)) return std::nullopt;
    if (std::memcmp(header.data(), "EXIF", 4) == 0) return ExifBlock{SkipExifHeader(source, data), std::nullopt};
    position = data + length + (length & 1);
  }
  return std::nullopt;
}

}  // namespace velorin
