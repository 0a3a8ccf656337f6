#pragma once
// The two small monochrome pictures of the name parts window, drawn here: the cleared
// mark (a small x) and the find-and-replace arrow (a small arrow to the right). Painting
// a QBitmap draws its set pixels in the pen's colour, so each is drawn in any colour.
#include <QBitmap>

namespace velorin {

// `scale` is the device pixel ratio of the window they are drawn in.
QBitmap ClearedMark(qreal scale);
QBitmap FindArrow(qreal scale);

}  // namespace velorin
