#pragma once
// The seven slots of one audio file of any format TagLib reads.
#include <string_view>

#include "tags/audio_kind.h"
#include "tags/tag_texts.h"

namespace TagLib {
class IOStream;
}

namespace velorin::tags {

struct ReadResult {
  AudioKind kind = AudioKind::None;
  TagTexts texts;
};

// Decides the format by content (DetectAudioKind); TagLib opens only audio. Slots come
// from the format's own tag first, then from an ID3v2 tag, then from an ID3v1 tag, each
// filling only what is still empty. An MPEG file's ID3v2 tag is the one at its start; its
// frames are walked in tag order.
// Several threads may read at once, each its own stream. May throw std::bad_alloc.
ReadResult ReadTags(TagLib::IOStream& stream, std::string_view name);

}  // namespace velorin::tags
