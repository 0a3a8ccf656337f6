#include "app/commandpanel/sideways_scroll_area.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace velorin {
namespace {

// The narrowest the area asks to be: room for the start of the controls.
constexpr int kMinimumWidth = 200;

}  // namespace

SidewaysScrollArea::SidewaysScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("controlsScroller"));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);  // the controls inside take the focus
  setWidgetResizable(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setWidget(content);
  content->installEventFilter(this);
}

bool SidewaysScrollArea::Scrolls() const {
  return widget() && viewport()->width() < widget()->minimumSizeHint().width();
}

int SidewaysScrollArea::Height() const {
  if (!widget()) return 0;
  const int content = std::max(widget()->sizeHint().height(), widget()->minimumSizeHint().height());
  return content + (scrolls_ ? horizontalScrollBar()->sizeHint().height() : 0);
}

QSize SidewaysScrollArea::sizeHint() const {
  return {widget() ? widget()->sizeHint().width() : kMinimumWidth, Height()};
}

QSize SidewaysScrollArea::minimumSizeHint() const { return {kMinimumWidth, Height()}; }

void SidewaysScrollArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // The scroll bar comes and goes with the width: the height follows it.
  if (const bool scrolls = Scrolls(); scrolls != scrolls_) {
    scrolls_ = scrolls;
    setFixedHeight(Height());
  }
}

bool SidewaysScrollArea::eventFilter(QObject* watched, QEvent* event) {
  // The controls changed their size (another rename type, a longer text): so does the area.
  if (watched == widget() && event->type() == QEvent::LayoutRequest) {
    scrolls_ = Scrolls();
    setFixedHeight(Height());
    updateGeometry();
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace velorin
