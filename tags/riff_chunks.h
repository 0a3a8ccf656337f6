#pragma once
// The tag chunks of a WAV (RIFF) or AIFF (FORM) file, found by walking its chunk list
// with small reads, so that the ID3v2 tag inside goes through the slot reader's own
// frame factory (TagLib's WAV and AIFF readers always use the default one).
#include <optional>
#include <taglib/tbytevector.h>

namespace TagLib {
class IOStream;
}

namespace velorin::tags {

// A RIFF INFO list larger than this is not read: its texts are a few short lines.
inline constexpr unsigned int kMaxInfoChunkBytes = 64 * 1024;

struct TagChunks {
  std::optional<long> id3v2Offset;         // where an "id3 " or "ID3 " chunk's data starts
  std::optional<TagLib::ByteVector> info;  // the data of a "LIST" chunk of type "INFO", with the type (RIFF only)
};

// `bigEndian` sizes for AIFF, little-endian for RIFF.
TagChunks FindTagChunks(TagLib::IOStream& stream, bool bigEndian);

}  // namespace velorin::tags
