#pragma once
// The DateTimeOriginal field (0x9003) of an Exif TIFF structure, read with a few bounded
// reads: only the first directory and the Exif directory it points to are looked at.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/byte_source.h"

namespace velorin {

// The date field's text is 20 bytes ("YYYY:MM:DD HH:MM:SS" and a zero); no more than this
// is ever read of it, whatever count the file claims.
inline constexpr std::size_t kMaxPhotoDateBytes = 64;

enum class DateDirectory {
  ViaExifPointer,  // the first directory (IFD0) points to the Exif directory (tag 0x8769)
  First,           // the first directory is the Exif directory (Canon CR3's CMT2 box)
};

// The date text up to its first zero, or none. `base` is where the TIFF header starts;
// offsets inside count from it. Besides TIFF's own 42, the header may carry the numbers
// of Olympus ORF ("IIRO", "IIRS", "MMOR") and Panasonic RW2 ("IIU"), whose directories
// are TIFF's.
std::optional<std::string> DateFromTiff(const ByteSource& source, std::uint64_t base,
                                        DateDirectory where = DateDirectory::ViaExifPointer);

}  // namespace velorin
