/*
 * Walks the chunk list that starts after the 12-byte file header: it reads each chunk's eight-byte
 * header, seeks past the data, and keeps the offset of the first ID3v2 chunk and the bytes of the
 * first INFO list.
 */
#include "tags/riff_chunks.h"

#include <taglib/tiostream.h>

namespace velorin::tags {
namespace {

// A WAV or AIFF file has a handful of chunks before and after its sound data.
constexpr int kMaxChunks = 256;

}  // namespace

TagChunks FindTagChunks(TagLib::IOStream& stream, bool bigEndian) {
  TagChunks found;
  const long length = stream.length();
  long position = 12;
  for (int chunk = 0; chunk < kMaxChunks && position + 8 <= length; ++chunk) {
    stream.seek(position);
    const TagLib::ByteVector header = stream.readBlock(8);
    if (header.size() < 8) break;
    const TagLib::ByteVector id = header.mid(0, 4);
    const long size = header.toUInt(4, bigEndian);
    const long data = position + 8;
    if (id == "id3 " || id == "ID3 ") {
      if (!found.id3v2Offset) found.id3v2Offset = data;
    } else if (!bigEndian && id == "LIST" && size >= 4 && size <= kMaxInfoChunkBytes && !found.info) {
      const TagLib::ByteVector list = stream.readBlock(static_cast<unsigned long>(size));
      if (list.startsWith("INFO")) found.info = list;
    }
    // Odd-sized data is followed by a padding byte that the size leaves out: size 5 at position 12
    // leads to 20 + 5 + 1 = 26.
    position = data + size + (size & 1);
  }
  stream.seek(0);
  return found;
}

}  // namespace velorin::tags
