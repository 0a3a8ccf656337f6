#pragma once
// The seven text tags auto text can insert (`<mp3:...>`, from any audio file), read by
// the VeloTags module (tags/velo_tags.h).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "tags/velo_tags.h"

namespace velorin {

enum class Mp3Slot : std::size_t { Album, Composer, Title, Subtitle, Artist, Conductor, TrackNo };

inline constexpr std::size_t kMp3SlotCount = 7;
static_assert(kMp3SlotCount == VELOTAGS_SLOT_COUNT && static_cast<int>(Mp3Slot::TrackNo) == VELOTAGS_TRACKNO &&
              static_cast<int>(Mp3Slot::Artist) == VELOTAGS_ARTIST);
// Tag names as auto text writes them, in slot order.
inline constexpr std::array<std::u16string_view, kMp3SlotCount> kMp3TagNames = {
    u"album", u"composer", u"title", u"subtitle", u"artist", u"conductor", u"trackno"};
// A tag text is cut to this many characters, the length of a name.
inline constexpr std::size_t kMaxMp3TagLength = VELOTAGS_MAX_UNITS;

struct Mp3Tags {
  std::array<std::u16string, kMp3SlotCount> slots;

  const std::u16string& operator[](Mp3Slot slot) const { return slots[static_cast<std::size_t>(slot)]; }
  std::u16string& operator[](Mp3Slot slot) { return slots[static_cast<std::size_t>(slot)]; }
  bool operator==(const Mp3Tags&) const = default;
};

// How tags are read: the read function of VeloTags.so, which the program and the command
// line link (LinkedTagReader) and the shell library looks up when it loads the module.
// Without a function no file has tags.
struct TagReader {
  velotags_read_file_function readFile = nullptr;

  bool operator==(const TagReader&) const = default;
};

// The reader of a program linked with VeloTags.so.
inline TagReader LinkedTagReader() { return TagReader{&velotags_read_file}; }

// Reads the tags of any file: the module decides by content whether it is audio and
// which format. A file that is no audio, cannot be read or has no such tags gives empty
// texts. Texts end at their first zero and are at most kMaxMp3TagLength units long.
Mp3Tags ReadMp3Tags(std::u16string_view path, const TagReader& reader);

}  // namespace velorin
