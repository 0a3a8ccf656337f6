#pragma once
// The seven slots from the ID3v2 tag at the start of an MPEG file, read by walking its
// frames directly: one read of the tag's header and of each frame header, and of the
// field data of the seven frames only, so a tag with a large picture costs no more than
// one without. TagLib builds an object for every frame of a tag, which costs most of the
// time of reading a song's tags.
#include <optional>
#include <taglib/tiostream.h>

#include "tags/tag_texts.h"

namespace velorin::tags {

// The slots of the ID3v2 tag at the start of `stream` (which begins with "ID3"), frames
// in tag order as ReadId3v2Frames takes them. Nothing when the tag uses what only
// TagLib's reader unpacks (unsynchronisation, an extended header or footer, compressed,
// encrypted or grouped frames, a frame size that is not synchsafe in a v2.4 tag, v2.2
// frames in a v2.3 tag); read it with TagLib then. Where a tag is damaged (a frame past
// its end, a frame name that is no name) it ends the walk where TagLib's reader does.
std::optional<TagTexts> ReadPlainId3v2(TagLib::IOStream& stream);

}  // namespace velorin::tags
