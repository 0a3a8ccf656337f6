/*
 * Draws the status icons in code, at 16 and 32 pixels, when a StateIcons is built; later lookups
 * only index a table. PainterOf picks the drawing function for a status and Render runs it on a
 * transparent pixmap. The status's numeric value is the table index, and a status without a
 * drawing falls back to the blank icon.
 */
#include "app/listview/state_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace velorin {
namespace {

const QColor kRed(200, 0, 0);
const QColor kDarkRed(150, 0, 0);
const QColor kGreen(0, 150, 0);

// Everything is drawn on a 16-unit grid, scaled to the pixmap's size.
using Painter = void (*)(QPainter&);

void Equals(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  p.drawRect(QRectF(3, 4.5, 10, 2.5));
  p.drawRect(QRectF(3, 9, 10, 2.5));
}

// The pen reaches 0.75 beyond the rectangle on each side, so the box covers x 8 to 16 and y 5 to
// 15, just inside the grid's right edge.
void RedBox(QPainter& p) {
  p.setPen(QPen(kRed, 1.5));
  p.setBrush(QColor(255, 220, 220));
  p.drawRect(QRectF(8.75, 5.75, 6.5, 8.5));
}

const QColor kInk(40, 40, 40);
// A pale rim around dark strokes keeps them visible on a dark list as on a light one.
const QColor kRim(255, 255, 255, 200);

// Fills `shape` with `color` inside a pale rim.
void RimmedFill(QPainter& p, const QPainterPath& shape, const QColor& color) {
  // The stroke is centred on the outline, so the fill drawn afterwards covers its inner half and
  // leaves a rim one unit wide.
  p.setPen(QPen(kRim, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(shape);
}

// `y` is the shaft's centre line: for 10 the shaft spans 9.25 to 10.75 and the head 7 to 13.
void Arrow(QPainter& p, qreal y) {
  QPainterPath arrow;
  arrow.addRect(QRectF(1, y - 0.75, 8, 1.5));
  QPainterPath head;
  head.moveTo(11.5, y);
  head.lineTo(7.5, y - 3);
  head.lineTo(7.5, y + 3);
  head.closeSubpath();
  // Shaft and head are united first, or the rim would also run across the joint between them.
  RimmedFill(p, arrow.united(head), kInk);
}

void TwoArrows(QPainter& p) {
  // The box comes first so that the arrows lie on top of it.
  RedBox(p);
  Arrow(p, 3.5);
  Arrow(p, 10);
}

void OneArrow(QPainter& p) {
  RedBox(p);
  Arrow(p, 10);
}

void Question(QPainter& p) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(15);
  font.setBold(true);
  QPainterPath mark;
  mark.addText(0, 0, font, QStringLiteral("?"));
  // Text is placed by its baseline, so the mark is centred by its measured bounds, whichever font
  // is actually found.
  const QRectF box = mark.boundingRect();
  mark.translate(8 - box.center().x(), 8 - box.center().y());
  RimmedFill(p, mark, kDarkRed);
}

void Mp3(QPainter& p) {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setPixelSize(8);
  font.setBold(true);
  font.setStretch(QFont::Condensed);
  p.setFont(font);
  p.setPen(kRed);
  // The rectangle is wider than the grid but still centred on 8, giving the text more room without
  // shifting it.
  p.drawText(QRectF(-2, 0, 20, 16), Qt::AlignCenter, QStringLiteral("MP3"));
}

void Clock(QPainter& p) {
  p.setPen(QPen(kRed, 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
  p.setPen(QPen(kRed, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
  p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
}

void Warning(QPainter& p) {
  QPainterPath triangle;
  triangle.moveTo(8, 1);
  triangle.lineTo(15.5, 14.5);
  triangle.lineTo(0.5, 14.5);
  triangle.closeSubpath();
  p.setPen(QPen(QColor(120, 90, 0), 1));
  p.setBrush(QColor(255, 200, 0));
  p.drawPath(triangle);
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(8, 5), QPointF(8, 10));
  p.drawPoint(QPointF(8, 12.5));
}

// A name too long: a red bar running past the end mark.
void TooLong(QPainter& p) {
  QPainterPath mark;
  mark.addRect(QRectF(10.75, 2, 1.5, 12));
  RimmedFill(p, mark, kInk);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawRect(QRectF(1, 6, 14, 4));
}

QPixmap Render(Painter paint, int size) {
  QPixmap pixmap(size, size);
  // A new pixmap's content is undefined until it is filled.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // At size 32 the factor is 2, so pen widths and font sizes double along with the coordinates.
  p.scale(size / 16.0, size / 16.0);
  paint(p);
  return pixmap;
}

Painter PainterOf(RenameStatus status) {
  switch (status) {
    case RenameStatus::Unchanged: return Equals;
    case RenameStatus::DuplicateName: return TwoArrows;
    case RenameStatus::NameExists: return OneArrow;
    case RenameStatus::EmptyName: return Question;
    case RenameStatus::MissingTag: return Mp3;
    case RenameStatus::MissingPhotoTime: return Clock;
    case RenameStatus::InvalidCommand: return Warning;
    case RenameStatus::NameTooLong: return TooLong;
    case RenameStatus::Pending:
    case RenameStatus::Mixed:  // a summary, never an entry's
    case RenameStatus::Ready: break;
  }
  // Null tells the constructor to leave this status's icon empty.
  return nullptr;
}

}  // namespace

// Pixmaps need a running QGuiApplication, so this object can be built only after it.
StateIcons::StateIcons() {
  // Rows without a state keep the icon's room, so every name starts at the same place.
  QPixmap blank16(16, 16), blank32(32, 32);
  blank16.fill(Qt::transparent);
  blank32.fill(Qt::transparent);
  blank_.addPixmap(blank16);
  blank_.addPixmap(blank32);
  for (std::size_t value = 0; value < icons_.size(); ++value) {
    if (const Painter paint = PainterOf(static_cast<RenameStatus>(value))) {
      icons_[value].addPixmap(Render(paint, 16));
      icons_[value].addPixmap(Render(paint, 32));
    }
  }
}

const QIcon& StateIcons::operator[](RenameStatus status) const {
  const auto index = static_cast<std::size_t>(status);
  // The bounds test comes first, so a value outside the table also gets the blank icon. The
  // reference points into this object and lasts no longer than it does.
  return index < icons_.size() && !icons_[index].isNull() ? icons_[index] : blank_;
}

}  // namespace velorin
