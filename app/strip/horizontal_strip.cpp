/*
 * Lays out a row of child boxes from stored widths and moves them when the row, the viewport or
 * the scroll position changes. PlaceBoxes stores the row and its total width, UpdateScrollBar
 * derives the bar's range from that total, and Reposition sets the boxes' geometry. The scroll bar
 * holds the only copy of the offset, so the wheel and ScrollToShow just set its value and
 * scrollContentsBy moves the boxes after it.
 */
#include "app/strip/horizontal_strip.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace velorin {

HorizontalStrip::HorizontalStrip(QWidget* parent) : QAbstractScrollArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  QScrollBar* bar = horizontalScrollBar();
  bar->setSingleStep(kArrowStep);
  // The handle keeps the size of the visible part; a click in the page area still moves
  // by the strip's own page of 50 pixels.
  connect(bar, &QScrollBar::actionTriggered, this, [bar](int action) {
    // Qt sends this signal after moving the slider position by a full page but before value()
    // changes. Counting from the old value replaces that jump, so 100 becomes 150.
    if (action == QAbstractSlider::SliderPageStepAdd) bar->setSliderPosition(bar->value() + kPageStep);
    if (action == QAbstractSlider::SliderPageStepSub) bar->setSliderPosition(bar->value() - kPageStep);
  });
}

int HorizontalStrip::offset() const { return horizontalScrollBar()->value(); }

void HorizontalStrip::PlaceBoxes(std::vector<QWidget*> boxes, std::vector<int> widths, int start, int gap) {
  boxes_ = std::move(boxes);
  widths_ = std::move(widths);
  start_ = start;
  gap_ = gap;
  total_ = start;
  // A gap follows the last box too: start 4, widths 30 and 50 and gap 2 give 4 + 32 + 52 = 88.
  for (const int width : widths_) total_ += width + gap;
  // The range comes first because it can pull the scroll value back, and Reposition reads that
  // value.
  UpdateScrollBar();
  Reposition();
  viewport()->update();
}

int HorizontalStrip::BoxX(std::size_t index) const {
  int x = start_ - offset();
  for (std::size_t i = 0; i < index && i < widths_.size(); ++i) x += widths_[i] + gap_;
  return x;
}

void HorizontalStrip::ScrollToShow(const QWidget* box) {
  const auto found = std::find(boxes_.begin(), boxes_.end(), box);
  if (found == boxes_.end()) return;
  const auto index = static_cast<std::size_t>(found - boxes_.begin());
  const int left = BoxX(index) + offset();
  const int right = left + widths_[index] + gap_;
  const int visible = viewport()->width();
  QScrollBar* bar = horizontalScrollBar();
  if (left < bar->value()) {
    bar->setValue(left);
  } else if (right > bar->value() + visible) {
    // For a box from 200 to 260 in a view of 100 this scrolls to 160. One from 200 to 500 doesn't
    // fit, so the smaller value, 200, shows its left edge.
    bar->setValue(std::min(left, right - visible));
  }
}

void HorizontalStrip::wheelEvent(QWheelEvent* event) {
  // Either wheel of the mouse scrolls the row; a notch is 120 units.
  const QPoint angle = event->angleDelta();
  wheelRemainder_ += angle.y() != 0 ? angle.y() : angle.x();
  const int notches = wheelRemainder_ / 120;
  // What is left of a notch waits for the next event, so a fine wheel sending 40 units scrolls on
  // its third event. Division rounds towards zero, so -150 gives one notch and leaves -30.
  wheelRemainder_ -= notches * 120;
  QScrollBar* bar = horizontalScrollBar();
  bar->setValue(bar->value() - notches * kWheelStep);
  event->accept();
}

void HorizontalStrip::scrollContentsBy(int /*dx*/, int /*dy*/) {
  Reposition();
  viewport()->update();
}

void HorizontalStrip::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBar();
  Reposition();
}

void HorizontalStrip::UpdateScrollBar() {
  QScrollBar* bar = horizontalScrollBar();
  const int visible = viewport()->width();
  bar->setPageStep(std::max(1, visible));
  bar->setRange(0, std::max(0, total_ - visible));
}

void HorizontalStrip::Reposition() {
  const int height = viewport()->height();
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i]->setGeometry(BoxX(i), 0, widths_[i], height);
  }
}

}  // namespace velorin
