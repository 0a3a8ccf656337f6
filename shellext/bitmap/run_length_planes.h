// The packed form of the menu icon built into the extension.
//
// The image is stored as four planes of width * height bytes, one per channel, in the
// order B, G, R, A. The four planes are compressed as ONE continuous run-length stream:
// a run may carry on from the end of one plane into the next. Each run starts with a
// control byte whose low seven bits are a count n (0 stands for 128); with the high bit
// set n literal bytes follow, with it clear the one next byte stands for n copies.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "shellext/bitmap/image.h"

namespace velorin {

// The image the stream holds, or nullopt when the stream ends inside a run, ends before
// the planes are full, or holds more than the planes need (a run too long, bytes left
// over), or the size is not positive. Never reads outside `data`.
std::optional<Image> DecodeRunLengthPlanes(std::span<const uint8_t> data, int width, int height);

// The stream DecodeRunLengthPlanes reads back to `image`.
std::vector<uint8_t> EncodeRunLengthPlanes(const Image& image);

}  // namespace velorin
