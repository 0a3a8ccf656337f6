/*
 * Tells a container by its first bytes, then hands the source to the reader that knows where that
 * container keeps its date. A photo passes from ContainerOf through FindExif and DateFromBlock to
 * a date text, which PhotoTimeFromDate turns into ticks; a video skips the text and gets its ticks
 * straight from its own reader. The Parse functions wrap bytes in memory and the Read functions an
 * open file, and both end in the same PhotoDateIn or PhotoTimeIn. No state is kept between calls.
 */
#include "engine/photo_time.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "engine/exif_blocks.h"
#include "engine/video_time.h"
#include "platform/utf.h"

namespace velorin {
namespace {

using Brand = std::array<char, 4>;

// The ftyp box's brands (major and compatible) are read up to this many bytes.
constexpr std::size_t kMaxFtypBytes = 128;

bool StartsWith(std::span<const std::uint8_t> head, std::string_view text) {
  return head.size() >= text.size() && std::memcmp(head.data(), text.data(), text.size()) == 0;
}

// Whether a brand of the ISO base media file's ftyp box (major or compatible) matches.
template <typename Match>
bool AnyBrand(const ByteSource& source, Match match) {
  std::array<std::uint8_t, kMaxFtypBytes> ftyp{};
  std::array<std::uint8_t, 4> sizeBytes{};
  if (!source.ReadAt(0, sizeBytes)) return false;
  // A longer box is cut to its first 128 bytes, so brands beyond that are not seen. A box of 24
  // bytes gives the brands at 8, 16 and 20.
  const std::size_t size = std::min<std::size_t>(BigEndian32(sizeBytes.data()), ftyp.size());
  // 12 bytes hold the box's size, its type and the major brand; with less there is no brand to
  // compare.
  if (size < 12 || !source.ReadAt(0, ftyp.data(), size)) return false;
  for (std::size_t at = 8; at + 4 <= size; at += 4) {
    if (at == 12) continue;  // the minor version
    if (match(std::string_view(reinterpret_cast<const char*>(ftyp.data() + at), 4))) return true;
  }
  return false;
}

bool HasBrand(const ByteSource& source, std::initializer_list<std::string_view> brands) {
  return AnyBrand(
      source, [&](std::string_view brand) { return std::find(brands.begin(), brands.end(), brand) != brands.end(); });
}

// Brands are four characters padded with blanks, so the blanks in "qt  " and "M4V " are part of
// the comparison. The 3GPP brands differ in their last character, hence the prefix.
bool IsVideoBrand(std::string_view brand) {
  return brand == "qt  " || brand == "isom" || brand == "mp41" || brand == "mp42" || brand == "M4V " ||
         brand.starts_with("3gp");
}

enum class Container { Unknown, Jpeg, Tiff, Png, Webp, JpegXl, CanonCr3, Heif, QuickTime, Matroska, Avi };

// The container, told by the first bytes and, for ISO media, the ftyp brands.
Container ContainerOf(const ByteSource& source) {
  std::array<std::uint8_t, 12> bytes{};
  // The head is no longer than the source, so a file under 12 bytes can still be told by a short
  // signature; the tests below check the head's size before reaching further in.
  const std::span head(bytes.data(), static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), source.size())));
  if (!source.ReadAt(0, head)) return Container::Unknown;
  if (StartsWith(head, "\xFF\xD8")) return Container::Jpeg;
  // Only the byte order mark is compared, not the number after it, so raw formats that put a
  // number of their own there count as TIFF too.
  if (StartsWith(head, "II") || StartsWith(head, "MM")) return Container::Tiff;
  if (StartsWith(head, "\x89PNG\r\n\x1A\n")) return Container::Png;
  if (StartsWith(head, "RIFF") && head.size() >= 12) {
    if (std::memcmp(&head[8], "WEBP", 4) == 0) return Container::Webp;
    if (std::memcmp(&head[8], "AVI ", 4) == 0) return Container::Avi;
  }
  // This signature starts with zero bytes: passed to StartsWith, the literal would become an empty
  // text that matches everything. So it is compared with its length given.
  if (head.size() == 12 && std::memcmp(head.data(), "\0\0\0\x0CJXL \r\n\x87\n", 12) == 0) return Container::JpegXl;
  if (StartsWith(head, "\x1A\x45\xDF\xA3")) return Container::Matroska;
  if (head.size() < 8) return Container::Unknown;
  const std::string_view firstBox(reinterpret_cast<const char*>(&head[4]), 4);
  if (firstBox == "ftyp") {
    // HEIF and CR3 files may name ISO brands too: their own brands decide first.
    if (HasBrand(source, {"crx "})) return Container::CanonCr3;
    if (HasBrand(source,
                 {"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs", "mif1", "msf1", "avif", "avis"})) {
      return Container::Heif;
    }
    if (AnyBrand(source, IsVideoBrand)) return Container::QuickTime;
  }
  // Older QuickTime movies have no ftyp box.
  if (firstBox == "moov" || firstBox == "mdat" || firstBox == "wide" || firstBox == "free") return Container::QuickTime;
  return Container::Unknown;
}

// A TIFF file is itself the structure that other containers embed, so its block starts at offset
// 0. Videos and unknown data have no block here.
std::optional<ExifBlock> FindExif(const ByteSource& source) {
  switch (ContainerOf(source)) {
    case Container::Jpeg: return FindExifInJpeg(source);
    case Container::Tiff: return ExifBlock{0, std::nullopt};
    case Container::Png: return FindExifInPng(source);
    case Container::Webp: return FindExifInWebp(source);
    case Container::JpegXl: return FindExifInJpegXl(source);
    case Container::CanonCr3: return FindExifInCanonCr3(source);
    case Container::Heif: return FindExifInHeif(source);
    default: return std::nullopt;
  }
}

// Reads a number as strtol does (leading blanks, a sign, digits); out of int range is -1.
int NumberAt(const std::string& text, std::size_t position) {
  // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would spoil a
  // good number.
  errno = 0;
  const long value = std::strtol(text.c_str() + position, nullptr, 10);
  if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return -1;
  return static_cast<int>(value);
}

// What `read` finds in the file at `path`; none when it is no regular file.
template <typename Read>
auto ReadRegularFile(std::u16string_view path, Read read) -> decltype(read(std::declval<const ByteSource&>())) {
  // `read` must return an optional, because a failed open returns nullopt as the same type.
  const std::string bytes = Utf16ToUtf8(path);
  // Non-blocking, so a FIFO with a photo's name cannot stall the preview.
  const int fd = open(bytes.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  decltype(read(std::declval<const ByteSource&>())) found;
  struct stat info;
  // The check is made on the open descriptor, so it speaks of the very file that is read, even if
  // the path is replaced meanwhile.
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    // The source is a temporary that ends before the descriptor is closed, so what `read` returns
    // must not refer to it.
    found = read(FileSource(fd, static_cast<std::uint64_t>(info.st_size)));
  }
  close(fd);
  return found;
}

}  // namespace

std::optional<std::string> PhotoDateIn(const ByteSource& source) {
  const auto block = FindExif(source);
  return block ? DateFromBlock(source, *block) : std::nullopt;
}

std::optional<std::string> ParsePhotoDate(std::span<const std::uint8_t> bytes) {
  return PhotoDateIn(SpanSource(bytes));
}

std::optional<std::string> ReadPhotoDate(std::u16string_view path) {
  return ReadRegularFile(path, [](const ByteSource& source) { return PhotoDateIn(source); });
}

std::optional<FileTicks> PhotoTimeFromDate(std::string_view dateText) {
  if (dateText.size() < 19) return std::nullopt;
  // strtol needs a terminating zero, which a string_view does not promise. The fields are then
  // read at fixed places: "2024:05:06 07:08:09" gives 2024 at 0, 5 at 5, 6 at 8, 7 at 11, 8 at 14
  // and 9 at 17. The separators are not compared.
  const std::string text(dateText);
  LocalTime camera;
  camera.year = NumberAt(text, 0);
  camera.month = NumberAt(text, 5);
  camera.day = NumberAt(text, 8);
  camera.hour = NumberAt(text, 11);
  camera.minute = NumberAt(text, 14);
  camera.second = NumberAt(text, 17);
  return FromLocalTime(camera).value_or(0);
}

std::optional<FileTicks> PhotoTimeIn(const ByteSource& source) {
  switch (ContainerOf(source)) {
    case Container::QuickTime: return QuickTimeVideoTime(source);
    case Container::Matroska: return MatroskaVideoTime(source);
    case Container::Avi: return AviVideoTime(source);
    default: {
      const auto date = PhotoDateIn(source);
      return date ? PhotoTimeFromDate(*date) : std::nullopt;
    }
  }
}

std::optional<FileTicks> ParsePhotoTime(std::span<const std::uint8_t> bytes) { return PhotoTimeIn(SpanSource(bytes)); }

std::optional<FileTicks> ReadPhotoTime(std::u16string_view path) {
  return ReadRegularFile(path, [](const ByteSource& source) { return PhotoTimeIn(source); });
}

}  // namespace velorin
