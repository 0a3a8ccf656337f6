/*
 * Draws one text of a TextItemStrip as a centred box and passes left clicks back to the strip. The
 * item holds its text but no selection state: while painting it asks the strip which item is
 * selected and whether the strip has the focus. A change of either therefore shows only once the
 * item is repainted.
 */
#include "app/autotextwizard/text_strip_item.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "app/autotextwizard/text_item_strip.h"
#include "app/style/readable_colors.h"

namespace velorin {
namespace {

// An empty plain text still gets a box wide enough to be seen and clicked.
constexpr int kEmptyItemWidth = 12;
constexpr int kItemPadding = 10;

}  // namespace

TextStripItem::TextStripItem(TextItemStrip& strip, QWidget* parent) : QWidget(parent), strip_(strip) {
  // The keyboard focus stays with the strip, whose hasFocus() decides on the dotted frame below.
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Only schedules a repaint; the widget keeps its size, so a new text needs MeasuredWidth asked
// again.
void TextStripItem::SetText(const QString& text) {
  text_ = text;
  update();
}

int TextStripItem::MeasuredWidth() const {
  if (text_.isEmpty()) return kEmptyItemWidth;
  // A text 40 pixels wide gives 50: the box takes 2 pixels on either side of the text, which
  // leaves 3 outside it.
  return fontMetrics().horizontalAdvance(text_) + kItemPadding;
}

void TextStripItem::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QPalette& colors = palette();
  const bool selected = strip_.selected() >= 0 && strip_.item(strip_.selected()) == this;
  const QColor base = colors.color(QPalette::Base);
  const QColor blue = ReadableOn(QColor(0, 0, 255), base);
  const QFontMetrics metrics = fontMetrics();
  const int textWidth = text_.isEmpty() ? 0 : metrics.horizontalAdvance(text_);
  QRect textRect((width() - textWidth) / 2, (height() - metrics.height()) / 2, textWidth, metrics.height());
  const QRect box = textRect.adjusted(-2, -2, 2, 2);
  painter.fillRect(box, base);
  painter.setPen(selected ? blue : ReadableOn(colors.color(QPalette::Mid), base, 3.0));
  // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, hence the -1
  // to stay on the filled box.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.setPen(blue);
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
  if (selected && strip_.hasFocus()) {
    QPen dotted(colors.color(QPalette::WindowText));
    dotted.setStyle(Qt::DotLine);
    painter.setPen(dotted);
    painter.drawRect(rect().adjusted(0, 1, -1, -2));
  }
}

void TextStripItem::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) strip_.ItemClicked(this);
  // Other buttons are accepted too, so no press travels on to the strip's own mousePressEvent.
  event->accept();
}

}  // namespace velorin
