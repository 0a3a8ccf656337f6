// The pixels the context-menu icon is drawn from, without any toolkit: the extension is
// loaded into other programs' processes and links nothing of Qt.
#pragma once

#include <cstdint>
#include <vector>

namespace velorin {

// Straight (not premultiplied) colour, rows top first, 4 bytes a pixel: B, G, R, A.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bgra;

  friend bool operator==(const Image&, const Image&) = default;
};

struct Size {
  int width = 0;
  int height = 0;

  friend bool operator==(const Size&, const Size&) = default;
};

}  // namespace velorin
