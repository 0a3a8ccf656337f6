#include "tags/asf_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <taglib/tiostream.h>

namespace velorin::tags {
namespace {

using Guid = std::array<std::uint8_t, 16>;

constexpr Guid kExtendedContentDescription = {0x40, 0xA4, 0xD0, 0xD2, 0x07, 0xE3, 0xD2, 0x11,
                                              0x97, 0xF0, 0x00, 0xA0, 0xC9, 0x5E, 0xA8, 0x50};
constexpr Guid kHeaderExtension = {0xB5, 0x03, 0xBF, 0x5F, 0x2E, 0xA9, 0xCF, 0x11,
                                   0x8E, 0xE3, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
constexpr Guid kMetadata = {0xEA, 0xCB, 0xF8, 0xC5, 0xAF, 0x5B, 0x77, 0x48,
                            0x84, 0x67, 0xAA, 0x8C, 0x44, 0xFA, 0x4C, 0xCA};
constexpr Guid kMetadataLibrary = {0x94, 0x1C, 0x23, 0x44, 0x98, 0x94, 0xD1, 0x49,
                                   0xA1, 0x41, 0x1D, 0x13, 0x4E, 0x45, 0x70, 0x54};
constexpr Guid kCodecList = {0x40, 0x52, 0xD1, 0x86, 0x1D, 0x31, 0xD0, 0x11,
                             0xA3, 0xA4, 0x00, 0xA0, 0xC9, 0x03, 0x48, 0xF6};

constexpr std::size_t kObjectHeader = 24;  // GUID and 64-bit size
// A header has a dozen objects; more are not walked (TagLib stops where it fails).
constexpr int kMaxObjects = 256;

std::uint64_t LittleEndian(const std::uint8_t* bytes, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// The first bytes of an object: its GUID, size and the count fields after them.
struct ObjectStart {
  Guid guid{};
  std::uint64_t size = 0;
  std::array<std::uint8_t, 24> after{};  // what follows the object header
};

bool ReadStart(TagLib::IOStream& stream, long position, ObjectStart& object) {
  stream.seek(position);
  const TagLib::ByteVector bytes = stream.readBlock(kObjectHeader + object.after.size());
  if (bytes.size() < kObjectHeader) return false;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  std::copy_n(data, 16, object.guid.begin());
  object.size = LittleEndian(data + 16, 8);
  object.after.fill(0);
  std::copy(data + kObjectHeader, data + bytes.size(), object.after.begin());
  return true;
}

// Whether a list of `count` entries of at least `entry` bytes, starting `offset` bytes
// into the object, fits in it.
bool Fits(const ObjectStart& object, std::uint64_t offset, std::uint64_t count, std::uint64_t entry) {
  return offset <= object.size && count <= (object.size - offset) / entry;
}

// Walks the objects in [begin, end); `inExtension` for those inside a header extension.
bool ObjectsAreSound(TagLib::IOStream& stream, std::uint64_t begin, std::uint64_t end, int count, bool inExtension) {
  std::uint64_t position = begin;
  for (int i = 0; i < std::min(count, kMaxObjects) && position + kObjectHeader <= end; ++i) {
    ObjectStart object;
    if (!ReadStart(stream, static_cast<long>(position), object)) return true;
    if (object.size < kObjectHeader || object.size > end - position) return false;
    const std::uint8_t* after = object.after.data();
    if (object.guid == kExtendedContentDescription && !Fits(object, 26, LittleEndian(after, 2), 6)) return false;
    if ((object.guid == kMetadata || object.guid == kMetadataLibrary) &&
        !Fits(object, 26, LittleEndian(after, 2), 12)) {
      return false;
    }
    if (object.guid == kCodecList && !Fits(object, 44, LittleEndian(after + 16, 4), 8)) return false;
    if (!inExtension && object.guid == kHeaderExtension) {
      // Reserved GUID and number, the size of the data, then objects.
      const std::uint64_t data = position + 46;
      if (data > position + object.size || !ObjectsAreSound(stream, data, position + object.size, kMaxObjects, true)) {
        return false;
      }
    }
    position += object.size;
  }
  return true;
}

}  // namespace

bool AsfHeaderIsSound(TagLib::IOStream& stream) {
  stream.seek(0);
  const TagLib::ByteVector header = stream.readBlock(30);
  if (header.size() < 30) return false;
  const auto* data = reinterpret_cast<const std::uint8_t*>(header.data());
  const std::uint64_t size =
      std::min<std::uint64_t>(LittleEndian(data + 16, 8), static_cast<std::uint64_t>(stream.length()));
  const int count = static_cast<int>(std::min<std::uint64_t>(LittleEndian(data + 24, 4), kMaxObjects));
  const bool sound = ObjectsAreSound(stream, 30, size, count, false);
  stream.seek(0);
  return sound;
}

}  // namespace velorin::tags
