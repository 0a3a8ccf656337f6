#pragma once
// The date a photo was taken: the Exif DateTimeOriginal field, read with a few small
// reads and no image decoding. The format is told by the file's first bytes: JPEG, TIFF
// and the TIFF-based raw formats (CR2, NEF, ARW, DNG, ORF, RW2, PEF), PNG, WebP, JPEG XL,
// Canon CR3, and HEIF (HEIC, AVIF). Videos have a date of their own kind, read by
// engine/video_time.h: the time functions below take both.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/byte_source.h"
#include "engine/exif_tiff.h"
#include "platform/file_time.h"

namespace velorin {

// The raw DateTimeOriginal text up to its first zero byte, or none when the data has no
// such field (or is no picture format read here, or is cut short).
std::optional<std::string> ParsePhotoDate(std::span<const std::uint8_t> bytes);
std::optional<std::string> ReadPhotoDate(std::u16string_view path);
std::optional<std::string> PhotoDateIn(const ByteSource& source);

// The instant of a date text in the camera's local time (the time zone rules here).
// None when the text is shorter than 19 characters: the photo has no date. 0 when the
// text holds no valid date (some cameras write all zeros): such a photo does have a
// date field, which formats as nothing.
std::optional<FileTicks> PhotoTimeFromDate(std::string_view dateText);

// The time a photo or video was taken: a photo's date text read as above, a video's date
// from its container (MP4, MOV, M4V, 3GP, Matroska, WebM, AVI).
std::optional<FileTicks> PhotoTimeIn(const ByteSource& source);
std::optional<FileTicks> ParsePhotoTime(std::span<const std::uint8_t> bytes);
std::optional<FileTicks> ReadPhotoTime(std::u16string_view path);

}  // namespace velorin
