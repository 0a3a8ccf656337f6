#include "tags/read_tags.h"

#include <mutex>

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/mp4file.h>
#include <taglib/mpcfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/speexfile.h>
#include <taglib/trueaudiofile.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavpackfile.h>
#include <taglib/xiphcomment.h>

#include "tags/asf_check.h"
#include "tags/id3_frames.h"
#include "tags/id3_plain.h"
#include "tags/riff_chunks.h"

namespace velorin::tags {
namespace {

// A TagLib file over a stream that is no format at all, for reading the ID3 tags of an
// MPEG file, or an ID3v2 tag found inside a WAV or AIFF chunk, where they lie.
class PlainStreamFile final : public TagLib::File {
 public:
  explicit PlainStreamFile(TagLib::IOStream* stream) : TagLib::File(stream) {}
  TagLib::Tag* tag() const override { return nullptr; }
  TagLib::AudioProperties* audioProperties() const override { return nullptr; }
  bool save() override { return false; }
};

void FillEmptyFrom(TagTexts& texts, const TagTexts& more) {
  for (std::size_t slot = 0; slot < texts.slots.size(); ++slot) {
    if (texts.slots[slot].empty()) texts.slots[slot] = more.slots[slot];
  }
}

void FillFromId3v2(TagTexts& texts, const TagLib::ID3v2::Tag* tag) {
  if (!tag) return;
  TagTexts frames;
  ReadId3v2Frames(*tag, frames);
  FillEmptyFrom(texts, frames);
}

void FillFromId3v1(TagTexts& texts, const TagLib::ID3v1::Tag* tag) {
  if (tag) FillFromId3v1(texts, *tag);
}

template <class XiphFile>
void ReadXiph(TagLib::IOStream& stream, TagTexts& texts) {
  XiphFile file(&stream, false);
  if (file.isValid() && file.tag()) FillFromProperties(texts, file.tag()->properties());
}

// APE, WavPack and Musepack: an APE tag, else ID3v1.
template <class ApeTaggedFile>
void ReadApeTagged(TagLib::IOStream& stream, TagTexts& texts) {
  ApeTaggedFile file(&stream, false);
  if (!file.isValid()) return;
  if (const TagLib::APE::Tag* ape = file.APETag(false)) FillFromProperties(texts, ape->properties());
  FillFromId3v1(texts, file.ID3v1Tag(false));
}

bool HasAllOfId3v1(const TagTexts& texts) {
  return !texts.slots[VELOTAGS_TITLE].empty() && !texts.slots[VELOTAGS_ARTIST].empty() &&
         !texts.slots[VELOTAGS_ALBUM].empty() && !texts.slots[VELOTAGS_TRACKNO].empty();
}

// TagLib 1.13 fills a few tables shared by every file on first use (the frame factory's,
// the MP4 item factory's) without a lock, so only one thread at a time reads through
// TagLib. The plain ID3v2 walk below, which most MP3 files take, needs no lock.
std::mutex& TagLibLock() {
  static std::mutex lock;
  return lock;
}

// An MPEG file's tags: an ID3v2 tag at its start, and an ID3v1 tag in its last 128 bytes,
// read only when the ID3v2 tag left one of the four slots ID3v1 has empty. TagLib's MPEG reader would
// also search the file for APE tags and audio frames, which costs several times what the
// tags do.
void ReadMpeg(TagLib::IOStream& stream, TagTexts& texts) {
  stream.seek(0);
  if (stream.readBlock(3) == "ID3") {
    if (const std::optional<TagTexts> plain = ReadPlainId3v2(stream)) {
      FillEmptyFrom(texts, *plain);
    } else {
      const std::lock_guard lock(TagLibLock());
      PlainStreamFile file(&stream);
      SlotFrameFactory factory;
      const TagLib::ID3v2::Tag tag(&file, 0, &factory);
      FillFromId3v2(texts, &tag);
    }
  }
  if (HasAllOfId3v1(texts) || stream.length() < 128) return;
  stream.seek(-128, TagLib::IOStream::End);
  if (stream.readBlock(3) != "TAG") return;
  const std::lock_guard lock(TagLibLock());
  PlainStreamFile file(&stream);
  const TagLib::ID3v1::Tag tag(&file, stream.length() - 128);
  FillFromId3v1(texts, tag);
}

void ReadChunks(TagLib::IOStream& stream, bool aiff, const SlotFrameFactory& factory, TagTexts& texts) {
  const TagChunks chunks = FindTagChunks(stream, aiff);
  if (chunks.id3v2Offset) {
    PlainStreamFile file(&stream);
    const TagLib::ID3v2::Tag tag(&file, *chunks.id3v2Offset, &factory);
    FillFromId3v2(texts, &tag);
  }
  if (chunks.info) FillFromProperties(texts, TagLib::RIFF::Info::Tag(*chunks.info).properties());
}

}  // namespace

ReadResult ReadTags(TagLib::IOStream& stream, std::string_view name) {
  ReadResult result;
  result.kind = DetectAudioKind(stream, name);
  TagTexts& texts = result.texts;
  if (result.kind == AudioKind::None) return result;
  if (result.kind == AudioKind::Mpeg) {
    ReadMpeg(stream, texts);
    return result;
  }
  const std::lock_guard lock(TagLibLock());
  SlotFrameFactory factory;
  switch (result.kind) {
    case AudioKind::None:
    case AudioKind::Mpeg: break;
    case AudioKind::Flac: {
      TagLib::FLAC::File file(&stream, &factory, false);
      if (!file.isValid()) break;
      if (file.hasXiphComment()) FillFromProperties(texts, file.xiphComment()->properties());
      FillFromId3v2(texts, file.ID3v2Tag(false));
      FillFromId3v1(texts, file.ID3v1Tag(false));
      break;
    }
    case AudioKind::TrueAudio: {
      TagLib::TrueAudio::File file(&stream, &factory, false);
      if (!file.isValid()) break;
      FillFromId3v2(texts, file.ID3v2Tag(false));
      FillFromId3v1(texts, file.ID3v1Tag(false));
      break;
    }
    case AudioKind::OggVorbis: ReadXiph<TagLib::Ogg::Vorbis::File>(stream, texts); break;
    case AudioKind::OggOpus: ReadXiph<TagLib::Ogg::Opus::File>(stream, texts); break;
    case AudioKind::OggSpeex: ReadXiph<TagLib::Ogg::Speex::File>(stream, texts); break;
    case AudioKind::OggFlac: ReadXiph<TagLib::Ogg::FLAC::File>(stream, texts); break;
    case AudioKind::Mp4: {
      TagLib::MP4::File file(&stream, false);
      if (file.isValid() && file.tag()) FillFromProperties(texts, file.tag()->properties());
      break;
    }
    case AudioKind::Asf: {
      if (!AsfHeaderIsSound(stream)) break;
      TagLib::ASF::File file(&stream, false);
      if (file.isValid() && file.tag()) FillFromProperties(texts, file.tag()->properties());
      break;
    }
    case AudioKind::Ape: ReadApeTagged<TagLib::APE::File>(stream, texts); break;
    case AudioKind::WavPack: ReadApeTagged<TagLib::WavPack::File>(stream, texts); break;
    case AudioKind::Musepack: ReadApeTagged<TagLib::MPC::File>(stream, texts); break;
    case AudioKind::Wav: ReadChunks(stream, false, factory, texts); break;
    case AudioKind::Aiff: ReadChunks(stream, true, factory, texts); break;
  }
  return result;
}

}  // namespace velorin::tags
