/*
 * Measures contrast from the luminance of two colours and mixes a colour towards white or black
 * until it reaches the wanted ratio. The palette functions at the end only choose a foreground and
 * the palette background it lies on; ReadableOn does the adjusting for them.
 */
#include "app/style/readable_colors.h"

#include <algorithm>
#include <cmath>

namespace velorin {
namespace {

// Undoes the sRGB curve of one channel from 0 to 1, because the luminance weights apply to linear
// light.
double Channel(double value) { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); }

double Luminance(const QColor& color) {
  const QColor rgb = color.toRgb();
  return 0.2126 * Channel(rgb.redF()) + 0.7152 * Channel(rgb.greenF()) + 0.0722 * Channel(rgb.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double amount) {
  const QColor a = from.toRgb();
  const QColor b = to.toRgb();
  const auto blend = [amount](double x, double y) { return x + (y - x) * amount; };
  return QColor::fromRgbF(static_cast<float>(blend(a.redF(), b.redF())),
                          static_cast<float>(blend(a.greenF(), b.greenF())),
                          static_cast<float>(blend(a.blueF(), b.blueF())));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& color, const QColor& background, double minimumRatio) {
  if (ContrastRatio(color, background) >= minimumRatio) return color;
  // Around 0.18 both targets contrast about equally, 1.05 / 0.23 for white and 0.23 / 0.05 for
  // black, both near 4.6. The default ratio of 4.5 can therefore be reached on any opaque
  // background.
  const QColor target = Luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
  constexpr int kSteps = 40;
  for (int step = 1; step <= kSteps; ++step) {
    const QColor mixed = Mix(color, target, static_cast<double>(step) / kSteps);
    if (ContrastRatio(mixed, background) >= minimumRatio) return mixed;
  }
  // Reached only when even the pure target falls short, as with a ratio of 21 on gray.
  return target;
}

QColor ProblemTextColor(const QPalette& palette) {
  return ReadableOn(QColor(192, 0, 0), palette.color(QPalette::Active, QPalette::Base));
}

QColor UnmatchedTextColor(const QPalette& palette) {
  return ReadableOn(palette.color(QPalette::Disabled, QPalette::Text), palette.color(QPalette::Active, QPalette::Base),
                    3.0);
}

QColor LinkColor(const QPalette& palette, bool hover) {
  const QColor background = palette.color(QPalette::Active, QPalette::Window);
  return ReadableOn(hover ? QColor(255, 51, 0) : QColor(0, 51, 153), background);
}

}  // namespace velorin
