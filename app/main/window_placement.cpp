/*
 * Converts the window's place to and from five integer settings, and works out a centred rectangle
 * from a screen's free area for when none is saved.
 */
#include "app/main/window_placement.h"

#include <algorithm>

#include "app/settings/settings_names.h"
#include "app/settings/view_settings.h"

namespace velorin {

WindowPlacement ReadPlacement(const ViewSettings& settings) {
  WindowPlacement placement;
  const auto left = settings.Integer(names::kWindowLeft);
  const auto top = settings.Integer(names::kWindowTop);
  const auto right = settings.Integer(names::kWindowRight);
  const auto bottom = settings.Integer(names::kWindowBottom);
  // An edge that is missing or not beyond its opposite leaves `restored` empty; the maximised flag
  // is still read.
  if (left && top && right && bottom && *right > *left && *bottom > *top) {
    placement.restored = QRect(*left, *top, *right - *left, *bottom - *top);
  }
  placement.maximised = settings.Integer(names::kWindowMaximised).value_or(0) != 0;
  return placement;
}

void WritePlacement(ViewSettings& settings, const QRect& restored, bool maximised) {
  settings.SetInteger(names::kWindowLeft, restored.left());
  settings.SetInteger(names::kWindowTop, restored.top());
  // QRect::right() is left + width - 1, so the edge is summed here: left 100 and width 1000 store
  // 1100, which ReadPlacement turns back into 1000.
  settings.SetInteger(names::kWindowRight, restored.left() + restored.width());
  settings.SetInteger(names::kWindowBottom, restored.top() + restored.height());
  settings.SetInteger(names::kWindowMaximised, maximised ? 1 : 0);
}

QRect DefaultWindowRect(const QRect& available) {
  // A free width of 1200 gives 800, raised to 1000; one of 900 stays 900.
  const int width = std::min(available.width(), std::max(1000, available.width() * 2 / 3));
  const int height = std::min(available.height(), std::max(680, available.height() * 2 / 3));
  QRect rect(0, 0, width, height);
  rect.moveCenter(available.center());
  return rect;
}

}  // namespace velorin
