#pragma once
// Where the boxes of the Change Text row go for a given width: each box as wide as its
// text needs, the widest ones narrowed first while the row does not fit, the row centred.
#include <cstdint>
#include <vector>

namespace velorin {

struct RowBox {
  std::int32_t textWidth = 0;  // the width its text takes, in pixels
  bool isMark = false;         // a fixed "*" or ".*" mark, not an edit box
};

struct BoxPlace {
  std::int32_t left = 0;
  std::int32_t width = 0;
  friend bool operator==(const BoxPlace&, const BoxPlace&) = default;
};

// No box is narrowed below this many pixels.
inline constexpr std::int32_t kNarrowestBox = 30;

std::vector<BoxPlace> LayOutRow(const std::vector<RowBox>& boxes, std::int32_t available);

}  // namespace velorin
