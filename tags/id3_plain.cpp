#include "tags/id3_plain.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "tags/id3_frames.h"

namespace velorin::tags {
namespace {

constexpr long kTagHeaderSize = 10;
// The most of a text frame's field that is read: texts are cut far shorter, and a frame
// that claims megabytes costs no more than this.
constexpr std::uint32_t kMaxFieldBytes = 64 * 1024;

struct SlotFrame {
  std::string_view id;
  velotags_slot slot;
};

// The frames of the seven slots by their v2.3/v2.4 names and their v2.2 ones.
constexpr std::array<SlotFrame, 16> kSlotFrames = {{
    {"TALB", VELOTAGS_ALBUM},
    {"TAL", VELOTAGS_ALBUM},
    {"TCOM", VELOTAGS_COMPOSER},
    {"TCM", VELOTAGS_COMPOSER},
    {"TIT2", VELOTAGS_TITLE},
    {"TT2", VELOTAGS_TITLE},
    {"TIT3", VELOTAGS_SUBTITLE},
    {"TT3", VELOTAGS_SUBTITLE},
    {"TPE1", VELOTAGS_ARTIST},
    {"TP1", VELOTAGS_ARTIST},
    {"TPE2", VELOTAGS_ARTIST},
    {"TP2", VELOTAGS_ARTIST},
    {"TPE3", VELOTAGS_CONDUCTOR},
    {"TP3", VELOTAGS_CONDUCTOR},
    {"TRCK", VELOTAGS_TRACKNO},
    {"TRK", VELOTAGS_TRACKNO},
}};

std::optional<velotags_slot> SlotOf(std::string_view id) {
  for (const SlotFrame& frame : kSlotFrames) {
    if (frame.id == id) return frame.slot;
  }
  return std::nullopt;
}

bool IsNameCharacter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::uint32_t BigEndian(const std::uint8_t* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

// Seven bits of each of four bytes, or nothing when a byte has its top bit set.
std::optional<std::uint32_t> SyncSafe(const std::uint8_t* bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    if (bytes[i] & 0x80) return std::nullopt;
    value = (value << 7) | bytes[i];
  }
  return value;
}

// The tag's bytes after its header, `available` of them, read a piece at a time.
class TagBody {
 public:
  TagBody(TagLib::IOStream& stream, std::uint32_t available) : stream_(stream), available_(available) {}

  std::uint32_t size() const { return available_; }

  // `count` bytes at `offset` of the body, or fewer where the body ends.
  const TagLib::ByteVector& Read(std::uint32_t offset, std::uint32_t count) {
    count = std::min(count, offset < available_ ? available_ - offset : 0);
    stream_.seek(kTagHeaderSize + static_cast<long>(offset));
    bytes_ = stream_.readBlock(count);
    return bytes_;
  }

  // Whether a v2.4 frame name starts at `offset`, as TagLib's test for sizes written by
  // iTunes asks.
  bool NameAt(std::uint64_t offset) {
    if (offset + 4 > available_) return false;
    const TagLib::ByteVector& name = Read(static_cast<std::uint32_t>(offset), 4);
    if (name.size() != 4) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return IsNameCharacter(static_cast<std::uint8_t>(c)); });
  }

 private:
  TagLib::IOStream& stream_;
  std::uint32_t available_;
  TagLib::ByteVector bytes_;
};

std::span<const std::uint8_t> BytesOf(const TagLib::ByteVector& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// Where the frames start after an extended header: v2.3 gives the size of the rest of it
// (6, or 10 with a CRC), v2.4 the synchsafe size of all of it. TagLib 1.13 reads the
// v2.3 size as the whole header's and so loses every frame of such a tag; any other
// size is left to TagLib.
std::optional<std::uint32_t> ExtendedHeaderSize(TagBody& body, int version) {
  const TagLib::ByteVector bytes = body.Read(0, 4);
  if (bytes.size() != 4) return std::nullopt;
  const std::span<const std::uint8_t> size = BytesOf(bytes);
  if (version == 3) {
    const std::uint32_t rest = BigEndian(size.data(), 4);
    if (rest != 6 && rest != 10) return std::nullopt;
    return 4 + rest;
  }
  const std::optional<std::uint32_t> whole = SyncSafe(size.data());
  if (!whole || *whole < 6) return std::nullopt;
  return *whole;
}

}  // namespace

std::optional<TagTexts> ReadPlainId3v2(TagLib::IOStream& stream) {
  stream.seek(0);
  const TagLib::ByteVector headerBytes = stream.readBlock(kTagHeaderSize);
  if (headerBytes.size() != kTagHeaderSize) return std::nullopt;
  const std::span<const std::uint8_t> header = BytesOf(headerBytes);
  const int version = header[3];
  const std::uint8_t flags = header[5];
  // Unsynchronisation; v2.2 compression; a v2.4 footer.
  if (version < 2 || version > 4 || header[4] == 0xFF || (flags & 0x80) != 0 || (version == 2 && (flags & 0x40)) ||
      (version == 4 && (flags & 0x10))) {
    return std::nullopt;
  }
  const bool extendedHeader = version > 2 && (flags & 0x40);
  const std::optional<std::uint32_t> tagSize = SyncSafe(&header[6]);
  if (!tagSize) return std::nullopt;
  TagTexts texts;
  if (*tagSize == 0) return texts;

  const long length = stream.length();
  const std::uint32_t available =
      static_cast<std::uint32_t>(std::min<long>(*tagSize, length > kTagHeaderSize ? length - kTagHeaderSize : 0));
  const std::uint32_t frameHeaderSize = version == 2 ? 6 : 10;
  const std::uint32_t nameSize = version == 2 ? 3 : 4;
  if (available <= frameHeaderSize) return std::nullopt;  // TagLib's walk of such a stub is its own
  TagBody body(stream, available);
  std::uint32_t position = 0;
  if (extendedHeader) {
    const std::optional<std::uint32_t> size = ExtendedHeaderSize(body, version);
    if (!size || *size > available) return std::nullopt;
    position = *size;
  }
  while (position < available - frameHeaderSize) {
    const TagLib::ByteVector frameHeaderBytes = body.Read(position, frameHeaderSize);
    // A read that failed or came back short (an I/O error, a file cut while a tagger
    // writes it): the tags read so far are all there is.
    if (frameHeaderBytes.size() != frameHeaderSize) break;
    const std::span<const std::uint8_t> frameHeader = BytesOf(frameHeaderBytes);
    if (frameHeader[0] == 0) break;  // the padding
    std::uint32_t frameSize = 0;
    if (version == 2) {
      frameSize = BigEndian(&frameHeader[3], 3);
    } else if (version == 3) {
      frameSize = BigEndian(&frameHeader[4], 4);
      if (frameHeader[3] == 0) return std::nullopt;  // v2.2 frames in a v2.3 tag, as iTunes writes
    } else {
      const std::optional<std::uint32_t> syncSafe = SyncSafe(&frameHeader[4]);
      if (!syncSafe) return std::nullopt;
      frameSize = *syncSafe;
      // iTunes writes v2.4 frame sizes as plain numbers: TagLib takes the plain number when
      // a frame name follows it and none follows the synchsafe one.
      const std::uint64_t start = std::uint64_t{position} + frameHeaderSize;
      if (frameSize > 127 && !body.NameAt(start + frameSize)) {
        if (body.NameAt(start + BigEndian(&frameHeader[4], 4))) return std::nullopt;
      }
    }
    // Compressed, encrypted or grouped frames, and v2.4 frames unsynchronised or with a
    // data length, are TagLib's to unpack.
    if (version > 2 && frameHeader[9] != 0) return std::nullopt;
    const std::uint32_t remaining = available - position;
    if (frameSize == 0 || frameSize > remaining) break;
    const std::string_view name(reinterpret_cast<const char*>(frameHeader.data()), nameSize);
    if (!std::all_of(name.begin(), name.end(), [](char c) { return IsNameCharacter(static_cast<std::uint8_t>(c)); })) {
      break;
    }
    if (const std::optional<velotags_slot> slot = SlotOf(name)) {
      const std::uint32_t fieldSize = std::min({frameSize, remaining - frameHeaderSize, kMaxFieldBytes});
      const TagLib::ByteVector& field = body.Read(position + frameHeaderSize, fieldSize);
      if (field.size() != fieldSize) break;  // a failed read: no text cut short
      PutText(texts, *slot, DecodeTextField(BytesOf(field)));
    }
    position += frameHeaderSize + frameSize;
  }
  return texts;
}

}  // namespace velorin::tags
