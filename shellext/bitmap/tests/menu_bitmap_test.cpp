// Scaling the built-in icon to the menu's size and turning it into a menu bitmap.
#include "shellext/bitmap/menu_bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shellext/bitmap/menu_icon_rle.h"
#include "shellext/bitmap/run_length_planes.h"

namespace velorin {
namespace {

// An image from one list of values per channel, each row-major, top row first.
Image FromChannels(int width, int height, const std::vector<int>& blue, const std::vector<int>& green,
                   const std::vector<int>& red, const std::vector<int>& alpha) {
  Image image{width, height, {}};
  for (size_t i = 0; i < blue.size(); ++i) {
    for (int value : {blue[i], green[i], red[i], alpha[i]}) image.bgra.push_back(static_cast<uint8_t>(value));
  }
  return image;
}

std::vector<int> Channel(const Image& image, size_t channel) {
  std::vector<int> values;
  for (size_t i = channel; i < image.bgra.size(); i += 4) values.push_back(image.bgra[i]);
  return values;
}

// A 48 x 48 image without two equal neighbours, so every way of scaling it differs.
Image Pattern48() {
  Image image{48, 48, {}};
  uint32_t seed = 7;
  for (int i = 0; i < 48 * 48 * 4; ++i) {
    seed = seed * 1103515245u + 12345u;
    image.bgra.push_back(static_cast<uint8_t>(seed >> 24));
  }
  return image;
}

TEST(HalveImage, averagesBlocksAndTheOddColumnRowAndCorner) {
  const struct {
    std::string name;
    Image image;
    Image half;
  } cases[] = {
      {"3 x 3: a block, the odd column, the odd row, the corner",
       FromChannels(3, 3, {10, 11, 50, 12, 14, 61, 7, 200, 99}, {1, 1, 1, 1, 1, 1, 1, 1, 1},
                    {0, 1, 2, 3, 4, 5, 6, 7, 8}, {255, 0, 255, 0, 255, 1, 3, 4, 5}),
       FromChannels(2, 2, {11, 55, 103, 99}, {1, 1, 1, 1}, {2, 3, 6, 8}, {127, 128, 3, 5})},
      {"5 x 1: pairs along the one row, the last pixel copied",
       FromChannels(5, 1, {10, 20, 30, 41, 50}, {0, 0, 0, 0, 0}, {9, 8, 7, 6, 5}, {255, 255, 255, 255, 255}),
       FromChannels(3, 1, {15, 35, 50}, {0, 0, 0}, {8, 6, 5}, {255, 255, 255})},
  };
  for (const auto& c : cases) EXPECT_EQ(HalveImage(c.image), c.half) << c.name;
}

TEST(ResampleBilinear, enlargesWithEdgesClampedAndRoundsHalfUp) {
  // Red is 255 - blue, so a channel mixed with another would break the sum.
  const Image source =
      FromChannels(2, 2, {0, 100, 200, 40}, {10, 10, 10, 10}, {255, 155, 55, 215}, {255, 255, 255, 255});
  const Image big = ResampleBilinear(source, 4, 4);
  ASSERT_EQ(big.width, 4);
  ASSERT_EQ(big.height, 4);
  // The outer pixels lie outside the source's pixel centres and take the edge pixels as
  // they are; inner ones weigh 1/4 and 3/4 (58.75 -> 59, 76.25 -> 76).
  EXPECT_EQ(Channel(big, 0), (std::vector<int>{0, 25, 75, 100,    //
                                               50, 59, 76, 85,    //
                                               150, 126, 79, 55,  //
                                               200, 160, 80, 40}));
  EXPECT_EQ(Channel(big, 1), std::vector<int>(16, 10));
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(Channel(big, 0)[i] + Channel(big, 2)[i], 255) << "pixel " << i;
  EXPECT_EQ(Channel(big, 3), std::vector<int>(16, 255));

  // Positions 0.25 and 1.75: 12.5 and 72.5, both rounded up.
  const Image row = FromChannels(3, 1, {10, 20, 90}, {0, 0, 0}, {90, 20, 10}, {0, 255, 255});
  EXPECT_EQ(ResampleBilinear(row, 2, 1), FromChannels(2, 1, {13, 73}, {0, 0}, {73, 13}, {64, 255}));
}

TEST(ResampleBilinear, givesAnEmptyImageForASizeThatIsNotPositive) {
  EXPECT_EQ(ResampleBilinear(Pattern48(), 0, 16), Image{});
  EXPECT_EQ(ResampleBilinear(Image{}, 16, 16), Image{});
}

TEST(ScaleToMenuSize, halvesWhileHalfIsStillAtLeastTheTarget) {
  const struct {
    Size image;
    Size target;
    std::vector<Size> steps;
  } cases[] = {
      {{48, 48}, {16, 16}, {{24, 24}}},            // 12 would be below 16: resample 24 -> 16
      {{48, 48}, {24, 24}, {{24, 24}}},            // hits the target
      {{48, 48}, {30, 30}, {}},                    // half is below the target: resample directly
      {{48, 48}, {12, 12}, {{24, 24}}},            // 12 does not exceed 12
      {{48, 48}, {8, 8}, {{24, 24}, {12, 12}}},    //
      {{48, 48}, {6, 6}, {{24, 24}, {12, 12}}},    //
      {{48, 48}, {25, 10}, {{24, 24}, {12, 12}}},  // the height alone keeps halving
      {{48, 48}, {30, 24}, {{24, 24}}},            // one side at half is enough to halve
      {{47, 47}, {23, 23}, {{24, 24}}},            // 47 / 2 is 23, not below 23; halves round up
      {{48, 12}, {16, 16}, {{24, 6}}},             //
      {{48, 12}, {30, 16}, {}},                    //
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HalvingSteps(c.image, c.target), c.steps)
        << c.image.width << "x" << c.image.height << " to " << c.target.width << "x" << c.target.height;
  }
}

TEST(ScaleToMenuSize, resamplesOnlyWhenTheHalvingMissesTheTarget) {
  const Image image = Pattern48();
  const struct {
    int size;
    Image expected;
  } cases[] = {
      {24, HalveImage(image)},
      {16, ResampleBilinear(HalveImage(image), 16, 16)},
      {30, ResampleBilinear(image, 30, 30)},
      {8, ResampleBilinear(HalveImage(HalveImage(image)), 8, 8)},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleToMenuSize(image, c.size, c.size), c.expected) << c.size;
  EXPECT_NE(ScaleToMenuSize(image, 16, 16), ResampleBilinear(image, 16, 16));
}

TEST(PremultipliedBottomUp, premultipliesTranslucentPixelsAndPutsTheBottomRowFirst) {
  const Image image = FromChannels(2, 2,                 //
                                   {255, 10, 200, 255},  //
                                   {100, 20, 150, 255},  //
                                   {1, 30, 100, 255},    //
                                   {128, 0, 255, 254});
  // 100 * 128 / 255 is 50.2 and 1 * 128 / 255 is 0.5: both truncated.
  const std::vector<uint8_t> bottomUp{200, 150, 100, 255, 254, 254, 254, 254,  //
                                      128, 50,  0,   128, 0,   0,   0,   0};
  EXPECT_EQ(PremultipliedBottomUp(image), (MenuBitmap{2, 2, bottomUp}));
}

TEST(MenuIcon, theBuiltInIconIsFortyEightSquareWithTransparentAndOpaquePixels) {
  const std::optional<Image> icon = DecodeRunLengthPlanes(MenuIconRle(), kMenuIconSize, kMenuIconSize);
  ASSERT_TRUE(icon);
  const std::vector<int> alpha = Channel(*icon, 3);
  EXPECT_EQ(alpha.size(), 48u * 48u);
  EXPECT_EQ(alpha.front(), 0) << "the top left corner lies outside the drawing";
  EXPECT_GT(std::count(alpha.begin(), alpha.end(), 0), 0);
  EXPECT_GT(std::count(alpha.begin(), alpha.end(), 255), 48 * 48 / 4);
}

TEST(MenuIcon, theMenuBitmapIsPremultipliedAtTheCheckMarkSize) {
  const std::optional<MenuBitmap> bitmap = BuildMenuBitmap(kMenuCheckMarkSize, kMenuCheckMarkSize);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width, 16);
  EXPECT_EQ(bitmap->height, 16);
  ASSERT_EQ(bitmap->bgraBottomUp.size(), 16u * 16u * 4u);
  for (size_t i = 0; i < bitmap->bgraBottomUp.size(); i += 4) {
    const uint8_t alpha = bitmap->bgraBottomUp[i + 3];
    for (size_t c = 0; c < 3; ++c) ASSERT_LE(bitmap->bgraBottomUp[i + c], alpha) << "byte " << i + c;
  }
  EXPECT_EQ(BuildMenuBitmap(0, 16), std::nullopt);
}

}  // namespace
}  // namespace velorin
