#pragma once
// The main window's place between runs: its restored rectangle ("AppWin left", "top",
// "right", "bottom") and whether it was maximised ("AppWin Maximised").
#include <QRect>
#include <optional>

namespace velorin {

class ViewSettings;

struct WindowPlacement {
  std::optional<QRect> restored;  // missing when any of the four values is missing
  bool maximised = false;
};

WindowPlacement ReadPlacement(const ViewSettings& settings);
void WritePlacement(ViewSettings& settings, const QRect& restored, bool maximised);

// Where a window without a saved place opens: centred on the screen's free area, two
// thirds of it at least 1000 by 680 pixels where the screen allows, the size at which the
// command panel needs no sideways scrolling in English or German.
QRect DefaultWindowRect(const QRect& available);

}  // namespace velorin
