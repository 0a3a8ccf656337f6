#pragma once
// The box of one name part in the name parts window: on its first line what the part
// matches, on its second what it becomes, blue where the part is changed and a red x
// where it is cleared. The mouse over it lights it orange; a click opens the part's
// dialog through the window.
#include <QFont>
#include <QString>
#include <QWidget>

#include "engine/rename_command.h"

namespace velorin {

class NamePartsWindow;

// Where the texts of a box go, measured in its fonts.
struct PartItemLayout {
  QString firstLine;
  bool firstFixed = false;  // drawn in the fixed-pitch font
  bool firstBoxed = false;  // a Literal's match text, in a box
  int firstWidth = 0;
  QString secondLine;  // as painted: the first line again while the part is unchanged
  bool secondFixed = false;
  bool secondBoxed = false;
  int secondWidth = 0;
  bool changed = false;
  bool cleared = false;
  QString find;  // a wild part's find and replace boxes
  QString replace;
  int findX = 0;  // where each text starts
  int arrowX = 0;
  int replaceX = 0;
  int width = 0;  // of the whole box
};

class NamePartItem : public QWidget {
  Q_OBJECT

 public:
  // Positions of the two lines and of the texts in the boxes, in pixels.
  static constexpr int kFirstLineY = 8;
  static constexpr int kSecondLineY = 30;
  static constexpr int kBoxedTextX = 7;
  static constexpr int kPlainTextX = 4;

  NamePartItem(NamePartsWindow& window, QWidget* parent);

  // Shows a part: measured, named and painted anew.
  void SetPart(const NamePart& part, int index, int count);
  const NamePart& part() const { return part_; }
  int index() const { return index_; }
  const PartItemLayout& layout() const { return layout_; }
  int MeasuredWidth() const { return layout_.width; }
  // The colour the second line's text is painted in (the cleared mark's when cleared).
  QColor SecondLineColor() const;

  bool hover() const { return hover_; }
  bool pressed() const { return pressed_; }
  void SetDialogOpen(bool open);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Measure();
  void DrawBoxedText(QPainter& painter, int x, int y, const QString& text, const QFont& font, const QColor& textColor,
                     const QColor& outline) const;

  NamePartsWindow& window_;
  NamePart part_;
  int index_ = 0;
  PartItemLayout layout_;
  bool hover_ = false;
  bool pressed_ = false;
  bool dialogOpen_ = false;
};

}  // namespace velorin
