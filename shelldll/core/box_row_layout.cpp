#include "shelldll/core/box_row_layout.h"

#include <algorithm>
#include <numeric>

namespace velorin {

std::vector<BoxPlace> LayOutRow(const std::vector<RowBox>& boxes, std::int32_t available) {
  // An edit box has room for its frame and a little more; a mark for its text alone.
  std::vector<std::int32_t> widths;
  widths.reserve(boxes.size());
  for (const RowBox& box : boxes) {
    widths.push_back(box.isMark ? box.textWidth + 6 : std::max(box.textWidth + 26, kNarrowestBox));
  }
  const auto total = [&] { return std::accumulate(widths.begin(), widths.end(), std::int64_t{0}); };
  // While the row is too wide, the widest boxes give up width: down to the next width,
  // or just as much as is missing, shared among them.
  for (std::int64_t sum = total(); sum > available && !widths.empty(); sum = total()) {
    const std::int32_t widest = *std::max_element(widths.begin(), widths.end());
    if (widest <= kNarrowestBox) break;
    const auto count = static_cast<std::int32_t>(std::count(widths.begin(), widths.end(), widest));
    std::int32_t next = 0;
    for (const std::int32_t width : widths) {
      if (width < widest) next = std::max(next, width);
    }
    next = std::max(next, kNarrowestBox);
    const std::int64_t excess = sum - available;
    std::int32_t target = next;
    if (static_cast<std::int64_t>(widest - next) * count > excess) {
      target = widest - static_cast<std::int32_t>((excess + count - 1) / count);
    }
    if (target >= widest) break;
    for (std::int32_t& width : widths) {
      if (width == widest) width = target;
    }
  }
  const std::int64_t sum = total();
  std::int32_t left = sum < available ? static_cast<std::int32_t>((available - sum) / 2) : 0;
  std::vector<BoxPlace> places;
  places.reserve(widths.size());
  for (const std::int32_t width : widths) {
    places.push_back({left, width});
    left += width;
  }
  return places;
}

}  // namespace velorin
