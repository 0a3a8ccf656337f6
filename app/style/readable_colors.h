#pragma once
// The few fixed colours of Velorin's design (dark red for problems, a dark blue link),
// kept readable on whatever palette the desktop gives: on a dark window colour a fixed
// colour is lightened until its text stands out as well as on a light one.
#include <QColor>
#include <QPalette>

namespace velorin {

// WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// `color` itself when it reads well on `background` (at least `minimumRatio`), otherwise
// the same hue mixed towards white (towards black on a light background) just far enough.
QColor ReadableOn(const QColor& color, const QColor& background, double minimumRatio = 4.5);

// The text colour of a matched entry with a problem: RGB(192, 0, 0) on a light list.
QColor ProblemTextColor(const QPalette& palette);
// The text colour of an entry the command does not match: the palette's gray text,
// dimmer than normal text but never below a ratio of 3.
QColor UnmatchedTextColor(const QPalette& palette);
// The About box's link: RGB(0, 51, 153), and RGB(255, 51, 0) while the mouse is over it.
QColor LinkColor(const QPalette& palette, bool hover);

}  // namespace velorin
