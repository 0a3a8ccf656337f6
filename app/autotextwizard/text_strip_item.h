#pragma once
// One item of a TextItemStrip: its text in a box, outlined in blue while selected.
#include <QString>
#include <QWidget>

namespace velorin {

class TextItemStrip;

class TextStripItem : public QWidget {
  Q_OBJECT

 public:
  TextStripItem(TextItemStrip& strip, QWidget* parent);

  void SetText(const QString& text);
  const QString& text() const { return text_; }
  // The width the item needs: its text plus 10 pixels.
  int MeasuredWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TextItemStrip& strip_;
  QString text_;
};

}  // namespace velorin
