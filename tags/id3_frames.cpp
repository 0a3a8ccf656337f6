#include "tags/id3_frames.h"

#include <array>
#include <optional>
#include <string_view>
#include <taglib/id3v2tag.h>
#include <taglib/unknownframe.h>

#include "tags/taglib_text.h"

namespace velorin::tags {
namespace {

struct SlotFrame {
  std::string_view id;
  velotags_slot slot;
};

constexpr std::array<SlotFrame, 8> kSlotFrames = {{{"TALB", VELOTAGS_ALBUM},
                                                   {"TCOM", VELOTAGS_COMPOSER},
                                                   {"TIT2", VELOTAGS_TITLE},
                                                   {"TIT3", VELOTAGS_SUBTITLE},
                                                   {"TPE1", VELOTAGS_ARTIST},
                                                   {"TPE2", VELOTAGS_ARTIST},
                                                   {"TPE3", VELOTAGS_CONDUCTOR},
                                                   {"TRCK", VELOTAGS_TRACKNO}}};

constexpr std::string_view kSlotPrefix = "vtg";

std::string_view NameOf(const TagLib::ByteVector& id) { return std::string_view(id.data(), id.size()); }

std::optional<velotags_slot> SlotOfFrame(std::string_view id) {
  for (const SlotFrame& frame : kSlotFrames) {
    if (frame.id == id) return frame.slot;
  }
  return std::nullopt;
}

std::optional<velotags_slot> SlotOfPrivateName(std::string_view id) {
  if (id.size() != 4 || id.substr(0, 3) != kSlotPrefix) return std::nullopt;
  const int slot = id[3] - '0';
  if (slot < 0 || slot >= VELOTAGS_SLOT_COUNT) return std::nullopt;
  return static_cast<velotags_slot>(slot);
}

// The bytes up to the text's terminator: one zero byte, or for UTF-16 two at an even
// position.
std::span<const std::uint8_t> UpToTerminator(std::span<const std::uint8_t> text, bool wide) {
  if (!wide) {
    std::size_t end = 0;
    while (end < text.size() && text[end] != 0) ++end;
    return text.first(end);
  }
  std::size_t end = 0;
  while (end + 1 < text.size() && (text[end] != 0 || text[end + 1] != 0)) end += 2;
  return text.first(std::min(end, text.size()));
}

bool GuessBigEndian(std::span<const std::uint8_t> units) {
  std::size_t zerosFirst = 0;
  std::size_t zerosSecond = 0;
  for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
    zerosFirst += units[i] == 0;
    zerosSecond += units[i + 1] == 0;
  }
  return zerosSecond <= zerosFirst;
}

std::u16string DecodeUtf16(std::span<const std::uint8_t> text, std::optional<bool> bigEndian) {
  if (text.size() >= 2 && text[0] == 0xFE && text[1] == 0xFF) {
    bigEndian = true;
    text = text.subspan(2);
  } else if (text.size() >= 2 && text[0] == 0xFF && text[1] == 0xFE) {
    bigEndian = false;
    text = text.subspan(2);
  }
  const std::span<const std::uint8_t> units = UpToTerminator(text, true);
  return FromUtf16(units, bigEndian.value_or(GuessBigEndian(units)));
}

}  // namespace

bool SlotFrameFactory::updateFrame(FrameHeader header) const {
  // Frame names read from a file are upper-case letters and digits (TagLib refuses any
  // other), so these lower-case names can only be ours.
  static const std::array<TagLib::ByteVector, VELOTAGS_SLOT_COUNT> kPrivateNames = {"vtg0", "vtg1", "vtg2", "vtg3",
                                                                                    "vtg4", "vtg5", "vtg6"};
  // TagLib's own update turns v2.2 and v2.3 names into v2.4 ones. Its verdict on
  // obsolete frames does not matter: no frame is parsed by TagLib here.
  if (header->version() < 4) FrameFactory::updateFrame(header);
  std::optional<velotags_slot> slot = SlotOfFrame(NameOf(header->frameID()));
  if (header->compression() && (!slot || header->frameSize() > kMaxCompressedFrameBytes)) {
    // A header rendered anew has no flags: TagLib keeps the bytes as they are instead of
    // inflating them.
    header->setData(header->render(), header->version());
    slot.reset();
  }
  if (slot) header->setFrameID(kPrivateNames[*slot]);
  // Every frame stays an unknown frame, its field data as it was read: the seven are
  // decoded here, and TagLib spends nothing on parsing the others (pictures, comments).
  return false;
}

std::u16string DecodeTextField(std::span<const std::uint8_t> field) {
  if (field.empty()) return {};
  const std::uint8_t encoding = field[0];
  const std::span<const std::uint8_t> text = field.subspan(1);
  switch (encoding) {
    case 1: return DecodeUtf16(text, std::nullopt);
    case 2: return DecodeUtf16(text, true);
    case 3: return FromUtf8(UpToTerminator(text, false));
    default: return FromLatin1(UpToTerminator(text, false));  // 0, and unknown encodings read as 0
  }
}

void ReadId3v2Frames(const TagLib::ID3v2::Tag& tag, TagTexts& texts) {
  for (const TagLib::ID3v2::Frame* frame : tag.frameList()) {
    const auto slot = SlotOfPrivateName(NameOf(frame->frameID()));
    const auto* raw = dynamic_cast<const TagLib::ID3v2::UnknownFrame*>(frame);
    if (!slot || !raw) continue;
    const TagLib::ByteVector data = raw->data();
    PutText(texts, *slot, DecodeTextField(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size())));
  }
}

}  // namespace velorin::tags
