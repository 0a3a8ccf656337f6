/*
 * Identifies a format by reading one buffer at the start of a stream and comparing it with known
 * signatures. ID3v2 tags are stepped over first, with the buffer read again after each. What
 * follows a tag is judged by a shorter list of signatures, with MPEG as the fallback, while an
 * untagged start goes through the full list. The name is consulted only when an untagged start
 * matches nothing.
 */
#include "tags/audio_kind.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <taglib/tiostream.h>

namespace velorin::tags {
namespace {

// An Ogg page header is 27 bytes and up to 255 lacing values; its first packet follows.
constexpr unsigned int kHeadBytes = 27 + 255 + 8;
// ID3v2 tags chained one after the other are skipped up to this many.
constexpr int kMaxChainedId3Tags = 4;

struct Head {
  std::array<std::uint8_t, kHeadBytes> bytes{};
  std::size_t size = 0;

  bool At(std::size_t offset, std::string_view text) const {
    // The bounds test comes first, so a file too short for a signature just fails to match: "WAVE"
    // at 8 needs 12 bytes read.
    return offset + text.size() <= size && std::memcmp(bytes.data() + offset, text.data(), text.size()) == 0;
  }
};

Head ReadHead(TagLib::IOStream& stream, long offset) {
  Head head;
  stream.seek(offset);
  const TagLib::ByteVector data = stream.readBlock(kHeadBytes);
  head.size = std::min<std::size_t>(data.size(), kHeadBytes);
  if (head.size > 0) std::memcpy(head.bytes.data(), data.data(), head.size);
  return head;
}

// The size of an ID3v2 tag starting at the head (header, body and footer), or 0.
long Id3v2TagSize(const Head& head) {
  if (head.size < 10 || !head.At(0, "ID3") || head.bytes[3] == 0xFF || head.bytes[4] == 0xFF) return 0;
  long body = 0;
  for (int i = 6; i < 10; ++i) {
    if (head.bytes[i] & 0x80) return 0;
    // Each size byte carries seven bits: 00 00 02 01 gives 2 * 128 + 1 = 257, so the tag takes 267
    // bytes, or 277 with a footer.
    body = (body << 7) | head.bytes[i];
  }
  const bool footer = head.bytes[5] & 0x10;
  return 10 + body + (footer ? 10 : 0);
}

bool IsMpegFrameHeader(const Head& head) {
  if (head.size < 4) return false;
  const std::uint8_t* b = head.bytes.data();
  if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0) return false;
  const int version = (b[1] >> 3) & 3;
  const int layer = (b[1] >> 1) & 3;
  const int bitrate = b[2] >> 4;
  const int sampleRate = (b[2] >> 2) & 3;
  // These are the reserved or invalid field values; refusing them keeps random bytes after a sync
  // pattern from passing. FF FB 90 gives version 3, layer 1, bitrate 9 and sample rate 0, and
  // passes.
  return version != 1 && layer != 0 && bitrate != 15 && sampleRate != 3;
}

// Still-picture and camera brands of the ISO base media file format: not audio.
bool IsPictureBrand(const Head& head) {
  static constexpr std::array<std::string_view, 16> kBrands = {"heic", "heix", "hevc", "hevx", "heim", "heis",
                                                               "hevm", "hevs", "mif1", "msf1", "avif", "avis",
                                                               "crx ", "jxl ", "miaf", "avci"};
  // Only the major brand, at offset 8, is compared; the compatible brands after it are not looked
  // at.
  return std::any_of(kBrands.begin(), kBrands.end(), [&](std::string_view brand) { return head.At(8, brand); });
}

AudioKind OggKind(const Head& head) {
  if (head.size < 27) return AudioKind::None;
  // Byte 26 counts the lacing values. With one, the packet starts at 28; with 255 it starts at
  // 282, and the buffer still holds an eight-byte signature.
  const std::size_t packet = 27 + head.bytes[26];
  if (head.At(packet, "\x01vorbis")) return AudioKind::OggVorbis;
  if (head.At(packet, "OpusHead")) return AudioKind::OggOpus;
  if (head.At(packet, "Speex   ")) return AudioKind::OggSpeex;
  if (head.At(packet,
              "\x7F"
              "FLAC"))
    return AudioKind::OggFlac;
  return AudioKind::None;
}

// Formats that may carry an ID3v2 tag before their own start.
AudioKind KindAfterId3(const Head& head) {
  if (head.At(0, "fLaC")) return AudioKind::Flac;
  if (head.At(0, "MAC ")) return AudioKind::Ape;
  if (head.At(0, "TTA1")) return AudioKind::TrueAudio;
  if (head.At(0, "MPCK") || head.At(0, "MP+")) return AudioKind::Musepack;
  if (head.At(0, "wvpk")) return AudioKind::WavPack;
  // Nothing is verified here: after a tag, unrecognised bytes count as MPEG.
  return AudioKind::Mpeg;
}

AudioKind KindOf(const Head& head) {
  static constexpr std::string_view kAsfHeader = "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";
  if (head.At(0, "OggS")) return OggKind(head);
  if (head.At(4, "ftyp")) return IsPictureBrand(head) ? AudioKind::None : AudioKind::Mp4;
  if (head.At(0, kAsfHeader)) return AudioKind::Asf;
  if (head.At(0, "RIFF") && head.At(8, "WAVE")) return AudioKind::Wav;
  if (head.At(0, "FORM") && (head.At(8, "AIFF") || head.At(8, "AIFC"))) return AudioKind::Aiff;
  if (IsMpegFrameHeader(head)) return AudioKind::Mpeg;
  const AudioKind own = KindAfterId3(head);
  // Without a tag that fallback proves nothing, and the frame header test has already failed, so
  // it becomes None.
  return own == AudioKind::Mpeg ? AudioKind::None : own;
}

bool HasMpegName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string extension(name.substr(dot + 1));
  for (char& c : extension) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  return extension == "mp3" || extension == "mp2" || extension == "mp1" || extension == "mpga";
}

}  // namespace

AudioKind DetectAudioKind(TagLib::IOStream& stream, std::string_view name) {
  long offset = 0;
  Head head = ReadHead(stream, 0);
  bool tagged = false;
  // A size that is not 0 is at least 10, so each round moves forward. If a tag claims to reach
  // past the end of the file, the next head is empty and the result is Mpeg.
  for (int i = 0; i < kMaxChainedId3Tags; ++i) {
    const long size = Id3v2TagSize(head);
    if (size == 0) break;
    tagged = true;
    offset += size;
    head = ReadHead(stream, offset);
  }
  // Leaves the stream at its start whatever the outcome.
  stream.seek(0);
  if (tagged) return KindAfterId3(head);
  const AudioKind kind = KindOf(head);
  if (kind == AudioKind::None && HasMpegName(name)) return AudioKind::Mpeg;
  return kind;
}

}  // namespace velorin::tags
