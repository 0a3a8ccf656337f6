// The date of a Matroska or WebM video, from its EBML elements.
#include <algorithm>
#include <array>

#include "engine/video_time.h"

namespace velorin {
namespace {

// Segment and Info hold a few dozen elements before the clusters.
constexpr int kMaxSiblingElements = 1024;

constexpr std::uint32_t kEbmlHeader = 0x1A45DFA3;
constexpr std::uint32_t kSegment = 0x18538067;
constexpr std::uint32_t kInfo = 0x1549A966;
constexpr std::uint32_t kDateUtc = 0x4461;

// 2001-01-01, Matroska's epoch, in seconds from 1970-01-01.
constexpr std::int64_t kMatroskaEpoch = 978'307'200;

struct Element {
  std::uint32_t id = 0;
  std::uint64_t payload = 0;
  std::uint64_t end = 0;
  bool unknownSize = false;  // a live recording's segment or cluster: it runs to its parent's end
};

// A variable-length number: the count of leading zero bits of the first byte says how
// many bytes follow. The length marker is kept for ids and dropped for sizes.
std::optional<std::uint64_t> VarInt(const std::uint8_t* bytes, std::size_t available, std::size_t maxLength,
                                    bool keepMarker, std::size_t& length, bool& allOnes) {
  if (available == 0 || bytes[0] == 0) return std::nullopt;
  length = 1;
  while (!(bytes[0] & (0x80 >> (length - 1)))) ++length;
  if (length > maxLength || length > available) return std::nullopt;
  std::uint64_t value = keepMarker ? bytes[0] : bytes[0] & (0xFF >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 8) | bytes[i];
  allOnes = value == (std::uint64_t{1} << (7 * length)) - 1;
  return value;
}

// The element at `position`, which must end by `limit`.
std::optional<Element> ElementAt(const ByteSource& source, std::uint64_t position, std::uint64_t limit) {
  limit = std::min(limit, source.size());
  if (position >= limit) return std::nullopt;
  std::array<std::uint8_t, 12> header{};
  const std::size_t available = static_cast<std::size_t>(std::min<std::uint64_t>(header.size(), limit - position));
  if (!source.ReadAt(position, header.data(), available)) return std::nullopt;
  std::size_t idLength = 0;
  std::size_t sizeLength = 0;
  bool allOnes = false;
  const auto id = VarInt(header.data(), available, 4, true, idLength, allOnes);
  if (!id) return std::nullopt;
  const auto size = VarInt(header.data() + idLength, available - idLength, 8, false, sizeLength, allOnes);
  if (!size) return std::nullopt;
  Element element{static_cast<std::uint32_t>(*id), position + idLength + sizeLength, limit, allOnes};
  if (!allOnes) {
    if (*size > limit - element.payload) return std::nullopt;
    element.end = element.payload + *size;
  }
  return element;
}

// The first element with the id among those from `begin` to `limit`. An element of
// unknown size other than the one sought cannot be stepped over and ends the search.
std::optional<Element> FindElement(const ByteSource& source, std::uint64_t begin, std::uint64_t limit,
                                   std::uint32_t id) {
  std::uint64_t position = begin;
  for (int i = 0; i < kMaxSiblingElements; ++i) {
    const auto element = ElementAt(source, position, limit);
    if (!element) return std::nullopt;
    if (element->id == id) return element;
    if (element->unknownSize) return std::nullopt;
    position = element->end;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FileTicks> MatroskaVideoTime(const ByteSource& source) {
  const auto header = ElementAt(source, 0, source.size());
  if (!header || header->id != kEbmlHeader || header->unknownSize) return std::nullopt;
  const auto segment = FindElement(source, header->end, source.size(), kSegment);
  if (!segment) return std::nullopt;
  // Info comes before the clusters; a cluster of unknown size ends the search.
  const auto info = FindElement(source, segment->payload, segment->end, kInfo);
  if (!info || info->unknownSize) return std::nullopt;
  const auto date = FindElement(source, info->payload, info->end, kDateUtc);
  if (!date || date->unknownSize) return std::nullopt;
  const std::uint64_t size = date->end - date->payload;
  std::array<std::uint8_t, 8> bytes{};
  if (size == 0 || size > bytes.size() || !source.ReadAt(date->payload, bytes.data(), size)) return std::nullopt;
  // A signed big-endian number of 1 to 8 bytes.
  std::uint64_t raw = bytes[0] & 0x80 ? ~std::uint64_t{0} : 0;
  for (std::size_t i = 0; i < size; ++i) raw = (raw << 8) | bytes[i];
  const auto nanoseconds = static_cast<std::int64_t>(raw);
  std::int64_t seconds = nanoseconds / 1'000'000'000;
  std::int64_t rest = nanoseconds % 1'000'000'000;
  if (rest < 0) {
    --seconds;
    rest += 1'000'000'000;
  }
  return UtcVideoTime(kMatroskaEpoch + seconds, static_cast<std::uint32_t>(rest));
}

}  // namespace velorin
