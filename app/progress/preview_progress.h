#pragma once
// The progress of a long preview: a small panel over the list with what is being read and
// how far it is. It takes no focus and no input, so typing goes on in the command fields.
#include <QFrame>
#include <cstddef>

class QLabel;
class QProgressBar;

namespace velorin {

class PreviewProgress : public QFrame {
  Q_OBJECT

 public:
  explicit PreviewProgress(QWidget* parent);

  void SetProgress(std::size_t done, std::size_t total);
  // Centres the panel over `over` (a sibling or a child of the parent).
  void PlaceOver(const QWidget& over);

  QLabel* textLabel() const { return text_; }
  QProgressBar* bar() const { return bar_; }

 private:
  QLabel* text_ = nullptr;
  QProgressBar* bar_ = nullptr;
};

}  // namespace velorin
