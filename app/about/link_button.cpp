/*
 * Draws a push button as underlined link text and opens the address formed from its caption when
 * clicked. The mouse events and the click set hover_ and ask for a repaint, and paintEvent picks
 * the colour from it.
 */
#include "app/about/link_button.h"

#include <QDesktopServices>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QUrl>

#include "app/style/readable_colors.h"

namespace velorin {

LinkButton::LinkButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setFlat(true);
  setCursor(Qt::PointingHandCursor);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    // A failure of the desktop to open the page is not reported.
    QDesktopServices::openUrl(url());
    // The page usually opens in another window, so the hover colour is dropped now instead of
    // waiting for a leave event.
    hover_ = false;
    update();
  });
}

// The caption must be a bare host name, with or without a path, because the scheme is put in
// front.
QUrl LinkButton::url() const { return QUrl(QStringLiteral("https://") + text()); }

QFont LinkButton::LinkFont() const {
  QFont font = this->font();
  font.setUnderline(true);
  return font;
}

QSize LinkButton::sizeHint() const {
  const QFontMetrics metrics(LinkFont());
  // The 6 extra pixels of height match the 3 that paintEvent leaves free above and below.
  return {metrics.horizontalAdvance(text()) + 4, metrics.height() + 6};
}

void LinkButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setFont(LinkFont());
  painter.setPen(LinkColor(palette(), hover_));
  const QRect textRect = rect().adjusted(1, 3, -1, -3);
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void LinkButton::enterEvent(QEnterEvent* event) {
  hover_ = true;
  update();
  QPushButton::enterEvent(event);
}

void LinkButton::leaveEvent(QEvent* event) {
  hover_ = false;
  update();
  QPushButton::leaveEvent(event);
}

}  // namespace velorin
