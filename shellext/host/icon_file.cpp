/*
 * Turns the menu's bitmap into a PNG in memory and stores it in the user's cache folder.
 * WriteIconFile checks the bitmap's size first, since EncodePng reads the pixels through raw
 * pointers. It then compares the result with the stored file and replaces that file only when the
 * bytes differ. Each failure ends in an empty string, which callers take as no picture.
 */
#include "shellext/host/icon_file.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/xdg_folders.h"

namespace velorin::shellhost {
namespace {

// PNG stores its numbers high byte first: 48 becomes 00 00 00 30.
void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum covers the type and the data. The type must
// have four characters.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  PutBigEndian(out, static_cast<std::uint32_t>(
                        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// A PNG of 8-bit RGBA rows, top row first; the bitmap is premultiplied and bottom-up.
std::string EncodePng(const Bitmap& bitmap) {
  std::string raw;
  // Each row takes one filter byte besides its pixels: 16 by 16 needs 16 * 65 = 1040 bytes.
  raw.reserve(static_cast<std::size_t>(bitmap.height) * (static_cast<std::size_t>(bitmap.width) * 4 + 1));
  for (int y = bitmap.height - 1; y >= 0; --y) {
    raw.push_back('\0');  // no filter
    const std::uint8_t* row = bitmap.bgraBottomUp.data() + static_cast<std::size_t>(y) * bitmap.width * 4;
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint8_t* pixel = row + x * 4;
      const unsigned alpha = pixel[3];
      // Undo the premultiplication; a fully transparent pixel has no colour to keep.
      const auto straight = [alpha](std::uint8_t c) {
        // Half of alpha is added to round to nearest: colour 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. The limit catches a colour greater than its alpha, which would not fit a
        // byte.
        return static_cast<char>(alpha == 0 ? 0 : std::min(255u, (c * 255u + alpha / 2) / alpha));
      };
      // The bitmap holds blue, green, red; PNG wants red first.
      raw.push_back(straight(pixel[2]));
      raw.push_back(straight(pixel[1]));
      raw.push_back(straight(pixel[0]));
      raw.push_back(static_cast<char>(alpha));
    }
  }
  // Room for the worst case; compress2 then sets packedSize to the length really used.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
    return {};
  }
  packed.resize(packedSize);
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(bitmap.width));
  PutBigEndian(header, static_cast<std::uint32_t>(bitmap.height));
  // The length is given because the literal holds zero bytes, which would otherwise end it.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace

std::string WriteIconFile(const Bitmap& bitmap) {
  const std::size_t size = static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4;
  // A 16 by 16 bitmap must hold exactly 1024 bytes.
  if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.bgraBottomUp.size() != size) return {};
  const std::string cache = XdgBaseFolder(XdgBase::Cache);
  if (cache.empty()) return {};
  const std::string png = EncodePng(bitmap);
  if (png.empty()) return {};
  const std::string folder = cache + "/velorin";
  // The size is part of the name, so a new picture replaces only one of the same size.
  const std::string path =
      folder + "/menu-icon-" + std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height) + ".png";
  {
    std::ifstream existing(path, std::ios::binary);
    if (existing && std::string(std::istreambuf_iterator<char>(existing), {}) == png) return path;
  }
  // The error is not looked at here: without the folder, the write below fails.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Written aside and renamed, so a file manager never reads half a picture.
  const std::string temporary = path + ".part" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // The flush brings out errors of buffered data before the rename makes the file visible.
    if (!out.write(png.data(), static_cast<std::streamsize>(png.size())) || !out.flush()) {
      std::filesystem::remove(temporary, error);
      return {};
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return {};
  }
  return path;
}

}  // namespace velorin::shellhost
