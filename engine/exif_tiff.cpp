/*
 * Walks a TIFF structure inside a larger source to one text field and returns that text. FindDate
 * reads the header first, because the byte order found there decides how U16 and U32 read
 * everything after it. It then follows the Exif pointer from the first directory, or takes that
 * directory as it is, and hands the date entry to DateText. A failed check or read on the way
 * gives no date.
 */
#include "engine/exif_tiff.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velorin {
namespace {

constexpr std::uint16_t kExifPointerTag = 0x8769;
constexpr std::uint16_t kDateTimeOriginalTag = 0x9003;
constexpr std::uint16_t kTypeAscii = 2;
constexpr std::uint16_t kTypeLong = 4;
constexpr std::size_t kEntrySize = 12;
constexpr std::size_t kBatchEntries = 32;

constexpr std::uint16_t kTiffMagic = 42;
constexpr std::uint16_t kPanasonicRawMagic = 0x0055;  // "IIU\0"
// The byte order is applied before the comparison, so "RO" read little-endian and "OR" read
// big-endian both give 0x4F52.
constexpr std::uint16_t kOlympusRawMagic = 0x4F52;    // "IIRO", "MMOR"
constexpr std::uint16_t kOlympusRawMagicS = 0x5352;   // "IIRS"

class TiffReader {
 public:
  TiffReader(const ByteSource& source, std::uint64_t base) : source_(source), base_(base) {}

  std::optional<std::string> FindDate(DateDirectory where) {
    std::array<std::uint8_t, 8> header{};
    if (!source_.ReadAt(base_, header)) return std::nullopt;
    if (header[0] == 'I' && header[1] == 'I') {
      bigEndian_ = false;
    } else if (header[0] == 'M' && header[1] == 'M') {
      bigEndian_ = true;
    } else {
      return std::nullopt;
    }
    const std::uint16_t magic = U16(&header[2]);
    if (magic != kTiffMagic && magic != kPanasonicRawMagic && magic != kOlympusRawMagic && magic != kOlympusRawMagicS) {
      return std::nullopt;
    }
    std::uint32_t exifDirectory = U32(&header[4]);
    if (where == DateDirectory::ViaExifPointer) {
      const auto pointer = FindEntry(exifDirectory, kExifPointerTag);
      // One LONG fills the four value bytes exactly, so they hold the directory's offset; with
      // another type or count they would mean something else.
      if (!pointer || pointer->type != kTypeLong || pointer->count != 1) return std::nullopt;
      exifDirectory = U32(pointer->value.data());
    }
    const auto date = FindEntry(exifDirectory, kDateTimeOriginalTag);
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
  std::uint32_t U32(const std::uint8_t* p) const { return bigEndian_ ? BigEndian32(p) : LittleEndian32(p); }

  // The first entry with the tag in the directory at `offset`. A directory whose entries
  // (and the two bytes after them) do not all lie within the data has no entries.
  std::optional<Entry> FindEntry(std::uint32_t offset, std::uint16_t tag) const {
    const std::uint64_t start = base_ + offset;
    std::array<std::uint8_t, 2> countBytes{};
    if (!source_.ReadAt(start, countBytes)) return std::nullopt;
    const std::uint64_t count = U16(countBytes.data());
    const std::uint64_t entries = start + 2;
    // Checking the whole table first bounds the loop below. The count is 16 bits wide, so the size
    // is at most 65535 * 12 + 2 = 786422 bytes and cannot overflow.
    if (!source_.Holds(entries, count * kEntrySize + 2)) return std::nullopt;

    // Entries are read in small batches into a fixed buffer, never all at once.
    std::array<std::uint8_t, kBatchEntries * kEntrySize> batch{};
    for (std::uint64_t first = 0; first < count; first += kBatchEntries) {
      // A directory of 70 entries is read as 32, 32 and 6.
      const std::uint64_t n = std::min<std::uint64_t>(kBatchEntries, count - first);
      if (!source_.ReadAt(entries + first * kEntrySize, batch.data(), n * kEntrySize)) return std::nullopt;
      for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint8_t* e = batch.data() + i * kEntrySize;
        if (U16(e) != tag) continue;
        Entry entry;
        entry.type = U16(e + 2);
        entry.count = U32(e + 4);
        // Kept as raw bytes, since type and count decide whether they are text or an offset.
        std::memcpy(entry.value.data(), e + 8, 4);
        return entry;
      }
    }
    return std::nullopt;
  }

  std::optional<std::string> DateText(const Entry& date) const {
    std::array<std::uint8_t, kMaxPhotoDateBytes> bytes{};
    const std::size_t wanted = std::min<std::size_t>(date.count, bytes.size());
    // Up to four characters sit in the entry itself; longer text lies at an offset from base_. A
    // count of 20 with a zero at the end gives 19 characters, a count of 1000 reads 64 bytes, and
    // a count of 0 gives an empty text rather than nullopt.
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

}  // namespace

std::optional<std::string> DateFromTiff(const ByteSource& source, std::uint64_t base, DateDirectory where) {
  return TiffReader(source, base).FindDate(where);
}

}  // namespace velorin
