/*
 * Draws two tiny shapes into one-bit bitmaps. The coordinates are logical pixels throughout, and
 * the bitmap's device pixel ratio makes QPainter scale them.
 */
#include "app/nameparts/part_pictures.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace velorin {
namespace {

// A bitmap of `width` x `height` logical pixels at `scale`, all pixels clear.
QBitmap Blank(int width, int height, qreal scale) {
  // Rounding up keeps a fractional scale from losing the last row or column: 9 at 1.25 is 11.25
  // and takes 12 pixels.
  QBitmap bitmap(static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)));
  bitmap.setDevicePixelRatio(scale);
  // A new QBitmap's pixels are uninitialised, so without this stray dots could show around the
  // shape.
  bitmap.clear();
  return bitmap;
}

}  // namespace

QBitmap ClearedMark(qreal scale) {
  constexpr int kSize = 9;
  QBitmap mark = Blank(kSize, kSize, scale);
  QPainter painter(&mark);
  QPen pen(Qt::color1);
  pen.setWidthF(2.0);
  // A flat cap keeps the diagonals inside the picture; a square one would push the stroke's
  // corners past the edge.
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.drawLine(QPointF(1, 1), QPointF(kSize - 1, kSize - 1));
  painter.drawLine(QPointF(kSize - 1, 1), QPointF(1, kSize - 1));
  return mark;
}

QBitmap FindArrow(qreal scale) {
  constexpr int kWidth = 13;
  constexpr int kHeight = 9;
  QBitmap arrow = Blank(kWidth, kHeight, scale);
  QPainter painter(&arrow);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::color1);
  // The shaft, then the head.
  painter.drawRect(QRectF(0, 3, 8, 3));
  // The head starts at 7 and the shaft ends at 8, an overlap that leaves no gap. The tip's height
  // of 4.5 is the middle of the shaft, which runs from 3 to 6.
  const QPointF head[] = {{7, 0}, {kWidth, kHeight / 2.0}, {7, kHeight}};
  painter.drawPolygon(head, 3);
  return arrow;
}

}  // namespace velorin
