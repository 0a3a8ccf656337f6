/*
 * Settles the surfaces of a part's box first, from the palette and the mouse state, then passes
 * each text, mark and outline colour through ReadableOn against the surface it lies on. Nothing is
 * kept between calls, so a changed palette shows at the next one.
 */
#include "app/nameparts/part_colors.h"

#include "app/style/readable_colors.h"

namespace velorin {
namespace {

// Outlines and marks are shapes, not text: a contrast of 3 is enough for them.
constexpr double kShapeContrast = 3.0;

}  // namespace

PartColors PartColorsFor(const QPalette& palette, bool hover, bool pressed) {
  PartColors colors;
  // Pressed counts only together with hover: a button held down after the mouse has left the box
  // gives the plain button face.
  colors.background = hover ? (pressed ? kPressedColor : kHoverColor) : palette.color(QPalette::Button);
  colors.text = ReadableOn(palette.color(QPalette::ButtonText), colors.background);
  colors.changed = ReadableOn(kChangedColor, colors.background);
  colors.boxFill = palette.color(QPalette::Base);
  colors.boxText = palette.color(QPalette::Text);
  colors.boxOutline = ReadableOn(palette.color(QPalette::Mid), colors.boxFill, kShapeContrast);
  colors.boxChanged = ReadableOn(kChangedColor, colors.boxFill);
  colors.clearedMark = ReadableOn(kClearedColor, colors.background, kShapeContrast);
  colors.focus = colors.text;
  return colors;
}

QColor SeparatorColor(const QPalette& palette) {
  return ReadableOn(palette.color(QPalette::Mid), palette.color(QPalette::Button), 1.5);
}

}  // namespace velorin
