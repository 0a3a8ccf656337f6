#pragma once
// The date a photo was taken: the Exif DateTimeOriginal field of a JPEG or a
// TIFF-structured file (raw camera formats), read with a few small reads and no
// image library.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_time.h"

namespace velorin {

// The date field's text is 20 bytes ("YYYY:MM:DD HH:MM:SS" and a zero); no more than this
// is ever read of it, whatever count the file claims.
inline constexpr std::size_t kMaxPhotoDateBytes = 64;

// The raw DateTimeOriginal text up to its first zero byte, or none when the data has no
// such field (or is not a JPEG or TIFF structure, or is cut short).
std::optional<std::string> ParsePhotoDate(std::span<const std::uint8_t> bytes);
std::optional<std::string> ReadPhotoDate(std::u16string_view path);

// The instant of a date text in the camera's local time (the time zone rules here).
// None when the text is shorter than 19 characters: the photo has no date. 0 when the
// text holds no valid date (some cameras write all zeros): such a photo does have a
// date field, which formats as nothing.
std::optional<FileTicks> PhotoTimeFromDate(std::string_view dateText);

std::optional<FileTicks> ParsePhotoTime(std::span<const std::uint8_t> bytes);
std::optional<FileTicks> ReadPhotoTime(std::u16string_view path);

}  // namespace velorin
