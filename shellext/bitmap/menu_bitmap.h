// The bitmap beside the extension's menu item: the built-in icon scaled to the menu's
// check-mark size, in the form a menu bitmap takes (rows bottom first, premultiplied).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "shellext/bitmap/image.h"

namespace velorin {

// The check-mark square of the menus the hosts draw, in pixels; a host whose menus are
// larger passes its own size to BuildMenuBitmap.
inline constexpr int kMenuCheckMarkSize = 16;

// 32 bits a pixel (B, G, R, A), colour premultiplied by alpha, the bottom row first.
struct MenuBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bgraBottomUp;

  friend bool operator==(const MenuBitmap&, const MenuBitmap&) = default;
};

// Half the size, rounded up: each pixel the truncated mean of a 2 x 2 block; a last odd
// column or row takes the mean of its two pixels, an odd corner is copied.
Image HalveImage(const Image& image);

// Bilinear resampling to width x height, pixel centres aligned, edges clamped, each
// channel rounded half up. An empty image for a size that is not positive.
Image ResampleBilinear(const Image& image, int width, int height);

// The sizes the image passes through on its way to the target, one per halving (none
// when it is resampled directly). Halves are integer halves (47 / 2 is 23).
std::vector<Size> HalvingSteps(Size image, Size target);

// Halves while that stays at or above the target (HalvingSteps), then resamples unless the
// halving hit the target exactly: averaging keeps the detail that bilinear resampling
// over a large step would skip.
Image ScaleToMenuSize(const Image& image, int width, int height);

MenuBitmap PremultipliedBottomUp(const Image& image);

// The built-in icon at width x height, ready for the menu; nullopt for a size that is not
// positive or an icon that does not decode.
std::optional<MenuBitmap> BuildMenuBitmap(int width, int height);

}  // namespace velorin
