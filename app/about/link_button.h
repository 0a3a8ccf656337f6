#pragma once
// A push button that looks like a hyperlink: its caption, underlined, in the link
// colour (another colour while the mouse is over it), a hand cursor; clicking it (or
// Space or Enter while it has the focus) opens "https://" followed by the caption.
#include <QPushButton>

namespace velorin {

class LinkButton : public QPushButton {
  Q_OBJECT

 public:
  explicit LinkButton(const QString& caption, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QUrl url() const;
  bool hovered() const { return hover_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QFont LinkFont() const;

  bool hover_ = false;
};

}  // namespace velorin
