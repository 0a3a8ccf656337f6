#pragma once
// Audio files written byte by byte: ID3v2 tags of every version and encoding, ID3v1
// tags, MPEG frames, and the few structures of FLAC, WAV and AIFF the tests need.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tags/velo_tags.h"

namespace velorin::tags::testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline Bytes Ascii(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline Bytes BigEndian(std::uint32_t value, int size) {
  Bytes out;
  for (int i = size - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  return out;
}

inline Bytes LittleEndian(std::uint32_t value, int size) {
  Bytes out = BigEndian(value, size);
  std::reverse(out.begin(), out.end());
  return out;
}

inline Bytes SyncSafe(std::uint32_t value) {
  return {std::uint8_t((value >> 21) & 0x7F), std::uint8_t((value >> 14) & 0x7F), std::uint8_t((value >> 7) & 0x7F),
          std::uint8_t(value & 0x7F)};
}

// Text field bodies: the encoding byte, then the text.
inline Bytes Latin1Field(std::u16string_view text) {
  Bytes out = {0};
  for (char16_t c : text) out.push_back(static_cast<std::uint8_t>(c));
  return out;
}
inline Bytes Utf8Field(std::string_view text) { return Bytes{3} + Ascii(text); }
enum class Bom { LittleEndian, BigEndian, None };
// UTF-16 units in the given byte order, with or without a byte order mark; encoding 1,
// or 2 (UTF-16BE) when `encoding` says so.
inline Bytes Utf16Field(std::u16string_view text, bool bigEndian, Bom bom, std::uint8_t encoding = 1) {
  Bytes out = {encoding};
  if (bom == Bom::LittleEndian) out = out + Bytes{0xFF, 0xFE};
  if (bom == Bom::BigEndian) out = out + Bytes{0xFE, 0xFF};
  for (char16_t c : text) out = out + (bigEndian ? BigEndian(c, 2) : LittleEndian(c, 2));
  return out + Bytes{0, 0};
}

struct Frame {
  std::string id;
  Bytes body;
  std::uint16_t flags = 0;
};

// An ID3v2 tag of version 2, 3 or 4 with the frames in order and zero padding.
inline Bytes Id3v2(int version, const std::vector<Frame>& frames, std::uint8_t tagFlags = 0, std::size_t padding = 16) {
  Bytes body;
  for (const Frame& frame : frames) {
    body = body + Ascii(frame.id);
    if (version == 2) {
      body = body + BigEndian(static_cast<std::uint32_t>(frame.body.size()), 3);
    } else {
      body = body + (version == 3 ? BigEndian(static_cast<std::uint32_t>(frame.body.size()), 4)
                                  : SyncSafe(static_cast<std::uint32_t>(frame.body.size())));
      body = body + BigEndian(frame.flags, 2);
    }
    body = body + frame.body;
  }
  body.resize(body.size() + padding, 0);
  return Bytes{'I', 'D', '3', std::uint8_t(version), 0, tagFlags} + SyncSafe(static_cast<std::uint32_t>(body.size())) +
         body;
}

inline Bytes Id3v1(std::string_view title, std::string_view artist, std::string_view album, std::uint8_t track) {
  auto field = [](std::string_view text, std::size_t size) {
    Bytes out = Ascii(text.substr(0, size));
    out.resize(size, 0);
    return out;
  };
  return Ascii("TAG") + field(title, 30) + field(artist, 30) + field(album, 30) + field("2001", 4) + field("", 28) +
         Bytes{0, track, 0xFF};
}

// MPEG-1 layer III frames, 128 kbit/s at 44.1 kHz, silent.
inline Bytes MpegFrames(int count) {
  Bytes frame = {0xFF, 0xFB, 0x90, 0x64};
  frame.resize(417, 0);
  Bytes out;
  for (int i = 0; i < count; ++i) out = out + frame;
  return out;
}

// A FLAC stream: STREAMINFO and a Vorbis comment block with the given "KEY=value"s.
inline Bytes Flac(const std::vector<std::string>& comments) {
  Bytes info(34, 0);
  info[0] = 0x10, info[2] = 0x10;                                      // block sizes of 4096
  info[10] = 0x0A, info[11] = 0xC4, info[12] = 0x40, info[13] = 0xF0;  // 44.1 kHz, 1 channel, 16 bits
  Bytes comment = LittleEndian(7, 4) + Ascii("Velorin") + LittleEndian(static_cast<std::uint32_t>(comments.size()), 4);
  for (const std::string& c : comments)
    comment = comment + LittleEndian(static_cast<std::uint32_t>(c.size()), 4) + Ascii(c);
  return Ascii("fLaC") + Bytes{0x00} + BigEndian(34, 3) + info + Bytes{0x84} +
         BigEndian(static_cast<std::uint32_t>(comment.size()), 3) + comment;
}

inline Bytes RiffChunk(std::string_view id, const Bytes& data, bool bigEndian) {
  Bytes out = Ascii(id) + (bigEndian ? BigEndian : LittleEndian)(static_cast<std::uint32_t>(data.size()), 4) + data;
  if (data.size() % 2) out.push_back(0);
  return out;
}

// A WAV file of a little silence with the given chunks after its sound.
inline Bytes Wav(const Bytes& chunks) {
  const Bytes format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(8000, 4) + LittleEndian(16000, 4) +
                       LittleEndian(2, 2) + LittleEndian(16, 2);
  const Bytes body = Ascii("WAVE") + RiffChunk("fmt ", format, false) + RiffChunk("data", Bytes(64, 0), false) + chunks;
  return Ascii("RIFF") + LittleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// A RIFF INFO list of (id, text) entries.
inline Bytes InfoList(const std::vector<std::pair<std::string, std::string>>& entries) {
  Bytes list = Ascii("INFO");
  for (const auto& [id, text] : entries) list = list + RiffChunk(id, Ascii(text) + Bytes{0}, false);
  return RiffChunk("LIST", list, false);
}

inline Bytes Aiff(const Bytes& chunks) {
  const Bytes common = BigEndian(1, 2) + BigEndian(0, 4) + BigEndian(16, 2) +
                       Bytes{0x40, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0};  // 44.1 kHz as an 80-bit number
  const Bytes body = Ascii("AIFF") + RiffChunk("COMM", common, true) + chunks;
  return Ascii("FORM") + BigEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

inline Bytes AsfObject(const Bytes& guid, const Bytes& body) {
  return guid + LittleEndian(static_cast<std::uint32_t>(24 + body.size()), 4) + LittleEndian(0, 4) + body;
}

// The smallest ASF file TagLib takes: its header with the file and stream properties,
// and any more objects.
inline Bytes AsfFile(const Bytes& moreObjects = {}, int moreCount = 0) {
  const Bytes header = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11, 0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
  const Bytes fileProperties = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
  const Bytes streamProperties = {0x91, 0x07, 0xDC, 0xB7, 0xB7, 0xA9, 0xCF, 0x11,
                                  0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
  const Bytes objects =
      AsfObject(fileProperties, Bytes(64, 0)) + AsfObject(streamProperties, Bytes(70, 0)) + moreObjects;
  return header + LittleEndian(static_cast<std::uint32_t>(30 + objects.size()), 4) + LittleEndian(0, 4) +
         LittleEndian(2 + moreCount, 4) + Bytes{1, 2} + objects;
}

// The texts velotags_read_memory gives for the bytes, by slot.
struct Reading {
  int result = VELOTAGS_FAILED;
  std::vector<std::u16string> slots;
};

inline Reading ReadBytes(const Bytes& bytes, const char* name = nullptr) {
  velotags_texts texts;
  Reading reading;
  reading.result = velotags_read_memory(bytes.data(), bytes.size(), name, &texts);
  for (int slot = 0; slot < VELOTAGS_SLOT_COUNT; ++slot) {
    reading.slots.emplace_back(texts.text[slot], texts.text[slot] + texts.length[slot]);
  }
  return reading;
}

inline Reading ReadFile(const std::string& path) {
  velotags_texts texts;
  Reading reading;
  reading.result = velotags_read_file(path.c_str(), &texts);
  for (int slot = 0; slot < VELOTAGS_SLOT_COUNT; ++slot) {
    reading.slots.emplace_back(texts.text[slot], texts.text[slot] + texts.length[slot]);
  }
  return reading;
}

// Seven texts in slot order: album, composer, title, subtitle, artist, conductor, trackno.
using Slots = std::vector<std::u16string>;
inline Slots Only(velotags_slot slot, std::u16string text) {
  Slots slots(VELOTAGS_SLOT_COUNT);
  slots[slot] = std::move(text);
  return slots;
}

}  // namespace velorin::tags::testing
