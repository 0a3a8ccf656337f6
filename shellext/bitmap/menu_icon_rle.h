// Velorin's icon as the extension carries it: the 48 x 48 rendering of
// app/resources/velorin.svg, packed by tools/menu_icon_rle.cpp at build time.
#pragma once

#include <cstdint>
#include <span>

namespace velorin {

inline constexpr int kMenuIconSize = 48;

// The icon's run-length planes (run_length_planes.h), kMenuIconSize square.
std::span<const uint8_t> MenuIconRle();

}  // namespace velorin
