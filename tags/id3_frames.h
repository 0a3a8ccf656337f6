#pragma once
// The seven slots from an ID3v2 tag, walking its frames in tag order. TagLib finds and
// unpacks the frames (header, unsynchronisation, compression, v2.2 frame names); their
// text fields are decoded here, because TagLib 1.13 drops UTF-16 text that has no byte
// order mark, which some taggers write.
#include <cstdint>
#include <span>
#include <string>
#include <taglib/id3v2framefactory.h>

#include "tags/tag_texts.h"

namespace TagLib::ID3v2 {
class Tag;
}

namespace velorin::tags {

// TagLib inflates a compressed frame whole, however far it grows; a compressed frame of
// the seven slots larger than this is skipped, so a small file cannot claim gigabytes.
inline constexpr std::uint32_t kMaxCompressedFrameBytes = 1024;

// Hands the frames of the seven slots over raw, as unknown frames of a private name, and
// leaves all other frames unparsed and compressed frames of other kinds (and large ones)
// uninflated. Give it to every TagLib file type that reads ID3v2 tags.
class SlotFrameFactory final : public TagLib::ID3v2::FrameFactory {
  template <class Member>
  struct ParameterOf;
  template <class Result, class Class, class Parameter>
  struct ParameterOf<Result (Class::*)(Parameter) const> {
    using type = Parameter;
  };
  // TagLib declares the frame header class protected inside Frame and lets only its own
  // factory name it; its type is taken from the function this class overrides.
  using FrameHeader = ParameterOf<decltype(&SlotFrameFactory::updateFrame)>::type;

 public:
  SlotFrameFactory() = default;
  ~SlotFrameFactory() override = default;

 protected:
  bool updateFrame(FrameHeader header) const override;
};

// The first text of a text frame's field data (encoding byte, then the text): Latin-1,
// UTF-16 with a byte order mark or without one (the byte order is then guessed from
// where the zero bytes of Latin characters fall, big-endian when that does not tell),
// UTF-16BE, or UTF-8. The text ends at its terminator.
std::u16string DecodeTextField(std::span<const std::uint8_t> field);

// Sets the slots from a tag read with SlotFrameFactory; a later frame of a slot replaces
// an earlier one, so of TPE1 and TPE2 the later gives the artist. Frames with no text
// change nothing.
void ReadId3v2Frames(const TagLib::ID3v2::Tag& tag, TagTexts& texts);

}  // namespace velorin::tags
