#pragma once
// Where the Exif TIFF structure of a picture lies, one finder per container. Each finds
// it with a handful of bounded reads and never loads image data; a block that has to be
// decoded first (compressed, written as hex text, or handed out by libheif) is kept to
// kMaxExifBytes, so no size claimed by a file decides how much is read or allocated.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/byte_source.h"
#include "engine/exif_tiff.h"

namespace velorin {

// Exif data in a JPEG is at most 64 KB; a decoded block is cut at twice that.
inline constexpr std::size_t kMaxExifBytes = 128 * 1024;

struct ExifBlock {
  std::uint64_t base = 0;                            // where the TIFF header starts, in the file or in `decoded`
  std::optional<std::vector<std::uint8_t>> decoded;  // set when the block is not stored plainly
  DateDirectory where = DateDirectory::ViaExifPointer;
};

std::optional<ExifBlock> FindExifInJpeg(const ByteSource& source);
// The "eXIf" chunk, else a "Raw profile type exif" (or "APP1") text chunk, as older tools
// wrote Exif: hex text in a tEXt, zTXt or iTXt chunk.
std::optional<ExifBlock> FindExifInPng(const ByteSource& source);
// The "EXIF" chunk of the RIFF container.
std::optional<ExifBlock> FindExifInWebp(const ByteSource& source);
// The "Exif" box of the ISO base media container, or a Brotli-compressed "brob" box of
// type "Exif" (as cjxl writes when it converts a JPEG).
std::optional<ExifBlock> FindExifInJpegXl(const ByteSource& source);
// moov / Canon's uuid box / CMT2: a TIFF structure whose first directory is the Exif one.
std::optional<ExifBlock> FindExifInCanonCr3(const ByteSource& source);
// The first item of type "Exif" of the "meta" box.
std::optional<ExifBlock> FindExifInHeif(const ByteSource& source);

// The date text of a block found in `source`.
std::optional<std::string> DateFromBlock(const ByteSource& source, const ExifBlock& block);

// `offset`, or the offset after an "Exif\0\0" header there (some writers keep the JPEG
// segment's header in front of the TIFF structure).
std::uint64_t SkipExifHeader(const ByteSource& source, std::uint64_t offset);

}  // namespace velorin
