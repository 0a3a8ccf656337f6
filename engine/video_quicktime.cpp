// The date of a QuickTime or ISO media video (MOV, MP4, M4V, 3GP), from its moov box.
#include <array>
#include <cstring>
#include <limits>
#include <string>

#include "engine/iso_boxes.h"
#include "engine/video_time.h"

namespace velorin {
namespace {

// Seconds from 1904-01-01, QuickTime's epoch, to 1970-01-01.
constexpr std::int64_t kSecondsFrom1904To1970 = 2'082'844'800;

constexpr std::string_view kCreationDateKey = "com.apple.quicktime.creationdate";

// The boxes from `begin` to `end`, one at a time; a box that does not fit ends the walk.
class Children {
 public:
  Children(const ByteSource& source, std::uint64_t begin, std::uint64_t end)
      : source_(source), position_(begin), end_(end) {}
  std::optional<IsoBox> Next() {
    if (steps_++ >= kMaxSiblingBoxes) return std::nullopt;
    auto box = BoxAt(source_, position_, end_);
    if (box) position_ = box->end;
    return box;
  }

 private:
  const ByteSource& source_;
  std::uint64_t position_;
  std::uint64_t end_;
  int steps_ = 0;
};

std::optional<std::string> TextAt(const ByteSource& source, std::uint64_t offset, std::uint64_t size) {
  if (size > kMaxVideoDateBytes) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!source.ReadAt(offset, reinterpret_cast<std::uint8_t*>(text.data()), text.size())) return std::nullopt;
  return text;
}

// The value of the first "data" atom in the box: type and locale fields, then the text.
std::optional<std::string> DataAtomText(const ByteSource& source, const IsoBox& box) {
  Children children(source, box.payload, box.end);
  while (const auto child = children.Next()) {
    if (!child->Is("data")) continue;
    if (child->end - child->payload < 8) return std::nullopt;
    return TextAt(source, child->payload + 8, child->end - child->payload - 8);
  }
  return std::nullopt;
}

// Where a meta box's children start: Apple's meta in moov has no version field, the ISO
// one has; the handler box comes first in both.
std::uint64_t MetaChildren(const ByteSource& source, const IsoBox& meta) {
  std::array<char, 4> type{};
  const bool bare = meta.end - meta.payload >= 8 &&
                    source.ReadAt(meta.payload + 4, reinterpret_cast<std::uint8_t*>(type.data()), 4) &&
                    std::memcmp(type.data(), "hdlr", 4) == 0;
  return bare ? meta.payload : meta.payload + 4;
}

// The 1-based index of the creation date key in a keys box, or 0.
std::uint32_t CreationDateKey(const ByteSource& source, const IsoBox& keys) {
  std::array<std::uint8_t, 8> header{};
  if (keys.end - keys.payload < 8 || !source.ReadAt(keys.payload, header)) return 0;
  const std::uint32_t count = BigEndian32(header.data() + 4);
  std::uint64_t position = keys.payload + 8;
  for (std::uint32_t index = 1; index <= count && index <= kMaxSiblingBoxes; ++index) {
    // Each key is a size, a namespace and the name, laid out as a box.
    const auto key = BoxAt(source, position, keys.end);
    if (!key) return 0;
    position = key->end;
    if (key->Is("mdta") && key->end - key->payload == kCreationDateKey.size()) {
      const auto name = TextAt(source, key->payload, kCreationDateKey.size());
      if (name && *name == kCreationDateKey) return index;
    }
  }
  return 0;
}

struct Found {
  std::optional<FileTicks> creationDate;  // the keys form
  std::optional<FileTicks> day;           // ©day
  std::optional<FileTicks> movieHeader;   // mvhd
};

void ReadIlstDay(const ByteSource& source, const IsoBox& ilst, Found& found) {
  Children items(source, ilst.payload, ilst.end);
  while (const auto item = items.Next()) {
    if (item->Is("\xA9"
                 "day") &&
        !found.day) {
      if (const auto text = DataAtomText(source, *item)) found.day = VideoTimeFromText(*text);
    }
  }
}

void ReadMeta(const ByteSource& source, const IsoBox& meta, Found& found) {
  std::uint32_t key = 0;
  std::optional<IsoBox> ilst;
  Children children(source, MetaChildren(source, meta), meta.end);
  while (const auto child = children.Next()) {
    if (child->Is("keys") && key == 0) key = CreationDateKey(source, *child);
    if (child->Is("ilst") && !ilst) ilst = child;
  }
  if (!ilst) return;
  ReadIlstDay(source, *ilst, found);
  if (key == 0 || found.creationDate) return;
  // Items of a keys meta box are named by their key's index.
  Children items(source, ilst->payload, ilst->end);
  while (const auto item = items.Next()) {
    if (BigEndian32(reinterpret_cast<const std::uint8_t*>(item->type.data())) != key) continue;
    if (const auto text = DataAtomText(source, *item)) found.creationDate = VideoTimeFromText(*text);
    return;
  }
}

// ©day as QuickTime wrote it before ilst: a 16-bit length, a language code, the text.
void ReadShortDay(const ByteSource& source, const IsoBox& day, Found& found) {
  std::array<std::uint8_t, 8> head{};
  if (day.end - day.payload < head.size() || !source.ReadAt(day.payload, head)) return;
  if (std::memcmp(head.data() + 4, "data", 4) == 0) {
    if (const auto text = DataAtomText(source, day)) found.day = VideoTimeFromText(*text);
    return;
  }
  const std::uint16_t length = BigEndian16(head.data());
  if (length > day.end - day.payload - 4) return;
  if (const auto text = TextAt(source, day.payload + 4, length)) found.day = VideoTimeFromText(*text);
}

std::optional<FileTicks> MovieHeaderTime(const ByteSource& source, const IsoBox& mvhd) {
  std::array<std::uint8_t, 12> head{};
  if (mvhd.end - mvhd.payload < 8 || !source.ReadAt(mvhd.payload, head.data(), 8)) return std::nullopt;
  std::uint64_t seconds = BigEndian32(head.data() + 4);
  if (head[0] == 1) {
    if (mvhd.end - mvhd.payload < 12 || !source.ReadAt(mvhd.payload, head)) return std::nullopt;
    seconds = BigEndian64(head.data() + 4);
  } else if (head[0] != 0) {
    return std::nullopt;
  }
  // Cameras without a clock write 0.
  if (seconds == 0 || seconds > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return std::nullopt;
  return UtcVideoTime(static_cast<std::int64_t>(seconds) - kSecondsFrom1904To1970);
}

}  // namespace

std::optional<FileTicks> QuickTimeVideoTime(const ByteSource& source) {
  // Walks the top level by box headers alone, so mdat before moov is skipped, not read.
  const auto moov = FindBox(source, 0, source.size(), "moov");
  if (!moov) return std::nullopt;
  Found found;
  Children children(source, moov->payload, moov->end);
  while (const auto child = children.Next()) {
    if (child->Is("mvhd") && !found.movieHeader) {
      found.movieHeader = MovieHeaderTime(source, *child);
    } else if (child->Is("meta")) {
      ReadMeta(source, *child, found);
    } else if (child->Is("udta")) {
      Children items(source, child->payload, child->end);
      while (const auto item = items.Next()) {
        if (item->Is("meta")) ReadMeta(source, *item, found);
        if (item->Is("\xA9"
                     "day") &&
            !found.day)
          ReadShortDay(source, *item, found);
      }
    }
  }
  if (found.creationDate) return found.creationDate;
  if (found.day) return found.day;
  return found.movieHeader;
}

}  // namespace velorin
