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

#include "platform/utf.h"

namespace velorin {
namespace {

constexpr std::uint16_t kExifPointerTag = 0x8769;
constexpr std::uint16_t kDateTimeOriginalTag = 0x9003;
constexpr std::uint16_t kTypeAscii = 2;
constexpr std::uint16_t kTypeLong = 4;
constexpr std::size_t kEntrySize = 12;
// A JPEG has a handful of segments before its image data; many more means it is not one
// worth searching.
constexpr int kMaxJpegSegments = 256;

// Bounded reads at absolute offsets; a read that cannot be served in full fails.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t size() const = 0;
  virtual bool ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) const = 0;
};

class SpanSource final : public ByteSource {
 public:
  explicit SpanSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  bool ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) const override {
    if (offset > bytes_.size() || count > bytes_.size() - offset) return false;
    if (count) std::memcpy(out, bytes_.data() + offset, count);
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

class FileSource final : public ByteSource {
 public:
  FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  std::uint64_t size() const override { return size_; }
  bool ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) const override {
    if (offset > size_ || count > size_ - offset) return false;
    std::size_t done = 0;
    while (done < count) {
      const ssize_t n = pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
  std::uint64_t size_;
};

class TiffReader {
 public:
  TiffReader(const ByteSource& source, std::uint64_t base) : source_(source), base_(base) {}

  std::optional<std::string> FindDate() {
    std::array<std::uint8_t, 8> header{};
    if (!source_.ReadAt(base_, header.data(), header.size())) return std::nullopt;
    if (header[0] == 'I' && header[1] == 'I') {
      bigEndian_ = false;
    } else if (header[0] == 'M' && header[1] == 'M') {
      bigEndian_ = true;
    } else {
      return std::nullopt;
    }
    if (U16(&header[2]) != 42) return std::nullopt;
    const auto ifd0 = FindEntry(U32(&header[4]), kExifPointerTag);
    if (!ifd0 || ifd0->type != kTypeLong || ifd0->count != 1) return std::nullopt;
    const auto date = FindEntry(U32(ifd0->value.data()), kDateTimeOriginalTag);
    if (!date || date->type != kTypeAscii) return std::nullopt;
    return DateText(*date);
  }

 private:
  struct Entry {
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::array<std::uint8_t, 4> value{};  // the value itself when it fits, else its offset
  };

  std::uint16_t U16(const std::uint8_t* p) const {
    return static_cast<std::uint16_t>(bigEndian_ ? (p[0] << 8) | p[1] : (p[1] << 8) | p[0]);
  }
  std::uint32_t U32(const std::uint8_t* p) const {
    return bigEndian_ ? (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3]
                      : (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
  }

  // The first entry with the tag in the directory at `offset`. A directory whose entries
  // (and the two bytes after them) do not all lie within the data has no entries.
  std::optional<Entry> FindEntry(std::uint32_t offset, std::uint16_t tag) const {
    const std::uint64_t start = base_ + offset;
    std::array<std::uint8_t, 2> countBytes{};
    if (!source_.ReadAt(start, countBytes.data(), countBytes.size())) return std::nullopt;
    const std::uint64_t count = U16(countBytes.data());
    const std::uint64_t entries = start + 2;
    if (entries + count * kEntrySize + 2 > source_.size()) return std::nullopt;

    // Entries are read in small batches into a fixed buffer, never all at once.
    std::array<std::uint8_t, 32 * kEntrySize> batch{};
    for (std::uint64_t first = 0; first < count; first += 32) {
      const std::uint64_t n = std::min<std::uint64_t>(32, count - first);
      if (!source_.ReadAt(entries + first * kEntrySize, batch.data(), n * kEntrySize)) return std::nullopt;
      for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint8_t* e = batch.data() + i * kEntrySize;
        if (U16(e) != tag) continue;
        Entry entry;
        entry.type = U16(e + 2);
        entry.count = U32(e + 4);
        std::memcpy(entry.value.data(), e + 8, 4);
        return entry;
      }
    }
    return std::nullopt;
  }

  std::optional<std::string> DateText(const Entry& date) const {
    std::array<std::uint8_t, kMaxPhotoDateBytes> bytes{};
    const std::size_t wanted = std::min<std::size_t>(date.count, bytes.size());
    if (date.count <= 4) {
      std::memcpy(bytes.data(), date.value.data(), wanted);
    } else if (!source_.ReadAt(base_ + U32(date.value.data()), bytes.data(), wanted)) {
      return std::nullopt;
    }
    const auto end = std::find(bytes.begin(), bytes.begin() + wanted, std::uint8_t{0});
    return std::string(bytes.begin(), end);
  }

  const ByteSource& source_;
  std::uint64_t base_;
  bool bigEndian_ = false;
};

// The offset of the TIFF header inside the first APP1 segment that carries Exif data.
// Segments are walked up to the start of the image data; an editor's JFIF segment may
// come first.
std::optional<std::uint64_t> FindExifInJpeg(const ByteSource& source) {
  static constexpr std::array<std::uint8_t, 6> kExifHeader = {'E', 'x', 'i', 'f', 0, 0};
  std::uint64_t position = 2;
  for (int segment = 0; segment < kMaxJpegSegments; ++segment) {
    std::array<std::uint8_t, 4> marker{};
    if (!source.ReadAt(position, marker.data(), 2) || marker[0] != 0xFF) return std::nullopt;
    const std::uint8_t kind = marker[1];
    if (kind == 0xFF) {  // fill byte before a marker
      position += 1;
      continue;
    }
    if (kind == 0x01 || (kind >= 0xD0 && kind <= 0xD7)) {  // markers without a length
      position += 2;
      continue;
    }
    if (kind == 0xDA || kind == 0xD9) return std::nullopt;  // image data or the end: no Exif
    if (!source.ReadAt(position + 2, marker.data() + 2, 2)) return std::nullopt;
    const std::uint64_t length = (std::uint64_t{marker[2]} << 8) | marker[3];
    if (length < 2) return std::nullopt;
    if (kind == 0xE1 && length >= 2 + kExifHeader.size()) {
      std::array<std::uint8_t, kExifHeader.size()> header{};
      if (source.ReadAt(position + 4, header.data(), header.size()) && header == kExifHeader) {
        return position + 4 + kExifHeader.size();
      }
    }
    position += 2 + length;
  }
  return std::nullopt;
}

std::optional<std::string> FindPhotoDate(const ByteSource& source) {
  std::array<std::uint8_t, 2> start{};
  if (!source.ReadAt(0, start.data(), start.size())) return std::nullopt;
  std::uint64_t base = 0;
  if (start[0] == 0xFF && start[1] == 0xD8) {
    const auto tiff = FindExifInJpeg(source);
    if (!tiff) return std::nullopt;
    base = *tiff;
  }
  return TiffReader(source, base).FindDate();
}

// Reads a number as strtol does (leading blanks, a sign, digits); out of int range is -1.
int NumberAt(const std::string& text, std::size_t position) {
  errno = 0;
  const long value = std::strtol(text.c_str() + position, nullptr, 10);
  if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return -1;
  return static_cast<int>(value);
}

}  // namespace

std::optional<std::string> ParsePhotoDate(std::span<const std::uint8_t> bytes) {
  return FindPhotoDate(SpanSource(bytes));
}

std::optional<std::string> ReadPhotoDate(std::u16string_view path) {
  const std::string bytes = Utf16ToUtf8(path);
  // Non-blocking, so a FIFO with a photo's name cannot stall the preview.
  const int fd = open(bytes.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> date;
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    date = FindPhotoDate(FileSource(fd, static_cast<std::uint64_t>(info.st_size)));
  }
  close(fd);
  return date;
}

std::optional<FileTicks> PhotoTimeFromDate(std::string_view dateText) {
  if (dateText.size() < 19) return std::nullopt;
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
