/*
 * Packs an image into repeat and literal runs and unpacks it again. The encoder first regroups the
 * interleaved pixels by channel, which puts equal bytes such as a constant alpha side by side, and
 * then chooses the runs. The decoder fills the planes run by run, checks every count against the
 * space and the data left before it copies, and interleaves the channels at the end. Both sides
 * must agree on the plane order and on how a count of 128 is written.
 */
#include "shellext/bitmap/run_length_planes.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace velorin {
namespace {

constexpr size_t kChannels = 4;
constexpr size_t kMaxRun = 128;
constexpr uint8_t kLiteralBit = 0x80;

// Bytes in one plane, or 0 when the size is not positive or too big to address.
size_t PlaneBytes(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  const size_t w = static_cast<size_t>(width);
  const size_t h = static_cast<size_t>(height);
  // Divides instead of multiplying, because the product being tested could itself overflow.
  if (w > std::numeric_limits<size_t>::max() / kChannels / h) return 0;
  return w * h;
}

// Takes counts from 1 to 128: three literals give 0x83, 128 literals 0x80 and 128 copies 0x00.
uint8_t ControlByte(size_t count, bool literal) {
  // A count of 128 is written as 0.
  const auto low = static_cast<uint8_t>(count & 0x7f);
  return literal ? static_cast<uint8_t>(kLiteralBit | low) : low;
}

// `at` must lie inside the bytes. The result runs from 1, for a byte unlike its successor, to 128,
// where a longer run is cut and continued by the next one.
size_t RepeatLength(const std::vector<uint8_t>& bytes, size_t at) {
  size_t end = at + 1;
  while (end < bytes.size() && end - at < kMaxRun && bytes[end] == bytes[at]) ++end;
  return end - at;
}

}  // namespace

std::optional<Image> DecodeRunLengthPlanes(std::span<const uint8_t> data, int width, int height) {
  const size_t plane = PlaneBytes(width, height);
  if (plane == 0) return std::nullopt;
  std::vector<uint8_t> planes(plane * kChannels);
  size_t out = 0;
  size_t in = 0;
  while (out < planes.size()) {
    if (in >= data.size()) return std::nullopt;
    const uint8_t control = data[in++];
    const size_t count = (control & 0x7f) == 0 ? kMaxRun : size_t{control & 0x7fu};
    // `out` does not exceed the size, so the subtraction cannot wrap. This has to come before the
    // copy, which does no checking of its own.
    if (count > planes.size() - out) return std::nullopt;
    if (control & kLiteralBit) {
      if (count > data.size() - in) return std::nullopt;
      std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(in), count,
                  planes.begin() + static_cast<std::ptrdiff_t>(out));
      in += count;
    } else {
      if (in >= data.size()) return std::nullopt;
      std::fill_n(planes.begin() + static_cast<std::ptrdiff_t>(out), count, data[in++]);
    }
    out += count;
  }
  if (in != data.size()) return std::nullopt;

  Image image{width, height, std::vector<uint8_t>(planes.size())};
  for (size_t pixel = 0; pixel < plane; ++pixel) {
    for (size_t channel = 0; channel < kChannels; ++channel) {
      // For a 48 x 48 image a plane holds 2304 bytes, so the alpha of pixel 5 is at 3 * 2304 + 5 =
      // 6917.
      image.bgra[pixel * kChannels + channel] = planes[channel * plane + pixel];
    }
  }
  return image;
}

std::vector<uint8_t> EncodeRunLengthPlanes(const Image& image) {
  const size_t plane = image.bgra.size() / kChannels;
  std::vector<uint8_t> planes(plane * kChannels);
  for (size_t pixel = 0; pixel < plane; ++pixel) {
    for (size_t channel = 0; channel < kChannels; ++channel) {
      planes[channel * plane + pixel] = image.bgra[pixel * kChannels + channel];
    }
  }

  std::vector<uint8_t> stream;
  size_t at = 0;
  while (at < planes.size()) {
    const size_t repeat = RepeatLength(planes, at);
    // At the start of a run even a pair pays off: two bytes as a repeat, three as literals.
    if (repeat >= 2) {
      stream.push_back(ControlByte(repeat, false));
      stream.push_back(planes[at]);
      at += repeat;
      continue;
    }
    // Literals until a run of three or more, which is cheaper written as a repeat.
    const size_t start = at;
    // The first byte is taken untested, since it is known not to repeat. A pair further on stays
    // among the literals: 5 6 6 7 takes five bytes as one literal run, but six if the pair is
    // split off.
    do {
      ++at;
    } while (at < planes.size() && at - start < kMaxRun && RepeatLength(planes, at) < 3);
    stream.push_back(ControlByte(at - start, true));
    stream.insert(stream.end(), planes.begin() + static_cast<std::ptrdiff_t>(start),
                  planes.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return stream;
}

}  // namespace velorin
