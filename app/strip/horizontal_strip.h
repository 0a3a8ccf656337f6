#pragma once
// A row of boxes that may be wider than its window, scrolled sideways: the name parts
// window and the strips of the Auto Text wizard. The boxes are child widgets of the
// viewport, placed left to right. The mouse wheel scrolls 15 pixels a notch, the scroll
// bar's arrows 5 and its page areas 50, and the offset stays between 0 and the total
// width minus the visible width.
#include <QAbstractScrollArea>
#include <vector>

namespace velorin {

class HorizontalStrip : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int kWheelStep = 15;
  static constexpr int kArrowStep = 5;
  static constexpr int kPageStep = 50;

  explicit HorizontalStrip(QWidget* parent = nullptr);

  // How far the row is scrolled, in pixels.
  int offset() const;
  // The width of the whole row: where the first box starts, every box and every gap.
  int totalWidth() const { return total_; }

 protected:
  // The boxes in order with their widths; the first begins at `start` (before
  // scrolling) and `gap` pixels lie after each box.
  void PlaceBoxes(std::vector<QWidget*> boxes, std::vector<int> widths, int start, int gap);
  // Scrolls as little as needed so that the box is wholly visible, its left edge first.
  void ScrollToShow(const QWidget* box);
  // Where box `index` begins in the viewport, scrolled.
  int BoxX(std::size_t index) const;

  void wheelEvent(QWheelEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateScrollBar();
  void Reposition();

  std::vector<QWidget*> boxes_;
  std::vector<int> widths_;
  int start_ = 0;
  int gap_ = 0;
  int total_ = 0;
  int wheelRemainder_ = 0;
};

}  // namespace velorin
