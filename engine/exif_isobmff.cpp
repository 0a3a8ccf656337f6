// Exif in two containers of the ISO base media file format that are walked by hand:
// JPEG XL and Canon CR3.
#include <algorithm>
#include <array>
#include <brotli/decode.h>
#include <cstring>

#include "engine/exif_blocks.h"
#include "engine/iso_boxes.h"

namespace velorin {
namespace {

constexpr std::size_t kReadPiece = 4096;

// Canon's metadata box inside "moov" of a CR3 file.
constexpr std::array<std::uint8_t, 16> kCanonMetadataUuid = {0x85, 0xC0, 0xB6, 0x87, 0x82, 0x0F, 0x11, 0xE0,
                                                             0x81, 0x11, 0xF4, 0xCE, 0x46, 0x2B, 0x6A, 0x48};

// An Exif box's content: the offset of the TIFF header after this 32-bit field, then the
// data.
std::optional<std::uint64_t> TiffInExifPayload(const ByteSource& source, std::uint64_t payload, std::uint64_t end) {
  std::array<std::uint8_t, 4> offset{};
  if (end - payload < 4 || !source.ReadAt(payload, offset)) return std::nullopt;
  const std::uint64_t tiff = payload + 4 + BigEndian32(offset.data());
  if (tiff >= end) return std::nullopt;
  return tiff;
}

// At most `limit` bytes of the Brotli stream in [offset, end). A stream cut short or
// longer than the limit gives what was decoded; a damaged one gives none.
std::optional<std::vector<std::uint8_t>> Unbrotli(const ByteSource& source, std::uint64_t offset, std::uint64_t end,
                                                  std::size_t limit) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!state) return std::nullopt;
  std::vector<std::uint8_t> out(limit);
  std::uint8_t* next_out = out.data();
  std::size_t available_out = limit;
  std::array<std::uint8_t, kReadPiece> piece{};
  const std::uint8_t* next_in = piece.data();
  std::size_t available_in = 0;
  bool damaged = false;
  for (;;) {
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out, &next_out, nullptr);
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), end - offset));
      if (n == 0 || !source.ReadAt(offset, piece.data(), n)) break;
      offset += n;
      next_in = piece.data();
      available_in = n;
      continue;
    }
    damaged = result == BROTLI_DECODER_RESULT_ERROR;
    break;  // done, or the output is full
  }
  BrotliDecoderDestroyInstance(state);
  if (damaged) return std::nullopt;
  out.resize(limit - available_out);
  return out;
}

}  // namespace

std::optional<ExifBlock> FindExifInJpegXl(const ByteSource& source) {
  std::uint64_t position = 0;
  for (int i = 0; i < kMaxSiblingBoxes; ++i) {
    const auto box = BoxAt(source, position, source.size());
    if (!box) return std::nullopt;
    position = box->end;
    if (box->Is("Exif")) {
      const auto tiff = TiffInExifPayload(source, box->payload, box->end);
      if (!tiff) return std::nullopt;
      return ExifBlock{*tiff, std::nullopt};
    }
    std::array<char, 4> inner{};
    if (box->Is("brob") && box->end - box->payload > 4 &&
        source.ReadAt(box->payload, reinterpret_cast<std::uint8_t*>(inner.data()), 4) &&
        std::memcmp(inner.data(), "Exif", 4) == 0) {
      auto bytes = Unbrotli(source, box->payload + 4, box->end, kMaxExifBytes);
      if (!bytes) return std::nullopt;
      const SpanSource decoded(*bytes);
      const auto tiff = TiffInExifPayload(decoded, 0, decoded.size());
      if (!tiff) return std::nullopt;
      return ExifBlock{*tiff, std::move(*bytes)};
    }
  }
  return std::nullopt;
}

std::optional<ExifBlock> FindExifInCanonCr3(const ByteSource& source) {
  const auto moov = FindBox(source, 0, source.size(), "moov");
  if (!moov) return std::nullopt;
  std::uint64_t position = moov->payload;
  for (int i = 0; i < kMaxSiblingBoxes; ++i) {
    const auto box = FindBox(source, position, moov->end, "uuid");
    if (!box) return std::nullopt;
    position = box->end;
    std::array<std::uint8_t, 16> uuid{};
    if (box->end - box->payload < uuid.size() || !source.ReadAt(box->payload, uuid) || uuid != kCanonMetadataUuid) {
      continue;
    }
    const auto cmt2 = FindBox(source, box->payload + uuid.size(), box->end, "CMT2");
    if (!cmt2) return std::nullopt;
    return ExifBlock{cmt2->payload, std::nullopt, DateDirectory::First};
  }
  return std::nullopt;
}

}  // namespace velorin
