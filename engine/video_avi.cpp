// The date of an AVI video, from its RIFF chunks.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "engine/video_time.h"

namespace velorin {
namespace {

// hdrl holds the main header, one list per stream and a few small chunks.
constexpr int kMaxChunks = 1024;

struct Chunk {
  std::array<char, 4> id{};
  std::uint64_t payload = 0;
  std::uint64_t end = 0;  // after the padding to an even size

  bool Is(const char* name) const { return std::memcmp(id.data(), name, 4) == 0; }
};

std::optional<Chunk> ChunkAt(const ByteSource& source, std::uint64_t position, std::uint64_t limit) {
  std::array<std::uint8_t, 8> header{};
  if (position > limit || limit - position < header.size() || !source.ReadAt(position, header)) return std::nullopt;
  Chunk chunk;
  std::copy_n(header.begin(), 4, chunk.id.begin());
  const std::uint64_t size = LittleEndian32(header.data() + 4);
  chunk.payload = position + header.size();
  if (size > limit - chunk.payload) return std::nullopt;
  chunk.end = std::min(limit, chunk.payload + size + (size & 1));
  return chunk;
}

// The list's type: the four letters its payload starts with.
bool IsList(const ByteSource& source, const Chunk& chunk, const char* type) {
  std::array<char, 4> bytes{};
  return chunk.Is("LIST") && chunk.end - chunk.payload >= 4 &&
         source.ReadAt(chunk.payload, reinterpret_cast<std::uint8_t*>(bytes.data()), 4) &&
         std::memcmp(bytes.data(), type, 4) == 0;
}

std::optional<Chunk> FindChunk(const ByteSource& source, std::uint64_t begin, std::uint64_t limit,
                               bool (*wanted)(const ByteSource&, const Chunk&)) {
  std::uint64_t position = begin;
  for (int i = 0; i < kMaxChunks; ++i) {
    const auto chunk = ChunkAt(source, position, limit);
    if (!chunk) return std::nullopt;
    if (wanted(source, *chunk)) return chunk;
    position = chunk->end;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FileTicks> AviVideoTime(const ByteSource& source) {
  // The RIFF size is not trusted: files over 1 GB go on in AVIX parts after it.
  const auto hdrl =
      FindChunk(source, 12, source.size(), [](const ByteSource& s, const Chunk& c) { return IsList(s, c, "hdrl"); });
  if (!hdrl) return std::nullopt;
  const auto idit =
      FindChunk(source, hdrl->payload + 4, hdrl->end, [](const ByteSource&, const Chunk& c) { return c.Is("IDIT"); });
  if (!idit) return std::nullopt;
  const std::uint64_t size = idit->end - idit->payload;
  if (size > kMaxVideoDateBytes) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!source.ReadAt(idit->payload, reinterpret_cast<std::uint8_t*>(text.data()), text.size())) return std::nullopt;
  return AviTimeFromText(text);
}

}  // namespace velorin
