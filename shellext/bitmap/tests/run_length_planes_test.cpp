// The packed form of the built-in icon: hand-made streams, refused streams, round trips.
#include "shellext/bitmap/run_length_planes.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace velorin {
namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> bytes;
  for (int value : values) bytes.push_back(static_cast<uint8_t>(value));
  return bytes;
}

// Interleaves four planes (B, G, R, A) into the pixels an Image holds.
Image FromPlanes(int width, int height, const std::vector<std::vector<uint8_t>>& planes) {
  Image image{width, height, {}};
  for (size_t pixel = 0; pixel < planes[0].size(); ++pixel) {
    for (const std::vector<uint8_t>& plane : planes) image.bgra.push_back(plane[pixel]);
  }
  return image;
}

TEST(RunLengthPlanes, readsRepeatsAndLiteralsAcrossPlaneBoundaries) {
  // 8 x 8: 64 bytes a plane. Count 0 is a repeat of 128 that fills blue and green
  // together; red is a literal of 3 and a repeat of 61; alpha a literal of 64.
  std::vector<uint8_t> stream = Bytes({0x00, 0xAA, 0x83, 1, 2, 3, 0x3D, 5, 0xC0});
  std::vector<uint8_t> alpha(64);
  std::iota(alpha.begin(), alpha.end(), uint8_t{100});
  stream.insert(stream.end(), alpha.begin(), alpha.end());

  std::vector<uint8_t> red(64, 5);
  red[0] = 1;
  red[1] = 2;
  red[2] = 3;
  const Image expected = FromPlanes(8, 8, {std::vector<uint8_t>(64, 0xAA), std::vector<uint8_t>(64, 0xAA), red, alpha});
  EXPECT_EQ(DecodeRunLengthPlanes(stream, 8, 8), expected);
}

TEST(RunLengthPlanes, aLiteralCountOfZeroIsOneHundredTwentyEight) {
  // 16 x 2: 32 bytes a plane, 128 in all, one literal run.
  std::vector<uint8_t> stream{0x80};
  for (int i = 0; i < 128; ++i) stream.push_back(static_cast<uint8_t>(i * 2));
  const std::optional<Image> image = DecodeRunLengthPlanes(stream, 16, 2);
  ASSERT_TRUE(image);
  // Pixel 17 (x 1, y 1): byte 17 of each plane.
  EXPECT_EQ(Bytes({34, 98, 162, 226}), std::vector<uint8_t>(image->bgra.begin() + 68, image->bgra.begin() + 72));
}

TEST(RunLengthPlanes, refusesStreamsThatDoNotFillThePlanesExactly) {
  // A 1 x 1 image needs four bytes.
  const struct {
    std::string name;
    std::vector<uint8_t> stream;
  } cases[] = {
      {"empty", {}},
      {"too few bytes", Bytes({0x03, 7})},
      {"a literal cut short", Bytes({0x84, 1, 2, 3})},
      {"a repeat without its byte", Bytes({0x83, 1, 2, 3, 0x01})},
      {"a repeat too long", Bytes({0x05, 7})},
      {"a literal too long", Bytes({0x85, 1, 2, 3, 4, 5})},
      {"bytes left over", Bytes({0x04, 7, 0x01})},
      {"a count of zero is 128, not 0", Bytes({0x00, 7})},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeRunLengthPlanes(c.stream, 1, 1), std::nullopt) << c.name;
  EXPECT_TRUE(DecodeRunLengthPlanes(Bytes({0x04, 7}), 1, 1));
}

TEST(RunLengthPlanes, refusesSizesThatAreNotPositive) {
  EXPECT_EQ(DecodeRunLengthPlanes({}, 0, 0), std::nullopt);
  EXPECT_EQ(DecodeRunLengthPlanes(Bytes({0x04, 7}), -1, -1), std::nullopt);
  EXPECT_EQ(DecodeRunLengthPlanes(Bytes({0x04, 7}), 4, 0), std::nullopt);
}

TEST(RunLengthPlanes, whatIsEncodedDecodesToTheSameImage) {
  Image noise{7, 5, {}};
  uint32_t seed = 12345;
  for (int i = 0; i < 7 * 5 * 4; ++i) {
    seed = seed * 1103515245u + 12345u;
    noise.bgra.push_back(static_cast<uint8_t>(seed >> 24));
  }
  Image pairs{9, 3, {}};  // runs of two between literals
  for (int i = 0; i < 9 * 3 * 4; ++i) pairs.bgra.push_back(static_cast<uint8_t>(i / 2 % 3));
  const struct {
    std::string name;
    Image image;
  } cases[] = {
      {"one pixel", Image{1, 1, Bytes({1, 2, 3, 4})}},
      {"all one value, runs of 128", Image{48, 48, std::vector<uint8_t>(48 * 48 * 4, 9)}},
      {"noise", noise},
      {"runs of two", pairs},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> stream = EncodeRunLengthPlanes(c.image);
    EXPECT_EQ(DecodeRunLengthPlanes(stream, c.image.width, c.image.height), c.image) << c.name;
  }
  // One value throughout packs into runs of 128, each control byte 0 and the value.
  std::vector<uint8_t> runs;
  for (int i = 0; i < 48 * 48 * 4 / 128; ++i) runs.insert(runs.end(), {0x00, 9});
  EXPECT_EQ(EncodeRunLengthPlanes(cases[1].image), runs);
}

}  // namespace
}  // namespace velorin
