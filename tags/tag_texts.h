#pragma once
// The seven texts as the module gathers them, and how a text read from a tag is trimmed
// before it is kept.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "tags/velo_tags.h"

namespace TagLib {
class PropertyMap;
namespace ID3v1 {
class Tag;
}
}  // namespace TagLib

namespace velorin::tags {

struct TagTexts {
  std::array<std::u16string, VELOTAGS_SLOT_COUNT> slots;

  bool operator==(const TagTexts&) const = default;
};

// A text ends at its first zero and is cut to VELOTAGS_MAX_UNITS units, never between
// the two halves of a surrogate pair.
std::u16string TrimmedText(std::u16string_view text);

// Sets the slot when the trimmed text is not empty; an empty text never clears one.
void PutText(TagTexts& texts, velotags_slot slot, std::u16string_view text);

// Fills the slots that are still empty from a format's own tag (Vorbis comments, MP4
// items, APE items, ASF attributes, RIFF INFO), by TagLib's common property names. The
// album artist, when there is one, gives the artist, as TPE2 does after TPE1 in an ID3v2
// tag of the usual order.
void FillFromProperties(TagTexts& texts, const TagLib::PropertyMap& properties);

// Fills the slots that are still empty from an ID3v1 tag (title, artist, album, track).
void FillFromId3v1(TagTexts& texts, const TagLib::ID3v1::Tag& tag);

void CopyToInterface(const TagTexts& texts, velotags_texts& out);

}  // namespace velorin::tags
