/*
 * Turns a picture's enum value into an icon that is drawn on demand. CommandButtonIcon wraps the
 * value in an engine; Qt asks that engine to paint, or for a pixmap, which is filled through the
 * same paint. There a box of 16 units is mapped onto the target and the painter goes to one
 * drawing function. These functions work in box units and may leave pen and brush changed, since
 * paint saves and restores the painter around them.
 */
#include "app/storedcommands/command_button_pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace velorin {
namespace {

// Every picture is drawn in a box of 16 x 16 units.
constexpr qreal kUnits = 16.0;

void DrawImport(QPainter& p) {
  p.setPen(QPen(QColor(138, 98, 20), 0.8));
  p.setBrush(QColor(226, 178, 68));
  QPainterPath back;
  back.moveTo(1, 3);
  back.lineTo(6, 3);
  back.lineTo(7.5, 4.5);
  back.lineTo(13, 4.5);
  back.lineTo(13, 13.5);
  back.lineTo(1, 13.5);
  back.closeSubpath();
  p.drawPath(back);
  p.setBrush(QColor(250, 214, 120));
  // Drawn after the back so that it covers its lower part; both share the bottom corners (1, 13.5)
  // and (13, 13.5).
  const QPointF front[] = {{3.5, 7}, {15.5, 7}, {13, 13.5}, {1, 13.5}};
  p.drawPolygon(front, 4);
}

void DrawExport(QPainter& p) {
  p.setPen(QPen(QColor(22, 48, 96), 0.8));
  p.setBrush(QColor(47, 90, 158));
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.2, 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 245, 245));
  p.drawRect(QRectF(4, 1.5, 8, 5.5));
  p.setBrush(QColor(190, 196, 204));
  p.drawRect(QRectF(4.5, 9.5, 7, 5));
  p.setBrush(QColor(47, 90, 158));
  p.drawRect(QRectF(9, 10.5, 1.5, 3));
}

void DrawTriangle(QPainter& p, bool up) {
  p.setPen(Qt::NoPen);
  // Read at each drawing, so the triangles take the palette's current text colour, unlike the
  // fixed colours of the other pictures.
  p.setBrush(QApplication::palette().color(QPalette::ButtonText));
  const QPointF upward[] = {{8, 3}, {14, 12}, {2, 12}};
  const QPointF downward[] = {{2, 4}, {14, 4}, {8, 13}};
  p.drawPolygon(up ? upward : downward, 3);
}

void DrawDelete(QPainter& p) {
  // Half the pen's width, 1.3, goes beyond each end through the round caps, so the cross spans
  // about 2.2 to 13.8 and stays inside the box.
  QPen pen(QColor(214, 40, 40), 2.6);
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
  p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void DrawChangeName(QPainter& p) {
  p.setPen(QPen(QColor(120, 120, 120), 0.8));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 1.5, 10, 13));
  p.setPen(QPen(QColor(150, 160, 175), 0.9));
  for (const qreal y : {4.5, 7.0, 9.5, 12.0}) p.drawLine(QPointF(3, y), QPointF(10, y));
  // The pen, lying across the page from its top right.
  p.save();
  // The pen lies along its own x axis with the origin where the tip meets the barrel. As y grows
  // downwards, -45 degrees turns the barrel up and right: its end at x 7.5 lands near (14.8, 5.2),
  // the point at -2.6 near (7.7, 12.3).
  p.translate(9.5, 10.5);
  p.rotate(-45);
  p.setPen(QPen(QColor(90, 70, 20), 0.7));
  p.setBrush(QColor(240, 190, 60));
  p.drawRect(QRectF(0, -1.4, 7.5, 2.8));
  p.setBrush(QColor(230, 200, 160));
  const QPointF tip[] = {{0, -1.4}, {-2.6, 0}, {0, 1.4}};
  p.drawPolygon(tip, 3);
  p.restore();
}

class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(CommandButtonPicture picture) : picture_(picture) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State /*state*/) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(rect.topLeft());
    const qreal side = std::min(rect.width(), rect.height());
    // Centres the largest square that fits. A target of 40 x 32 gives side 32, a shift of 4 to the
    // right and a scale of 2.
    painter->translate((rect.width() - side) / 2.0, (rect.height() - side) / 2.0);
    painter->scale(side / kUnits, side / kUnits);
    if (mode == QIcon::Disabled) painter->setOpacity(0.35);
    switch (picture_) {
      case CommandButtonPicture::Import: DrawImport(*painter); break;
      case CommandButtonPicture::Export: DrawExport(*painter); break;
      case CommandButtonPicture::MoveUp: DrawTriangle(*painter, true); break;
      case CommandButtonPicture::MoveDown: DrawTriangle(*painter, false); break;
      case CommandButtonPicture::Delete: DrawDelete(*painter); break;
      case CommandButtonPicture::ChangeName: DrawChangeName(*painter); break;
    }
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    // The buffer is counted in real pixels while paint works in logical ones: size 16 at scale 2
    // gives 32 pixels, and the pixel ratio lets the painter still see 16.
    QPixmap pixmap(size * scale);
    pixmap.setDevicePixelRatio(scale);
    // A new pixmap's content is undefined, so it must be cleared before shapes that leave parts
    // uncovered are drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new DrawnIconEngine(picture_); }

 private:
  CommandButtonPicture picture_;
};

}  // namespace

// QIcon takes ownership of the engine.
QIcon CommandButtonIcon(CommandButtonPicture picture) { return QIcon(new DrawnIconEngine(picture)); }

}  // namespace velorin
