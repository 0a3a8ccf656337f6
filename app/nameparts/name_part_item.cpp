/*
 * Measures, paints and handles the mouse for one part's box. SetPart copies the part and runs
 * Measure, which stores texts, widths and positions in a layout that paintEvent then draws from.
 * Mouse events keep the hover and pressed flags that pick the colours, and pass selection, dialog
 * and menu requests to the window by index. The window supplies the fonts and must place the box
 * again after SetPart, as the measured width may differ.
 */
#include "app/nameparts/name_part_item.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/nameparts/name_parts_window.h"
#include "app/nameparts/part_colors.h"
#include "app/nameparts/part_pictures.h"
#include "app/nameparts/part_texts.h"

namespace velorin {
namespace {

// A boxed text's box reaches this far around the text; boxes on the second line keep
// this distance from what is before them.
constexpr int kBoxMargin = 3;
constexpr int kBoxGap = 3;
// Kept on both sides of the arrow between the find and replace boxes.
constexpr int kArrowGap = 4;
// Total for both sides: plain text starts at 4, which leaves 4 pixels after the widest line.
constexpr int kItemPadding = 8;
constexpr int kFocusInset = 2;

// A monochrome picture in one colour. Drawing the bitmap itself with the pen's colour
// ignores its device pixel ratio, which doubles it on a HiDPI screen.
QPixmap Tinted(const QBitmap& shape, const QColor& color) {
  // Sizes here are in device pixels and the mask must match them exactly. Copying the ratio at the
  // end makes a 20 pixel bitmap of ratio 2 draw 10 units wide.
  QPixmap tinted(shape.size());
  tinted.fill(color);
  tinted.setMask(shape);
  tinted.setDevicePixelRatio(shape.devicePixelRatio());
  return tinted;
}

int HelpContextOf(NamePartKind kind) {
  switch (kind) {
    case NamePartKind::Literal: return help::kChangeNameDialog;
    case NamePartKind::Number: return help::kChangeNumberDialog;
    case NamePartKind::Wild: break;
  }
  return help::kChangeWildDialog;
}

}  // namespace

// The window keeps the keyboard focus and moves the current part itself, so a box must not take
// the focus when clicked.
NamePartItem::NamePartItem(NamePartsWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
}

// Index and count go into the accessible name, so a change in the number of parts needs a new call
// for the boxes whose own part stayed the same.
void NamePartItem::SetPart(const NamePart& part, int index, int count) {
  part_ = part;
  index_ = index;
  Measure();
  setToolTip(PartTooltip(part_));
  setAccessibleName(PartAccessibleName(part_, index, count));
  setAccessibleDescription(PartAccessibleDescription(part_));
  SetHelpContext(this, HelpContextOf(part_.kind));
  update();
}

// Fills a fresh layout and stores it at the end, so nothing stays from the previous part, such as
// an old find text that paintEvent would still draw.
void NamePartItem::Measure() {
  const QFontMetrics normal(window_.partsFont());
  const QFontMetrics fixed(window_.fixedFont());
  PartItemLayout layout;
  const bool literal = part_.kind == NamePartKind::Literal;
  const bool wild = part_.kind == NamePartKind::Wild;
  layout.changed = !IsUnchanged(part_);
  layout.cleared = IsCleared(part_);

  layout.firstLine = PartFirstLine(part_);
  layout.firstFixed = wild;
  layout.firstBoxed = literal && !layout.firstLine.isEmpty();
  // The 6 is kBoxMargin on both sides: a boxed text 40 pixels wide takes 46.
  layout.firstWidth = (wild ? fixed : normal).horizontalAdvance(layout.firstLine) + (layout.firstBoxed ? 6 : 0);

  int secondRight = 0;  // where the second line ends, from the box's left edge
  if (layout.cleared) {
    // Ratio 1.0 gives the mark's size in layout units; painting asks for it again at the screen's
    // ratio.
    secondRight = ClearedMark(1.0).width();
  } else {
    // An unchanged part becomes what it matches, so its second line repeats the first, in the same
    // font and boxed in the same way.
    layout.secondLine = layout.changed ? PartSecondLine(part_) : layout.firstLine;
    layout.secondFixed = wild && !layout.changed;
    layout.secondBoxed = literal && !layout.secondLine.isEmpty();
    const QFontMetrics& metrics = layout.secondFixed ? fixed : normal;
    layout.secondWidth = metrics.horizontalAdvance(layout.secondLine) + (layout.secondBoxed ? 6 : 0);
    secondRight = layout.secondWidth;
    if (wild && !part_.find.empty()) {
      // Then the find box, the arrow and, when there is a replacement, its box.
      layout.find = QString::fromStdU16String(part_.find);
      layout.replace = QString::fromStdU16String(part_.replace);
      layout.findX = kPlainTextX + layout.secondWidth + kBoxGap + kBoxMargin;
      layout.arrowX = layout.findX + normal.horizontalAdvance(layout.find) + kBoxMargin + kArrowGap;
      int right = layout.arrowX + FindArrow(1.0).width();
      if (!layout.replace.isEmpty()) {
        layout.replaceX = right + kArrowGap + kBoxMargin;
        right = layout.replaceX + normal.horizontalAdvance(layout.replace) + kBoxMargin;
      }
      // Positions count from the left edge of the item, while secondRight is a width like
      // firstWidth, so the start offset comes off again.
      secondRight = right - kPlainTextX;
    }
  }
  layout.width = std::max(layout.firstWidth, secondRight) + kItemPadding;
  layout_ = layout;
}

// Makes the same choices as the second line in paintEvent; a colour rule changed in one place must
// change in the other.
QColor NamePartItem::SecondLineColor() const {
  const PartColors colors = PartColorsFor(palette(), hover_, pressed_);
  if (layout_.cleared) return colors.clearedMark;
  if (layout_.secondBoxed) return layout_.changed ? colors.boxChanged : colors.boxText;
  return layout_.changed ? colors.changed : colors.text;
}

// While a dialog is open the window has lost the focus, so this flag keeps the dotted frame on the
// part being edited.
void NamePartItem::SetDialogOpen(bool open) {
  dialogOpen_ = open;
  update();
}

// The position is that of the text, not the box: text at x 7 gets a box starting at x 4.
void NamePartItem::DrawBoxedText(QPainter& painter, int x, int y, const QString& text, const QFont& font,
                                 const QColor& textColor, const QColor& outline) const {
  const QFontMetrics metrics(font);
  const QRect textRect(x, y, metrics.horizontalAdvance(text), metrics.height());
  const QRect box = textRect.adjusted(-kBoxMargin, -kBoxMargin, kBoxMargin, kBoxMargin);
  const PartColors colors = PartColorsFor(palette(), hover_, pressed_);
  painter.fillRect(box, colors.boxFill);
  painter.setPen(outline);
  // A one pixel pen draws the right and bottom edges just outside the given rectangle, hence one
  // less to stay within the fill.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.setFont(font);
  painter.setPen(textColor);
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void NamePartItem::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const PartColors colors = PartColorsFor(palette(), hover_, pressed_);
  painter.fillRect(rect(), colors.background);
  const QFont normal = window_.partsFont();
  const QFont fixed = window_.fixedFont();

  // First line: what the part matches.
  const QFont& firstFont = layout_.firstFixed ? fixed : normal;
  if (layout_.firstBoxed) {
    DrawBoxedText(painter, kBoxedTextX, kFirstLineY, layout_.firstLine, firstFont, colors.boxText, colors.boxOutline);
  } else if (!layout_.firstLine.isEmpty()) {
    // Unboxed first lines are centred in the actual width: a text 40 wide in a box of 100 starts
    // at 30.
    const int textWidth = QFontMetrics(firstFont).horizontalAdvance(layout_.firstLine);
    painter.setFont(firstFont);
    painter.setPen(colors.text);
    painter.drawText(QRect((width() - textWidth) / 2, kFirstLineY, textWidth, QFontMetrics(firstFont).height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, layout_.firstLine);
  }

  // Second line: what it becomes.
  const QFontMetrics normalMetrics(normal);
  if (layout_.cleared) {
    // The bitmap is made for the screen's ratio, so its size in layout units, not its pixel count,
    // centres it across the box and within the text line's height.
    const QBitmap mark = ClearedMark(devicePixelRatioF());
    const QSizeF size = mark.deviceIndependentSize();
    const int y = kSecondLineY + (normalMetrics.height() - static_cast<int>(size.height())) / 2;
    painter.drawPixmap(QPointF((width() - size.width()) / 2, y), Tinted(mark, colors.clearedMark));
  } else if (layout_.secondBoxed) {
    DrawBoxedText(painter, kBoxedTextX, kSecondLineY, layout_.secondLine, normal,
                  layout_.changed ? colors.boxChanged : colors.boxText,
                  layout_.changed ? colors.boxChanged : colors.boxOutline);
  } else if (part_.kind != NamePartKind::Literal) {
    // A Literal with an empty second line falls through to nothing: neither a box nor text is
    // drawn.
    const QFont& font = layout_.secondFixed ? fixed : normal;
    painter.setFont(font);
    painter.setPen(layout_.changed ? colors.changed : colors.text);
    painter.drawText(QRect(kPlainTextX, kSecondLineY, layout_.secondWidth + 1, QFontMetrics(font).height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, layout_.secondLine);
    if (!layout_.find.isEmpty()) {
      DrawBoxedText(painter, layout_.findX, kSecondLineY, layout_.find, normal, colors.boxChanged, colors.boxChanged);
      const QBitmap arrow = FindArrow(devicePixelRatioF());
      const QSizeF size = arrow.deviceIndependentSize();
      painter.drawPixmap(QPointF(layout_.arrowX, kSecondLineY + (normalMetrics.height() - size.height()) / 2),
                         Tinted(arrow, colors.changed));
      if (!layout_.replace.isEmpty()) {
        DrawBoxedText(painter, layout_.replaceX, kSecondLineY, layout_.replace, normal, colors.boxChanged,
                      colors.boxChanged);
      }
    }
  }

  // The frame marks where the keyboard acts, so the current part loses it when the window loses
  // the focus, unless its dialog is open.
  if ((index_ == window_.current() && window_.hasFocus()) || dialogOpen_) {
    QPen dotted(colors.focus);
    dotted.setStyle(Qt::DotLine);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRoundedRect(QRectF(rect()).adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1), 2,
                            2);
  }
}

void NamePartItem::mousePressEvent(QMouseEvent* event) {
  // Other buttons go to the base class, which ignores the press and so lets it travel on to the
  // parent.
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  if (!pressed_) {
    pressed_ = true;
    hover_ = true;
    window_.SelectPart(index_);
    update();
  }
  event->accept();
}

// A release without a press that began here is passed on, so it can't open a dialog.
void NamePartItem::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  // The dialog opens only when the button is let go over the box it was pressed on.
  const bool over = rect().contains(event->position().toPoint());
  // The flags are reset before the dialog opens because OpenPartDialog doesn't return until the
  // dialog closes, and the box would look pressed all that time. The call stays last: the window
  // may delete this box meanwhile.
  pressed_ = false;
  hover_ = false;
  update();
  event->accept();
  if (over) window_.OpenPartDialog(index_);
}

// During a press Qt keeps sending moves here even outside the box, so this test switches the
// highlight off and on as the mouse crosses the edge. Repainting is limited to those crossings.
void NamePartItem::mouseMoveEvent(QMouseEvent* event) {
  const bool over = rect().contains(event->position().toPoint());
  if (over != hover_) {
    hover_ = over;
    update();
  }
  QWidget::mouseMoveEvent(event);
}

void NamePartItem::enterEvent(QEnterEvent* event) {
  hover_ = true;
  update();
  QWidget::enterEvent(event);
}

void NamePartItem::leaveEvent(QEvent* event) {
  // While the button is held, mouseMoveEvent decides about the highlight.
  if (!pressed_) hover_ = false;
  update();
  QWidget::leaveEvent(event);
}

void NamePartItem::contextMenuEvent(QContextMenuEvent* event) {
  // The menu call carries only a position, so the part must be made current first for commands on
  // the current part to reach it.
  window_.SelectPart(index_);
  window_.ShowPartMenu(event->globalPos());
  event->accept();
}

}  // namespace velorin
