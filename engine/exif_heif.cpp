// Exif of HEIF pictures (HEIC, AVIF): the item of type "Exif" in the "meta" box, found in
// the item information ("iinf") and located by the item location table ("iloc"). The
// boxes are walked here rather than through libheif, which in the version Debian 12
// ships (1.15) reads the data of every item, the whole coded picture, to open a file.
#include <algorithm>
#include <array>
#include <cstring>

#include "engine/exif_blocks.h"
#include "engine/iso_boxes.h"

namespace velorin {
namespace {

// A phone's HEIC grid of 48 tiles has an item table of a few kilobytes.
constexpr std::uint64_t kMaxItemTableBytes = 256 * 1024;
constexpr std::uint32_t kMaxItems = 65536;
constexpr std::uint16_t kMaxExtents = 64;

struct Extent {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};

struct ItemLocation {
  int constructionMethod = 0;  // 0: file offsets, 1: offsets in the "idat" box
  std::uint64_t baseOffset = 0;
  std::vector<Extent> extents;
};

// Reads big-endian fields of a box held in memory; a read past the end fails and stays
// failed.
class FieldReader {
 public:
  explicit FieldReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }
  // A field of 0, 1, 2, 4 or 8 bytes.
  std::uint64_t Read(std::size_t size) {
    if (!ok_ || size > bytes_.size() - at_ || (size != 0 && size != 1 && size != 2 && size != 4 && size != 8)) {
      ok_ = false;
      return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = (value << 8) | bytes_[at_ + i];
    at_ += size;
    return value;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// The ID of the first item of type "Exif" in the item information box.
std::optional<std::uint32_t> FindExifItem(const ByteSource& source, const IsoBox& iinf) {
  std::array<std::uint8_t, 8> head{};
  if (!source.ReadAt(iinf.payload, head.data(), 6)) return std::nullopt;
  const bool wideCount = head[0] != 0;
  const std::uint32_t count = wideCount ? BigEndian32(&head[4]) : BigEndian16(&head[4]);
  std::uint64_t position = iinf.payload + (wideCount ? 8 : 6);
  for (std::uint32_t i = 0; i < std::min(count, kMaxItems); ++i) {
    const auto infe = BoxAt(source, position, iinf.end);
    if (!infe) return std::nullopt;
    position = infe->end;
    // Item entries of version 2 (16-bit IDs) and 3 (32-bit IDs) carry a type.
    std::array<std::uint8_t, 14> entry{};
    const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(infe->end - infe->payload, entry.size()));
    if (!infe->Is("infe") || !source.ReadAt(infe->payload, entry.data(), size)) continue;
    const int version = entry[0];
    if (version == 2 && size >= 12 && std::memcmp(&entry[8], "Exif", 4) == 0) return BigEndian16(&entry[4]);
    if (version == 3 && size >= 14 && std::memcmp(&entry[10], "Exif", 4) == 0) return BigEndian32(&entry[4]);
  }
  return std::nullopt;
}

std::optional<ItemLocation> FindItemLocation(const ByteSource& source, const IsoBox& iloc, std::uint32_t item) {
  const std::uint64_t size = iloc.end - iloc.payload;
  if (size > kMaxItemTableBytes) return std::nullopt;
  std::vector<std::uint8_t> table(static_cast<std::size_t>(size));
  if (!source.ReadAt(iloc.payload, table)) return std::nullopt;
  FieldReader fields(table);
  const int version = static_cast<int>(fields.Read(4) >> 24);
  if (version > 2) return std::nullopt;
  const std::uint64_t sizes = fields.Read(2);
  const std::size_t offsetSize = (sizes >> 12) & 15;
  const std::size_t lengthSize = (sizes >> 8) & 15;
  const std::size_t baseOffsetSize = (sizes >> 4) & 15;
  const std::size_t indexSize = version > 0 ? sizes & 15 : 0;
  const std::uint64_t count = fields.Read(version < 2 ? 2 : 4);
  for (std::uint64_t i = 0; fields.ok() && i < std::min<std::uint64_t>(count, kMaxItems); ++i) {
    ItemLocation location;
    const std::uint64_t id = fields.Read(version < 2 ? 2 : 4);
    if (version > 0) location.constructionMethod = static_cast<int>(fields.Read(2) & 15);
    fields.Read(2);  // data reference index
    location.baseOffset = fields.Read(baseOffsetSize);
    const std::uint64_t extents = fields.Read(2);
    for (std::uint64_t e = 0; fields.ok() && e < extents; ++e) {
      fields.Read(indexSize);
      const Extent extent{fields.Read(offsetSize), fields.Read(lengthSize)};
      if (location.extents.size() < kMaxExtents) location.extents.push_back(extent);
    }
    if (fields.ok() && id == item) return location;
  }
  return std::nullopt;
}

// The item's bytes, at most kMaxExifBytes of them.
std::optional<std::vector<std::uint8_t>> ReadItem(const ByteSource& source, const ItemLocation& location,
                                                  std::optional<IsoBox> idat) {
  std::uint64_t origin = 0;
  std::uint64_t limit = source.size();
  if (location.constructionMethod == 1) {
    if (!idat) return std::nullopt;
    origin = idat->payload;
    limit = idat->end;
  } else if (location.constructionMethod != 0) {
    return std::nullopt;  // built from other items: not how Exif is stored
  }
  std::vector<std::uint8_t> bytes;
  for (const Extent& extent : location.extents) {
    const std::uint64_t start = origin + location.baseOffset + extent.offset;
    if (start < origin || start > limit) return std::nullopt;
    // A length of 0 stands for everything up to the end.
    const std::uint64_t length = extent.length == 0 ? limit - start : extent.length;
    if (length > limit - start) return std::nullopt;
    const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(length, kMaxExifBytes - bytes.size()));
    const std::size_t at = bytes.size();
    bytes.resize(at + take);
    if (!source.ReadAt(start, bytes.data() + at, take)) return std::nullopt;
    if (bytes.size() == kMaxExifBytes) break;
  }
  return bytes;
}

}  // namespace

std::optional<ExifBlock> FindExifInHeif(const ByteSource& source) {
  const auto meta = FindBox(source, 0, source.size(), "meta");
  if (!meta) return std::nullopt;
  const std::uint64_t children = meta->payload + 4;  // after its version and flags
  const auto iinf = FindBox(source, children, meta->end, "iinf");
  const auto iloc = FindBox(source, children, meta->end, "iloc");
  if (!iinf || !iloc) return std::nullopt;
  const auto item = FindExifItem(source, *iinf);
  if (!item) return std::nullopt;
  const auto location = FindItemLocation(source, *iloc, *item);
  if (!location) return std::nullopt;
  auto bytes = ReadItem(source, *location, FindBox(source, children, meta->end, "idat"));
  // The item starts with the offset of the TIFF header after this 32-bit field.
  if (!bytes || bytes->size() < 4) return std::nullopt;
  const std::uint64_t tiff = 4 + std::uint64_t{BigEndian32(bytes->data())};
  if (tiff >= bytes->size()) return std::nullopt;
  return ExifBlock{tiff, std::move(*bytes)};
}

}  // namespace velorin
