/*
 * Turns the packed icon into the pixels of a menu bitmap, in a chain started by BuildMenuBitmap:
 * decode, scale, then premultiply and flip. ScaleToMenuSize halves by averaging as often as
 * HalvingSteps says and leaves the remaining step to bilinear resampling. Premultiplying comes
 * last because the scaling steps take and return straight colour. The functions share no state;
 * each returns a new image and leaves its input alone.
 */
#include "shellext/bitmap/menu_bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "shellext/bitmap/menu_icon_rle.h"
#include "shellext/bitmap/run_length_planes.h"

namespace velorin {
namespace {

constexpr int kChannels = 4;
// Alpha is the last of the four bytes, so a loop that stops before kAlpha covers just the colours.
constexpr size_t kAlpha = 3;

// Widened to size_t before multiplying, so a large image does not overflow int. With width 48,
// pixel (1, 2) starts at (2 * 48 + 1) * 4 = 388.
size_t Offset(int width, int x, int y) {
  return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * kChannels;
}

// The vector is zero-filled, so the image starts out fully transparent. The sizes must not be
// negative.
Image Blank(int width, int height) {
  return Image{width, height,
               std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * kChannels)};
}

// The two source pixels around target coordinate `at` and the weight of the second.
struct Neighbours {
  int first;
  int second;
  double weight;
};

Neighbours Around(int at, int source, int target) {
  // Maps pixel centres, hence the two halves. From 24 to 16 pixels, target 0 lies at 0.25: pixels
  // 0 and 1, the second weighing 0.25. From 2 to 4 it lies at -0.25: floor gives -1, and both
  // neighbours are clamped to pixel 0.
  const double position = (at + 0.5) * source / target - 0.5;
  // floor, not truncation: the first target pixel of an enlargement lies left of pixel 0.
  const double lower = std::floor(position);
  const int first = static_cast<int>(lower);
  return {std::clamp(first, 0, source - 1), std::clamp(first + 1, 0, source - 1), position - lower};
}

}  // namespace

Image HalveImage(const Image& image) {
  const int width = (image.width + 1) / 2;
  const int height = (image.height + 1) / 2;
  Image half = Blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int left = 2 * x;
      const int top = 2 * y;
      // In an odd width the last column has no partner: with 47 pixels, x = 23 gives left = 46 and
      // right is held at 46, so one column is averaged instead of reading past the row.
      const int right = std::min(left + 1, image.width - 1);
      const int bottom = std::min(top + 1, image.height - 1);
      const int columns = right == left ? 1 : 2;
      const int rows = bottom == top ? 1 : 2;
      for (size_t c = 0; c < kChannels; ++c) {
        int sum = 0;
        for (int sy = top; sy < top + rows; ++sy) {
          for (int sx = left; sx < left + columns; ++sx) sum += image.bgra[Offset(image.width, sx, sy) + c];
        }
        // Divides by the number of pixels really summed, 1, 2 or 4, and drops the fraction: 1, 2,
        // 2, 2 gives 7 / 4 = 1.
        half.bgra[Offset(width, x, y) + c] = static_cast<uint8_t>(sum / (columns * rows));
      }
    }
  }
  return half;
}

Image ResampleBilinear(const Image& image, int width, int height) {
  // Around divides by the target size and clamps to source - 1, so neither size may be zero.
  if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0) return Image{};
  Image out = Blank(width, height);
  for (int y = 0; y < height; ++y) {
    const Neighbours ny = Around(y, image.height, height);
    for (int x = 0; x < width; ++x) {
      const Neighbours nx = Around(x, image.width, width);
      const size_t p00 = Offset(image.width, nx.first, ny.first);
      const size_t p10 = Offset(image.width, nx.second, ny.first);
      const size_t p01 = Offset(image.width, nx.first, ny.second);
      const size_t p11 = Offset(image.width, nx.second, ny.second);
      for (size_t c = 0; c < kChannels; ++c) {
        const double top = image.bgra[p00 + c] * (1 - nx.weight) + image.bgra[p10 + c] * nx.weight;
        const double bottom = image.bgra[p01 + c] * (1 - nx.weight) + image.bgra[p11 + c] * nx.weight;
        const double value = top * (1 - ny.weight) + bottom * ny.weight;
        // Adding 0.5 before the cast rounds to nearest; the cap keeps 255 from becoming 255.5.
        out.bgra[Offset(width, x, y) + c] = static_cast<uint8_t>(std::min(value + 0.5, 255.0));
      }
    }
  }
  return out;
}

// Going from 48 to 16 takes one step: half of 48 is 24, not below 16, so 24 is recorded; half of
// that is 12, and the loop ends. Rounding up keeps a side from reaching 0.
std::vector<Size> HalvingSteps(Size image, Size target) {
  std::vector<Size> steps;
  if (image.width / 2 < target.width && image.height / 2 < target.height) return steps;
  do {
    image = Size{(image.width + 1) / 2, (image.height + 1) / 2};
    steps.push_back(image);
  } while (image.width / 2 > target.width || image.height / 2 > target.height);
  return steps;
}

Image ScaleToMenuSize(const Image& image, int width, int height) {
  Image scaled = image;
  // Only the number of steps is used. The sizes agree because HalveImage rounds up in the same
  // way, so a change to the rounding must be made in both.
  for (size_t i = HalvingSteps({image.width, image.height}, {width, height}).size(); i > 0; --i) {
    scaled = HalveImage(scaled);
  }
  if (scaled.width == width && scaled.height == height) return scaled;
  return ResampleBilinear(scaled, width, height);
}

MenuBitmap PremultipliedBottomUp(const Image& image) {
  MenuBitmap bitmap{image.width, image.height, std::vector<uint8_t>(image.bgra.size())};
  const size_t row = static_cast<size_t>(image.width) * kChannels;
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* from = image.bgra.data() + static_cast<size_t>(y) * row;
    // Row 0 of the image goes to the last row of the bitmap.
    uint8_t* to = bitmap.bgraBottomUp.data() + static_cast<size_t>(image.height - 1 - y) * row;
    for (size_t i = 0; i < row; i += kChannels) {
      const unsigned alpha = from[i + kAlpha];
      for (size_t c = 0; c < kAlpha; ++c) {
        // The product is cut, not rounded: 200 at alpha 128 gives 25600 / 255 = 100. Opaque pixels
        // are copied as they are.
        to[i + c] = alpha < 255 ? static_cast<uint8_t>(from[i + c] * alpha / 255) : from[i + c];
      }
      to[i + kAlpha] = from[i + kAlpha];
    }
  }
  return bitmap;
}

std::optional<MenuBitmap> BuildMenuBitmap(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  const std::optional<Image> icon = DecodeRunLengthPlanes(MenuIconRle(), kMenuIconSize, kMenuIconSize);
  if (!icon) return std::nullopt;
  return PremultipliedBottomUp(ScaleToMenuSize(*icon, width, height));
}

}  // namespace velorin
