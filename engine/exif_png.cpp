#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <zlib.h>

#include "engine/exif_blocks.h"

namespace velorin {
namespace {

// Editors write the image data in many chunks (8 KB each is common) and some put Exif
// after it, so the walk goes on past the image data, up to this many chunks.
constexpr int kMaxPngChunks = 4096;
constexpr std::size_t kMaxKeywordBytes = 80;
constexpr std::size_t kMaxItxtHeader = 512;
constexpr std::size_t kReadPiece = 4096;
// Hex text of a block of kMaxExifBytes with its line breaks and the header lines.
constexpr std::size_t kMaxProfileText = 2 * kMaxExifBytes + 2 * kMaxExifBytes / 64 + 256;

struct Chunk {
  std::array<std::uint8_t, 4> type{};
  std::uint64_t data = 0;
  std::uint64_t length = 0;

  bool Is(std::string_view name) const { return std::memcmp(type.data(), name.data(), 4) == 0; }
};

// Up to `limit` bytes of [offset, offset + length), inflated first when `compressed`.
// A stream that breaks off gives what came before the break.
std::vector<std::uint8_t> ReadText(const ByteSource& source, std::uint64_t offset, std::uint64_t length,
                                   bool compressed, std::size_t limit) {
  std::vector<std::uint8_t> text;
  if (!compressed) {
    text.resize(static_cast<std::size_t>(std::min<std::uint64_t>(length, limit)));
    if (!source.ReadAt(offset, text)) text.clear();
    return text;
  }
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return text;
  text.resize(limit);
  stream.next_out = text.data();
  stream.avail_out = static_cast<uInt>(limit);
  std::array<std::uint8_t, kReadPiece> piece{};
  std::uint64_t consumed = 0;
  while (stream.avail_out > 0) {
    if (stream.avail_in == 0) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), length - consumed));
      if (n == 0 || !source.ReadAt(offset + consumed, piece.data(), n)) break;
      consumed += n;
      stream.next_in = piece.data();
      stream.avail_in = static_cast<uInt>(n);
    }
    const int result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK) break;  // the end of the stream, or damage
  }
  text.resize(limit - stream.avail_out);
  inflateEnd(&stream);
  return text;
}

int HexValue(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A raw profile as ImageMagick and exiv2 write it: a line break, the profile's name, a
// line with its length in bytes, then the bytes as hex digits over many lines.
std::optional<std::vector<std::uint8_t>> DecodeRawProfile(const std::vector<std::uint8_t>& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == '\n') ++i;
  while (i < text.size() && text[i] != '\n') ++i;  // the name
  while (i < text.size() && (text[i] == '\n' || text[i] == ' ')) ++i;
  std::uint64_t length = 0;
  bool digits = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    length = std::min<std::uint64_t>(length * 10 + (text[i] - '0'), kMaxExifBytes);
    digits = true;
  }
  if (!digits) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(length));
  int high = -1;
  for (; i < text.size() && bytes.size() < length; ++i) {
    const int value = HexValue(text[i]);
    if (value < 0) continue;  // line breaks
    if (high < 0) {
      high = value;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high << 4 | value));
      high = -1;
    }
  }
  return bytes;
}

// The Exif block of a text chunk holding a raw Exif or APP1 profile.
std::optional<ExifBlock> ExifFromTextChunk(const ByteSource& source, const Chunk& chunk) {
  std::array<std::uint8_t, kMaxKeywordBytes + 1> head{};
  const std::size_t headSize = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.length, head.size()));
  if (!source.ReadAt(chunk.data, head.data(), headSize)) return std::nullopt;
  const std::string_view keyword(reinterpret_cast<const char*>(head.data()),
                                 std::find(head.begin(), head.begin() + headSize, 0) - head.begin());
  if (keyword == std::string_view(reinterpret_cast<const char*>(head.data()), headSize)) return std::nullopt;
  if (keyword != "Raw profile type exif" && keyword != "Raw profile type APP1") return std::nullopt;
  const std::uint64_t end = chunk.data + chunk.length;
  std::uint64_t text = chunk.data + keyword.size() + 1;
  bool compressed = false;
  if (chunk.Is("zTXt")) {
    compressed = true;
    text += 1;  // compression method
  } else if (chunk.Is("iTXt")) {
    // Compression flag and method, then a language tag and a translated keyword, each
    // ending in a zero; both are short, so one small read holds them.
    std::array<std::uint8_t, kMaxItxtHeader> fields{};
    const std::size_t size =
        static_cast<std::size_t>(std::min<std::uint64_t>(end - std::min(text, end), fields.size()));
    if (size < 4 || !source.ReadAt(text, fields.data(), size)) return std::nullopt;
    compressed = fields[0] != 0;
    const auto language = std::find(fields.begin() + 2, fields.begin() + size, 0);
    const auto translated =
        language == fields.begin() + size ? language : std::find(language + 1, fields.begin() + size, 0);
    if (translated == fields.begin() + size) return std::nullopt;
    text += static_cast<std::uint64_t>(translated - fields.begin()) + 1;
  }
  if (text > end) return std::nullopt;
  const auto bytes = DecodeRawProfile(ReadText(source, text, end - text, compressed, kMaxProfileText));
  if (!bytes) return std::nullopt;
  const SpanSource decoded(*bytes);
  return ExifBlock{SkipExifHeader(decoded, 0), std::move(*bytes), DateDirectory::ViaExifPointer};
}

}  // namespace

std::optional<ExifBlock> FindExifInPng(const ByteSource& source) {
  std::uint64_t position = 8;
  std::optional<ExifBlock> fromText;
  for (int i = 0; i < kMaxPngChunks; ++i) {
    std::array<std::uint8_t, 8> header{};
    if (!source.ReadAt(position, header)) break;
    Chunk chunk;
    chunk.length = BigEndian32(header.data());
    std::copy_n(header.begin() + 4, 4, chunk.type.begin());
    chunk.data = position + 8;
    if (!source.Holds(chunk.data, chunk.length)) break;
    if (chunk.Is("eXIf")) return ExifBlock{SkipExifHeader(source, chunk.data), std::nullopt};
    if (chunk.Is("IEND")) break;
    if (!fromText && (chunk.Is("tEXt") || chunk.Is("zTXt") || chunk.Is("iTXt"))) {
      fromText = ExifFromTextChunk(source, chunk);
    }
    position = chunk.data + chunk.length + 4;  // and the CRC
  }
  return fromText;
}

}  // namespace velorin
