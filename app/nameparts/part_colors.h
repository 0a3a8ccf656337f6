#pragma once
// The colours of a name part's box. The design's fixed colours (the orange of the box
// under the mouse, blue for a changed part, red for the cleared mark) are kept where
// they read well and lightened or darkened just enough where the palette is dark.
#include <QColor>
#include <QPalette>

namespace velorin {

struct PartColors {
  QColor background;   // the button face; orange under the mouse, light orange pressed
  QColor text;         // an unchanged text on the background
  QColor changed;      // a changed text on the background
  QColor boxFill;      // a text box: the window colour
  QColor boxText;      // an unchanged text in a box
  QColor boxOutline;   // the outline of an unchanged text's box
  QColor boxChanged;   // a changed text in a box, and its outline
  QColor clearedMark;  // the red x of a cleared part
  QColor focus;        // the dotted focus mark
};

inline const QColor kHoverColor(248, 169, 0);
inline const QColor kPressedColor(253, 216, 137);
inline const QColor kChangedColor(0, 0, 255);
inline const QColor kClearedColor(255, 0, 0);

PartColors PartColorsFor(const QPalette& palette, bool hover, bool pressed);
// The lines between the boxes on the strip's background.
QColor SeparatorColor(const QPalette& palette);

}  // namespace velorin
