/*
 * Finds the date a picture carries in its Exif data and turns it into a time stamp. Bytes in
 * memory and files on disk are both wrapped as a ByteSource, so one path serves both: FindExif
 * picks a container parser by the leading bytes, DateFromBlock reads the text from the block
 * found, and PhotoTimeFromDate converts that text. An empty result at one stage is passed on as an
 * empty result by the next.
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

#include "engine/exif_blocks.h"
#include "platform/utf.h"

namespace velorin {
namespace {

using Brand = std::array<char, 4>;

// The ftyp box's brands (major and compatible) are read up to this many bytes.
constexpr std::size_t kMaxFtypBytes = 128;

bool StartsWith(std::span<const std::uint8_t> head, std::string_view text) {
  return head.size() >= text.size() && std::memcmp(head.data(), text.data(), text.size()) == 0;
}

// Whether the ISO base media file's ftyp box names one of the brands.
bool HasBrand(const ByteSource& source, std::initializer_list<std::string_view> brands) {
  std::array<std::uint8_t, kMaxFtypBytes> ftyp{};
  std::array<std::uint8_t, 4> sizeBytes{};
  if (!source.ReadAt(0, sizeBytes)) return false;
  // The box's own size is capped at the buffer, so brands beyond 128 bytes are not seen. A size of
  // 24 gives brands at offsets 8, 16 and 20.
  const std::size_t size = std::min<std::size_t>(BigEndian32(sizeBytes.data()), ftyp.size());
  // Twelve bytes hold the size, the type and the major brand, so a smaller box has no brand to
  // compare.
  if (size < 12 || !source.ReadAt(0, ftyp.data(), size)) return false;
  for (std::size_t at = 8; at + 4 <= size; at += 4) {
    if (at == 12) continue;  // the minor version
    const std::string_view brand(reinterpret_cast<const char*>(ftyp.data() + at), 4);
    if (std::find(brands.begin(), brands.end(), brand) != brands.end()) return true;
  }
  return false;
}

std::optional<ExifBlock> FindExif(const ByteSource& source) {
  std::array<std::uint8_t, 12> bytes{};
  // Shrinks to the source's size, so a source shorter than 12 bytes can still be read; each test
  // below therefore checks the length first.
  const std::span head(bytes.data(), static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), source.size())));
  if (!source.ReadAt(0, head)) return std::nullopt;
  if (StartsWith(head, "\xFF\xD8")) return FindExifInJpeg(source);
  if (StartsWith(head, "II") || StartsWith(head, "MM")) return ExifBlock{0, std::nullopt};
  if (StartsWith(head, "\x89PNG\r\n\x1A\n")) return FindExifInPng(source);
  if (StartsWith(head, "RIFF") && head.size() >= 12 && std::memcmp(&head[8], "WEBP", 4) == 0) {
    return FindExifInWebp(source);
  }
  // StartsWith would not work here: a string_view made from this literal ends at its first zero
  // byte, so it would be empty and match every file.
  if (head.size() == 12 && std::memcmp(head.data(), "\0\0\0\x0CJXL \r\n\x87\n", 12) == 0) {
    return FindExifInJpegXl(source);
  }
  if (head.size() >= 8 && std::memcmp(&head[4], "ftyp", 4) == 0) {
    if (HasBrand(source, {"crx "})) return FindExifInCanonCr3(source);
    if (HasBrand(source,
                 {"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs", "mif1", "msf1", "avif", "avis"})) {
      return FindExifInHeif(source);
    }
  }
  return std::nullopt;
}

// Reads a number as strtol does (leading blanks, a sign, digits); out of int range is -1.
int NumberAt(const std::string& text, std::size_t position) {
  // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would
  // otherwise turn a good number into -1.
  errno = 0;
  const long value = std::strtol(text.c_str() + position, nullptr, 10);
  if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return -1;
  return static_cast<int>(value);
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
  const std::string bytes = Utf16ToUtf8(path);
  // Non-blocking, so a FIFO with a photo's name cannot stall the preview.
  const int fd = open(bytes.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> date;
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    // The FileSource is a temporary that ends with this statement, before the descriptor is
    // closed.
    date = PhotoDateIn(FileSource(fd, static_cast<std::uint64_t>(info.st_size)));
  }
  close(fd);
  return date;
}

std::optional<FileTicks> PhotoTimeFromDate(std::string_view dateText) {
  if (dateText.size() < 19) return std::nullopt;
  // strtol needs a terminating zero, which a string_view does not promise. In "2024:05:17
  // 10:30:00" the reads start at 0, 5, 8, 11, 14 and 17, and each stops at the separator; the
  // length check above keeps the last offset inside the text.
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

std::optional<FileTicks> ParsePhotoTime(std::span<const std::uint8_t> bytes) {
  const auto date = ParsePhotoDate(bytes);
  return date ? PhotoTimeFromDate(*date) : std::nullopt;
}

std::optional<FileTicks> ReadPhotoTime(std::u16string_view path) {
  const auto date = ReadPhotoDate(path);
  return date ? PhotoTimeFromDate(*date) : std::nullopt;
}

}  // namespace velorin
