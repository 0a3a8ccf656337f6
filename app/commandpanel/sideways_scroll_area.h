#pragma once
// Holds the command controls so that a narrow window does not push the folder pane aside:
// the controls keep their width and scroll sideways when the pane is narrower, and their
// whole height is always shown.
#include <QScrollArea>

namespace velorin {

class SidewaysScrollArea final : public QScrollArea {
 public:
  // Takes `content` as its widget.
  explicit SidewaysScrollArea(QWidget* content, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the content is wider than the room for it now.
  bool Scrolls() const;
  int Height() const;

  bool scrolls_ = false;
};

}  // namespace velorin
