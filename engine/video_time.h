#pragma once
// The date a video was taken, from its container's header: QuickTime and ISO media (MP4,
// MOV, M4V, 3GP), Matroska (MKV, WebM) and AVI. Like the photo finders, each reader makes
// a few bounded reads and steps over the media data by its size, never reading it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/byte_source.h"
#include "platform/file_time.h"

namespace velorin {

// Date texts longer than this are no date (a phone's is 24 to 29 characters).
inline constexpr std::size_t kMaxVideoDateBytes = 64;

// A date and time with a UTC offset or "Z", as phones write it: "2021-06-01T12:20:30+0200",
// "...+02:00", "...Z", the seconds perhaps with a fraction. With an offset the camera's
// digits are kept, as a photo's are: the instant whose local time here shows them. "Z"
// gives that UTC instant. None for any other text, or a date that does not exist.
std::optional<FileTicks> VideoTimeFromText(std::string_view text);

// AVI's IDIT text, the camera's local time: "THU OCT 22 15:24:32 2009" or
// "2009:10:22 15:24:32". A text that reads but holds no valid date is the time 0, as for
// photos.
std::optional<FileTicks> AviTimeFromText(std::string_view text);

// The instant `unixSeconds` (+ `nanoseconds`) after 1970-01-01 UTC; none outside the years
// 1601 to 9999, which no camera writes and local time cannot show.
std::optional<FileTicks> UtcVideoTime(std::int64_t unixSeconds, std::uint32_t nanoseconds = 0);

// moov: com.apple.quicktime.creationdate (moov/meta or moov/udta/meta, keys and ilst), else
// udta's ©day (QuickTime's short string or an ilst data atom), else mvhd's creation time in
// UTC; a creation time of 0 is no date.
std::optional<FileTicks> QuickTimeVideoTime(const ByteSource& source);
// Segment / Info / DateUTC, nanoseconds since 2001-01-01 UTC.
std::optional<FileTicks> MatroskaVideoTime(const ByteSource& source);
// RIFF AVI / LIST hdrl / IDIT.
std::optional<FileTicks> AviVideoTime(const ByteSource& source);

}  // namespace velorin
