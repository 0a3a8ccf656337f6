#pragma once
// Which audio format a file holds, from its first bytes, so that TagLib opens only audio
// files and each with the reader of its format, whatever the file is called.
#include <string_view>

namespace TagLib {
class IOStream;
}

namespace velorin::tags {

enum class AudioKind {
  None,
  Mpeg,
  Flac,
  OggVorbis,
  OggOpus,
  OggSpeex,
  OggFlac,
  Mp4,
  Asf,
  Ape,
  WavPack,
  Musepack,
  TrueAudio,
  Wav,
  Aiff,
};

// A few small reads at the start of the stream (and after any ID3v2 tags there). Only
// an MPEG stream with neither an ID3v2 tag nor a frame header at its start (an ID3v1 tag
// at the end, junk before the first frame) is told by the name: ".mp3", ".mp2", ".mp1"
// or ".mpga" in any case.
AudioKind DetectAudioKind(TagLib::IOStream& stream, std::string_view name);

}  // namespace velorin::tags
