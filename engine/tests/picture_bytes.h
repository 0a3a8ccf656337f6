#pragma once
// Pictures written byte by byte: TIFF structures as cameras lay them out, and the JPEG,
// PNG, WebP, JPEG XL, HEIF and Canon CR3 containers around them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/byte_source.h"

namespace velorin::testing {

using Bytes = std::vector<std::uint8_t>;

inline constexpr const char* kDate = "2024:03:17 09:05:00";

// Reads of a source (bytes in memory or a file), counted.
class CountingSource final : public ByteSource {
 public:
  explicit CountingSource(const Bytes& data) : own_(data), inner_(own_) {}
  explicit CountingSource(const ByteSource& inner) : own_({}), inner_(inner) {}
  std::uint64_t size() const override { return inner_.size(); }
  bool ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) const override {
    ++reads;
    bytes += count;
    return inner_.ReadAt(offset, out, count);
  }
  using ByteSource::ReadAt;
  mutable int reads = 0;
  mutable std::uint64_t bytes = 0;

 private:
  SpanSource own_;
  const ByteSource& inner_;
};

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline Bytes Ascii(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline Bytes BigEndian(std::uint64_t value, int size) {
  Bytes out;
  for (int i = size - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  return out;
}
inline Bytes LittleEndian(std::uint64_t value, int size) {
  Bytes out = BigEndian(value, size);
  std::reverse(out.begin(), out.end());
  return out;
}
inline Bytes Padded(Bytes bytes, std::size_t extra) {
  bytes.insert(bytes.end(), extra, 0);
  return bytes;
}

// A TIFF structure: header, IFD0 (a Make entry and the Exif pointer), the Exif directory
// (an exposure entry and DateTimeOriginal) and the date text at offset 68.
struct TiffFixture {
  bool bigEndian = false;
  bool withPointer = true;
  std::uint16_t pointerType = 4;
  std::uint32_t pointerCount = 1;
  std::uint32_t exifOffset = 38;
  std::uint16_t dateType = 2;
  std::uint32_t dateCount = 20;
  std::uint32_t dateOffset = 68;
  std::string date = kDate;

  Bytes Build() const {
    Bytes out;
    auto put16 = [&](std::uint16_t v) {
      if (bigEndian) out.insert(out.end(), {std::uint8_t(v >> 8), std::uint8_t(v)});
      else out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
    };
    auto put32 = [&](std::uint32_t v) {
      if (bigEndian) put16(std::uint16_t(v >> 16)), put16(std::uint16_t(v));
      else put16(std::uint16_t(v)), put16(std::uint16_t(v >> 16));
    };
    auto entry = [&](std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value) {
      put16(tag), put16(type), put32(count), put32(value);
    };
    out.insert(out.end(), bigEndian ? std::initializer_list<std::uint8_t>{'M', 'M'}
                                    : std::initializer_list<std::uint8_t>{'I', 'I'});
    put16(42), put32(8);
    put16(2);
    entry(0x010F, 2, 4, 0);  // Make, stored in the entry
    if (withPointer) entry(0x8769, pointerType, pointerCount, exifOffset);
    else entry(0x0112, 3, 1, 1);  // Orientation instead
    put32(0);
    put16(2);
    entry(0x829A, 5, 1, 0);  // exposure time (its value is never read)
    entry(0x9003, dateType, dateCount, dateOffset);
    put32(0);
    out.insert(out.end(), date.begin(), date.end());
    out.push_back(0);
    return out;
  }
};

inline Bytes Segment(std::uint8_t marker, const Bytes& payload) {
  const std::size_t length = payload.size() + 2;
  Bytes out = {0xFF, marker, std::uint8_t(length >> 8), std::uint8_t(length)};
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

inline Bytes ExifSegment(const Bytes& tiff) {
  Bytes payload = {'E', 'x', 'i', 'f', 0, 0};
  payload.insert(payload.end(), tiff.begin(), tiff.end());
  return Segment(0xE1, payload);
}

inline const Bytes kJfif = Segment(0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
inline const Bytes kXmp = Segment(0xE1, {'h', 't', 't', 'p', ':', '/', '/', 'n', 's', 0});
inline const Bytes kQuantTable = Segment(0xDB, Bytes(67, 1));
inline const Bytes kScan = {0xFF, 0xDA, 0x00, 0x08, 1, 1, 0, 0, 0x3F, 0, 0x12, 0x34, 0xFF, 0xD9};

inline Bytes Jpeg(std::initializer_list<Bytes> segments) {
  Bytes out = {0xFF, 0xD8};
  for (const Bytes& s : segments) out.insert(out.end(), s.begin(), s.end());
  return out;
}

// A TIFF structure laid out as a camera's raw file is: the 8-byte header with the
// format's number, what the format keeps between it and IFD0, IFD0's own entries and
// then the Exif pointer, the Exif directory with the date.
struct TiffEntry {
  std::uint16_t tag = 0;
  std::uint16_t type = 0;
  std::uint32_t count = 0;
  std::uint32_t value = 0;
};

struct RawLayout {
  bool bigEndian = false;
  std::uint16_t magic = 42;
  Bytes afterHeader = {};             // e.g. Canon's "CR" and raw directory offset
  std::vector<TiffEntry> ifd0 = {};   // entries before the Exif pointer
  bool dateInFirstDirectory = false;  // Canon CR3's CMT2 box
  std::string date = kDate;
};

inline Bytes Tiff(const RawLayout& layout) {
  auto u16 = [&](std::uint32_t v) { return layout.bigEndian ? BigEndian(v, 2) : LittleEndian(v, 2); };
  auto u32 = [&](std::uint32_t v) { return layout.bigEndian ? BigEndian(v, 4) : LittleEndian(v, 4); };
  auto entry = [&](const TiffEntry& e) { return u16(e.tag) + u16(e.type) + u32(e.count) + u32(e.value); };
  const std::uint32_t ifd0 = static_cast<std::uint32_t>(8 + layout.afterHeader.size());
  const TiffEntry dateEntry{0x9003, 2, static_cast<std::uint32_t>(layout.date.size() + 1), 0};
  Bytes out = (layout.bigEndian ? Ascii("MM") : Ascii("II")) + u16(layout.magic) + u32(ifd0) + layout.afterHeader;
  if (layout.dateInFirstDirectory) {
    const std::uint32_t text = ifd0 + 2 + 12 + 4;
    out = out + u16(1) + entry({0x9003, 2, dateEntry.count, text}) + u32(0);
  } else {
    const std::uint32_t count = static_cast<std::uint32_t>(layout.ifd0.size() + 1);
    const std::uint32_t exif = ifd0 + 2 + 12 * count + 4;
    out = out + u16(count);
    for (const TiffEntry& e : layout.ifd0) out = out + entry(e);
    out = out + entry({0x8769, 4, 1, exif}) + u32(0);
    out = out + u16(1) + entry({0x9003, 2, dateEntry.count, exif + 2 + 12 + 4}) + u32(0);
  }
  return out + Ascii(layout.date) + Bytes{0};
}

// PNG: signature, header, the chunks, end. CRCs are left zero: nothing checks them.
inline Bytes PngChunk(std::string_view type, const Bytes& data) {
  return BigEndian(data.size(), 4) + Ascii(type) + data + Bytes(4, 0);
}
inline Bytes Png(std::initializer_list<Bytes> chunks) {
  Bytes out = Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'} +
              PngChunk("IHDR", BigEndian(16, 4) + BigEndian(16, 4) + Bytes{8, 2, 0, 0, 0});
  for (const Bytes& chunk : chunks) out = out + chunk;
  return out + PngChunk("IEND", {});
}
// A raw profile as ImageMagick and exiv2 write Exif into PNG text chunks: a line break,
// the name, the length, then hex digits, 72 to a line.
inline Bytes RawProfile(const Bytes& bytes, std::size_t declared) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text = "\nexif\n" + std::string(8 - std::to_string(declared).size(), ' ') + std::to_string(declared);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 36 == 0) text += '\n';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 15];
  }
  return Ascii(text + "\n");
}

// WebP: the RIFF container and its chunks, each padded to an even length.
inline Bytes WebpChunk(std::string_view type, const Bytes& data) {
  return Ascii(type) + LittleEndian(data.size(), 4) + data + (data.size() % 2 ? Bytes{0} : Bytes{});
}
inline Bytes Webp(std::initializer_list<Bytes> chunks) {
  Bytes body = Ascii("WEBP");
  for (const Bytes& chunk : chunks) body = body + chunk;
  return Ascii("RIFF") + LittleEndian(body.size(), 4) + body;
}

// ISO base media boxes (JPEG XL, HEIF, CR3).
inline Bytes Box(std::string_view type, const Bytes& body) {
  return BigEndian(8 + body.size(), 4) + Ascii(type) + body;
}
inline Bytes FullBox(std::string_view type, int version, const Bytes& body) {
  return Box(type, Bytes{std::uint8_t(version), 0, 0, 0} + body);
}
inline Bytes Ftyp(std::string_view major, std::initializer_list<std::string_view> compatible) {
  Bytes body = Ascii(major) + BigEndian(0, 4);
  for (std::string_view brand : compatible) body = body + Ascii(brand);
  return Box("ftyp", body);
}

inline const Bytes kJxlSignature = {0, 0, 0, 0x0C, 'J', 'X', 'L', ' ', 0x0D, 0x0A, 0x87, 0x0A};
inline const Bytes kJxlCodestream = Box("jxlc", {0xFF, 0x0A, 0x7F, 0x00, 0x42});
// An Exif box's content: the offset of the TIFF header after this field, then the data.
inline Bytes ExifPayload(const Bytes& tiff, bool withExifHeader = false) {
  return withExifHeader ? BigEndian(6, 4) + Ascii(std::string("Exif\0\0", 6)) + tiff : BigEndian(0, 4) + tiff;
}
inline Bytes JpegXl(const Bytes& boxes) { return kJxlSignature + Ftyp("jxl ", {"jxl "}) + boxes; }

// Canon CR3: moov holds Canon's uuid box, whose CMT1 to CMT4 boxes are TIFF structures.
inline const Bytes kCanonUuid = {0x85, 0xC0, 0xB6, 0x87, 0x82, 0x0F, 0x11, 0xE0,
                                 0x81, 0x11, 0xF4, 0xCE, 0x46, 0x2B, 0x6A, 0x48};
inline Bytes CanonCr3(const Bytes& uuidContent) {
  return Ftyp("crx ", {"crx ", "isom"}) +
         Box("moov", Box("uuid", kCanonUuid + uuidContent) + FullBox("mvhd", 0, Bytes(96, 0))) +
         Box("mdat", Bytes(64, 7));
}
inline Bytes CanonMetadata() {
  return Box("CNCV", Ascii("CanonCR3_001/00.09.00/00.00.00")) +
         Box("CMT1", Tiff({.ifd0 = {{0x010F, 2, 4, 0x006E6143}}})) +  // Make "Can"
         Box("CMT2", Tiff({.dateInFirstDirectory = true})) + Box("CMT3", Bytes(16, 0));
}

// HEIF: ftyp, meta (handler, primary item, item infos, item locations) and mdat. The item
// data (an image item and the Exif item) goes into mdat, or into idat when
// `exifInIdat`. Item locations of version 0, 1 or 2; item infos of version 2, or 3 with
// `wideIds`.
struct HeifLayout {
  std::string brand = "heic";
  int ilocVersion = 0;
  bool wideIds = false;
  bool exifInIdat = false;
  bool withExifItem = true;
  int exifExtents = 1;
  Bytes exif = {};                   // the Exif item's bytes
  std::uint64_t lengthOverride = 0;  // claims this length for the Exif extent when not 0
  std::uint64_t offsetShift = 0;     // moves the Exif extent's offset by this much
};

inline Bytes Heif(const HeifLayout& layout) {
  const Bytes image(40, 0x5A);
  const std::uint32_t exifId = layout.wideIds ? 0x10002 : 2;
  auto infe = [&](std::uint32_t id, std::string_view type) {
    return layout.wideIds ? FullBox("infe", 3, BigEndian(id, 4) + BigEndian(0, 2) + Ascii(type) + Bytes{0})
                          : FullBox("infe", 2, BigEndian(id, 2) + BigEndian(0, 2) + Ascii(type) + Bytes{0});
  };
  const int items = layout.withExifItem ? 2 : 1;
  const Bytes iinf = FullBox(
      "iinf", 0, BigEndian(items, 2) + infe(1, "hvc1") + (layout.withExifItem ? infe(exifId, "Exif") : Bytes{}));
  const int idSize = layout.ilocVersion == 2 ? 4 : 2;
  auto iloc = [&](std::uint64_t mdatData) {
    Bytes body = Bytes{0x44, std::uint8_t(layout.ilocVersion > 0 ? 0x00 : 0x00)} +
                 BigEndian(items, layout.ilocVersion == 2 ? 4 : 2);
    auto item = [&](std::uint32_t id, int method, std::vector<std::pair<std::uint64_t, std::uint64_t>> extents) {
      Bytes out = BigEndian(id, idSize);
      if (layout.ilocVersion > 0) out = out + BigEndian(method, 2);
      out = out + BigEndian(0, 2) + BigEndian(extents.size(), 2);
      for (const auto& [offset, length] : extents) out = out + BigEndian(offset, 4) + BigEndian(length, 4);
      return out;
    };
    body = body + item(1, 0, {{mdatData, image.size()}});
    if (layout.withExifItem) {
      const std::uint64_t start = (layout.exifInIdat ? 0 : mdatData + image.size()) + layout.offsetShift;
      std::vector<std::pair<std::uint64_t, std::uint64_t>> extents;
      const std::uint64_t piece = layout.exif.size() / layout.exifExtents;
      for (int e = 0; e < layout.exifExtents; ++e) {
        const std::uint64_t length = e + 1 == layout.exifExtents ? layout.exif.size() - piece * e : piece;
        extents.push_back({start + piece * e, layout.lengthOverride ? layout.lengthOverride : length});
      }
      body = body + item(exifId, layout.exifInIdat ? 1 : 0, extents);
    }
    return FullBox("iloc", layout.ilocVersion, body);
  };
  auto meta = [&](std::uint64_t mdatData) {
    return FullBox("meta", 0,
                   FullBox("hdlr", 0, BigEndian(0, 4) + Ascii("pict") + Bytes(12, 0) + Bytes{0}) +
                       FullBox("pitm", 0, BigEndian(1, 2)) + iinf + iloc(mdatData) +
                       (layout.exifInIdat ? Box("idat", layout.exif) : Bytes{}));
  };
  const Bytes ftyp = Ftyp(layout.brand, {"mif1", layout.brand});
  const std::uint64_t mdatData = ftyp.size() + meta(0).size() + 8;
  return ftyp + meta(mdatData) + Box("mdat", image + (layout.exifInIdat ? Bytes{} : layout.exif));
}

}  // namespace velorin::testing
