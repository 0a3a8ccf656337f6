// Photo dates from every container, on pictures written byte by byte: raw camera
// formats, PNG, WebP, JPEG XL, HEIF and Canon CR3, with their malformed and cut-off
// forms, and the bound on what a file can make the reader read.
#include <gtest/gtest.h>

#include <brotli/encode.h>
#include <optional>
#include <zlib.h>

#include "engine/exif_blocks.h"
#include "engine/photo_time.h"
#include "engine/tests/picture_bytes.h"

namespace velorin {
namespace {

using namespace velorin::testing;

Bytes Zlib(const Bytes& data, int level = 9) {
  // The variable carries the room available into compress2 and the length written out of it.
  // compressBound is a worst case, so without the later resize the chunk would end in unused zero
  // bytes and declare too great a length.
  uLongf size = compressBound(data.size());
  Bytes out(size);
  compress2(out.data(), &size, data.data(), data.size(), level);
  out.resize(size);
  return out;
}

Bytes Brotli(const Bytes& data, int quality = BROTLI_DEFAULT_QUALITY) {
  std::size_t size = BrotliEncoderMaxCompressedSize(data.size());
  Bytes out(size);
  BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(), data.data(), &size,
                        out.data());
  out.resize(size);
  return out;
}

// With nothing added to the layout, IFD0 is at 8, the Exif directory at 26 and the date text at
// 44, and the whole is 64 bytes long.
const Bytes kTiff = Tiff({});
// The explicit length keeps the two zero bytes, at which a string built from the bare literal
// would end. This must stay below kTiff, because the two are initialised in the order they are
// written.
const Bytes kExifAndTiff = Ascii(std::string("Exif\0\0", 6)) + kTiff;

// The zero byte ends the keyword. What comes next differs by chunk type, so callers put it into
// the last argument: the text itself for tEXt, a method byte before the zlib data for zTXt, and
// flags and language fields for iTXt.
Bytes TextChunk(std::string_view type, std::string_view keyword, const Bytes& rest) {
  return PngChunk(type, Ascii(keyword) + Bytes{0} + rest);
}

struct Row {
  const char* label;
  Bytes bytes;
  std::optional<std::string> expected;
};

void ExpectRows(std::initializer_list<Row> rows) {
  for (const Row& row : rows) EXPECT_EQ(ParsePhotoDate(row.bytes), row.expected) << row.label;
}

TEST(PhotoContainers, RawFormatsBuiltOnTiff) {
  // What stands after the header moves IFD0: CR2's 8 bytes put it at 16, RW2's 16 bytes at 24, so
  // the reader has to follow the offset in the header. The ORF numbers spell letters in byte
  // order: 0x4F52 is RO in a little-endian file and OR in a big-endian one. In the row without
  // CMT2, CMT1 does hold a dated TIFF, yet no date is expected, so a date there must not be used.
  ExpectRows({
      {"Canon CR2",
       Tiff({.afterHeader = Ascii("CR") + Bytes{2, 0} + LittleEndian(0, 4),
             .ifd0 = {{0x0100, 3, 1, 6000}, {0x010F, 2, 4, 0x006E6143}}}),
       kDate},
      {"Nikon NEF", Tiff({.bigEndian = true, .ifd0 = {{0x00FE, 4, 1, 1}, {0x014A, 4, 1, 0}}}), kDate},
      {"Sony ARW", Tiff({.ifd0 = {{0x00FE, 4, 1, 1}, {0x0112, 3, 1, 1}}}), kDate},
      {"Adobe DNG", Tiff({.ifd0 = {{0xC612, 1, 4, 0x00000401}}}), kDate},
      {"Olympus ORF, IIRO", Tiff({.magic = 0x4F52}), kDate},
      {"Olympus ORF, IIRS", Tiff({.magic = 0x5352}), kDate},
      {"Olympus ORF, MMOR", Tiff({.bigEndian = true, .magic = 0x4F52}), kDate},
      {"Panasonic RW2", Tiff({.magic = 0x0055, .afterHeader = Bytes(16, 0)}), kDate},
      {"Pentax PEF", Tiff({.bigEndian = true, .ifd0 = {{0x0100, 4, 1, 6000}}}), kDate},
      {"BigTIFF", Tiff({.magic = 43}), std::nullopt},
      {"Canon CR3", CanonCr3(CanonMetadata()), kDate},
      {"CR3 without CMT2", CanonCr3(Box("CMT1", kTiff)), std::nullopt},
      {"CR3 whose uuid box is another one",
       Ftyp("crx ", {"crx "}) + Box("moov", Box("uuid", Bytes(16, 1) + CanonMetadata())), std::nullopt},
      {"CR3 whose moov claims more than the file",
       Ftyp("crx ", {"crx "}) + BigEndian(0x7FFFFFFF, 4) + Ascii("moov") + Box("uuid", kCanonUuid + CanonMetadata()),
       std::nullopt},
  });
}

TEST(PhotoContainers, Png) {
  const Bytes profile = RawProfile(kExifAndTiff, kExifAndTiff.size());
  Bytes manyDataChunks;
  // Each chunk takes 112 bytes with its length, type and CRC, so the Exif is reached only by
  // stepping over 50 of them.
  for (int i = 0; i < 50; ++i) manyDataChunks = manyDataChunks + PngChunk("IDAT", Bytes(100, 1));
  // A profile's declared length is an upper limit. Declaring 100000 for 70 bytes still gives the
  // date, but declaring 40 keeps the 6-byte Exif header and 34 bytes of TIFF, and the date text
  // starts at byte 44 of the TIFF. A chunk that claims 4 GB ends the search, so the good eXIf
  // chunk behind it is not found.
  ExpectRows({
      {"eXIf before the image data", Png({PngChunk("eXIf", kTiff), PngChunk("IDAT", Bytes(20, 1))}), kDate},
      {"eXIf after the image data", Png({manyDataChunks, PngChunk("eXIf", kTiff)}), kDate},
      {"eXIf with an Exif header", Png({PngChunk("eXIf", kExifAndTiff)}), kDate},
      {"tEXt raw profile", Png({TextChunk("tEXt", "Raw profile type exif", profile)}), kDate},
      {"zTXt raw profile", Png({TextChunk("zTXt", "Raw profile type exif", Bytes{0} + Zlib(profile))}), kDate},
      {"iTXt compressed raw APP1 profile",
       Png({TextChunk("iTXt", "Raw profile type APP1", Bytes{1, 0} + Ascii("en") + Bytes{0, 0} + Zlib(profile))}),
       kDate},
      {"iTXt raw profile of the TIFF alone",
       Png({TextChunk("iTXt", "Raw profile type exif",
                      Bytes{0, 0, 0} + Ascii("Exif") + Bytes{0} + RawProfile(kTiff, kTiff.size()))}),
       kDate},
      {"raw profile declaring more than it holds",
       Png({TextChunk("tEXt", "Raw profile type exif", RawProfile(kExifAndTiff, 100000))}), kDate},
      {"raw profile declaring less than the date needs",
       Png({TextChunk("tEXt", "Raw profile type exif", RawProfile(kExifAndTiff, 40))}), std::nullopt},
      {"damaged zTXt", Png({TextChunk("zTXt", "Raw profile type exif", Bytes{0} + Bytes(50, 0x55))}), std::nullopt},
      {"text chunk of another keyword", Png({TextChunk("tEXt", "Comment", profile)}), std::nullopt},
      {"chunk claiming 4 GB before the Exif",
       Png({BigEndian(0xFFFFFFF0, 4) + Ascii("tEXt") + Bytes(8, 0), PngChunk("eXIf", kTiff)}), std::nullopt},
      {"no Exif", Png({PngChunk("IDAT", Bytes(20, 1))}), std::nullopt},
  });
}

TEST(PhotoContainers, Webp) {
  Bytes frames;
  // The odd length adds a padding byte that the chunk's size field leaves out. A frame takes 8 +
  // 31 + 1 = 40 bytes, and a reader stepping by 39 would miss the next header.
  for (int i = 0; i < 20; ++i) frames = frames + WebpChunk("ANMF", Bytes(31, 2));
  ExpectRows({
      {"EXIF after the image", Webp({WebpChunk("VP8 ", Bytes(31, 0)), WebpChunk("EXIF", kTiff)}), kDate},
      {"EXIF with an Exif header", Webp({WebpChunk("VP8L", Bytes(10, 0)), WebpChunk("EXIF", kExifAndTiff)}), kDate},
      {"animation frames before the EXIF",
       Webp({WebpChunk("VP8X", Bytes(10, 0)), WebpChunk("ANIM", Bytes(6, 0)), frames, WebpChunk("EXIF", kTiff)}),
       kDate},
      {"chunk claiming 4 GB", Webp({Ascii("VP8 ") + LittleEndian(0xFFFFFFF0, 4), WebpChunk("EXIF", kTiff)}),
       std::nullopt},
      {"no EXIF", Webp({WebpChunk("VP8 ", Bytes(30, 0))}), std::nullopt},
  });
}

TEST(PhotoContainers, JpegXl) {
  const Bytes payload = ExifPayload(kTiff);
  // A box size of 1 means that a 64-bit size follows the type, and that size counts its own
  // 16-byte header: 16 + 68 = 84 here. A size of 0 means the box runs to the end of the file. A
  // brob box names the type it wraps before the compressed data. The bare codestream has no boxes,
  // so the TIFF bytes behind it must not be picked up.
  ExpectRows({
      {"Exif box after the codestream", JpegXl(kJxlCodestream + Box("Exif", payload)), kDate},
      {"Exif box with an Exif header", JpegXl(Box("Exif", ExifPayload(kTiff, true)) + kJxlCodestream), kDate},
      {"Brotli-compressed Exif, as cjxl writes", JpegXl(kJxlCodestream + Box("brob", Ascii("Exif") + Brotli(payload))),
       kDate},
      {"Exif box of 64-bit size",
       JpegXl(kJxlCodestream + BigEndian(1, 4) + Ascii("Exif") + BigEndian(16 + payload.size(), 8) + payload), kDate},
      {"last box running to the end", JpegXl(kJxlCodestream + BigEndian(0, 4) + Ascii("Exif") + payload), kDate},
      {"box claiming more than the file", JpegXl(BigEndian(0xFFFFFFF0, 4) + Ascii("jxlc") + Box("Exif", payload)),
       std::nullopt},
      {"damaged brob", JpegXl(Box("brob", Ascii("Exif") + Bytes(40, 0xEE))), std::nullopt},
      {"TIFF offset beyond the box", JpegXl(Box("Exif", BigEndian(5000, 4) + kTiff)), std::nullopt},
      {"bare codestream", Bytes{0xFF, 0x0A, 0x7F, 0, 0x42} + kTiff, std::nullopt},
  });
}

TEST(PhotoContainers, Heif) {
  // The item is 4 + 6 + 64 = 74 bytes, so three extents hold 24, 24 and 26. The cut at byte 48
  // falls inside the Exif directory, which spans bytes 36 to 53, so the pieces must be joined
  // before the TIFF is read.
  const Bytes item = ExifPayload(kTiff, true);
  ExpectRows({
      {"HEIC, item locations version 0", Heif({.exif = item}), kDate},
      {"AVIF", Heif({.brand = "avif", .exif = item}), kDate},
      {"version 1, Exif in idat", Heif({.ilocVersion = 1, .exifInIdat = true, .exif = item}), kDate},
      {"version 2, 32-bit item IDs", Heif({.ilocVersion = 2, .wideIds = true, .exif = item}), kDate},
      {"Exif item in three extents", Heif({.exifExtents = 3, .exif = item}), kDate},
      {"no Exif item", Heif({.withExifItem = false}), std::nullopt},
      {"extent beyond the file", Heif({.exif = item, .offsetShift = 1000}), std::nullopt},
      {"extent claiming 4 GB", Heif({.exif = item, .lengthOverride = 0xFFFFFFF0}), std::nullopt},
      {"TIFF offset beyond the item", Heif({.exif = BigEndian(5000, 4) + kTiff}), std::nullopt},
      {"other ISO media (an MP4 video)", Ftyp("isom", {"isom", "mp41"}) + Box("moov", Bytes(20, 0)), std::nullopt},
  });
}

TEST(PhotoContainers, WhatAFileClaimsNeverDecidesWhatIsRead) {
  Bytes hugeDirectory = kTiff;
  // These two bytes are IFD0's entry count. Set to 65,535, it asks for 786,420 bytes of entries in
  // a 64-byte file.
  hugeDirectory[8] = hugeDirectory[9] = 0xFF;
  // Filled with the character 0, not zero bytes, so that the profile row inflates to valid hex
  // digits.
  const Bytes zeros(16 << 20, '0');
  const Row rows[] = {
      {"PNG chunk of 4 GB", Png({BigEndian(0xFFFFFFF0, 4) + Ascii("eXIf") + kTiff}), std::nullopt},
      {"WebP chunk of 4 GB", Webp({Ascii("EXIF") + LittleEndian(0xFFFFFFF0, 4) + kTiff}), std::nullopt},
      {"JPEG XL box of 2^63 bytes", JpegXl(BigEndian(1, 4) + Ascii("Exif") + BigEndian(1ull << 63, 8) + kTiff),
       std::nullopt},
      {"HEIF extent of 4 GB", Heif({.exif = ExifPayload(kTiff), .lengthOverride = 0xFFFFFFF0}), std::nullopt},
      {"TIFF directory of 65,535 entries", hugeDirectory, std::nullopt},
      {"16 MB of hex text in a zTXt chunk",
       Png({TextChunk("zTXt", "Raw profile type exif", Bytes{0} + Zlib(zeros, 1))}), std::nullopt},
      {"16 MB in a brob box", JpegXl(Box("brob", Ascii("Exif") + Brotli(zeros, 1))), std::nullopt},
  };
  for (const Row& row : rows) {
    // A fresh source for each row starts both counters at zero. It adds the requested count before
    // the read is tried, so even a refused 4 GB request would break the limit below. Bytes
    // produced by decompression are not counted.
    const CountingSource source(row.bytes);
    EXPECT_EQ(PhotoDateIn(source), row.expected) << row.label;
    EXPECT_LE(source.reads, 32) << row.label;  // box and chunk headers, a few bytes each
    EXPECT_LE(source.bytes, 16u * 1024) << row.label;
  }
}

TEST(PhotoContainers, EveryCutOfEachContainerIsSafe) {
  const Bytes files[] = {
      Png({PngChunk("IDAT", Bytes(20, 1)), PngChunk("eXIf", kTiff)}),
      Png({TextChunk("zTXt", "Raw profile type exif", Bytes{0} + Zlib(RawProfile(kExifAndTiff, kExifAndTiff.size())))}),
      Webp({WebpChunk("VP8 ", Bytes(31, 0)), WebpChunk("EXIF", kTiff)}),
      JpegXl(kJxlCodestream + Box("Exif", ExifPayload(kTiff))),
      JpegXl(Box("brob", Ascii("Exif") + Brotli(ExifPayload(kTiff)))),
      Heif({.ilocVersion = 1, .exifInIdat = true, .exif = ExifPayload(kTiff)}),
      Heif({.exif = ExifPayload(kTiff)}),
      CanonCr3(CanonMetadata()),
      Tiff({.magic = 0x4F52}),
  };
  for (const Bytes& full : files) {
    // Without this check, a file that never gave a date would pass every cut below. A failure here
    // also ends the test for the files after it.
    ASSERT_EQ(ParsePhotoDate(full), kDate);
    for (std::size_t size = 0; size < full.size(); ++size) {
      const auto date = ParsePhotoDate(std::span(full.data(), size));
      // Both outcomes are allowed because some cuts remove only bytes after the Exif, such as
      // PNG's IEND chunk or CR3's mdat box. A shortened or altered date fails.
      EXPECT_TRUE(!date || *date == kDate) << size;
    }
  }
}

}  // namespace
}  // namespace velorin
