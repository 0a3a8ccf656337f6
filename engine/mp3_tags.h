#pragma once
// The seven ID3 text tags that auto text can insert, read through id3lib.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velorin {

enum class Mp3Slot : std::size_t { Album, Composer, Title, Subtitle, Artist, Conductor, TrackNo };

inline constexpr std::size_t kMp3SlotCount = 7;
// Tag names as auto text writes them, in slot order.
inline constexpr std::array<std::u16string_view, kMp3SlotCount> kMp3TagNames = {
    u"album", u"composer", u"title", u"subtitle", u"artist", u"conductor", u"trackno"};
// A tag text is cut to this many characters, the length of a name.
inline constexpr std::size_t kMaxMp3TagLength = 260;

struct Mp3Tags {
  std::array<std::u16string, kMp3SlotCount> slots;

  const std::u16string& operator[](Mp3Slot slot) const { return slots[static_cast<std::size_t>(slot)]; }
  std::u16string& operator[](Mp3Slot slot) { return slots[static_cast<std::size_t>(slot)]; }
  bool operator==(const Mp3Tags&) const = default;
};

// ".mp3" after the last dot, in any letter case.
bool HasMp3Extension(std::u16string_view name);

// Reads the tags of the file (any file: the caller checks the extension). A file that
// cannot be read, or has no such tags, gives empty texts. Frames in ISO-8859-1 and in
// UTF-16 are read; a text ends at its first zero. When both lead artist (TPE1) and band
// (TPE2) are present, the later one in the tag gives the artist.
Mp3Tags ReadMp3Tags(std::u16string_view path);

}  // namespace velorin
