/*
 * Keeps a list of parts and one box widget for each, in the same order, with one of them current.
 * SetParts replaces the list from outside. User edits, by dialog or by clearing and resetting the
 * current part, go through PartEdited, which refreshes the box, lays out the strip and then tells
 * the observer. The window holds the keyboard focus for all the boxes, so selection, focus frame
 * and accessibility news are managed here.
 */
#include "app/nameparts/name_parts_window.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <memory>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/nameparts/change_name_dialog.h"
#include "app/nameparts/change_number_dialog.h"
#include "app/nameparts/change_wild_dialog.h"
#include "app/nameparts/name_part_item.h"
#include "app/nameparts/name_parts_observer.h"
#include "app/nameparts/part_colors.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {
namespace {

// The boxes start 1 pixel in, with a 1 pixel gap for the line after each.
constexpr int kFirstBoxX = 1;
constexpr int kBoxGap = 1;
// The lines between the boxes stop this far from the top and the bottom.
constexpr int kLineInset = 5;

}  // namespace

NamePartsWindow::NamePartsWindow(NamePartsObserver& observer, QWidget* parent)
    : HorizontalStrip(parent), observer_(observer) {
  setObjectName(QStringLiteral("namePartsWindow"));
  setAccessibleName(AppText(str::kPartsStripName));
  SetHelpContext(this, help::kNameParts);
  viewport()->setBackgroundRole(QPalette::Button);
  viewport()->setAutoFillBackground(true);
}

NamePartsWindow::~NamePartsWindow() = default;

QFont NamePartsWindow::partsFont() const { return observer_.PartsFont(); }

QFont NamePartsWindow::fixedFont() const {
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const QFont normal = partsFont();
  // A font sized in points reports a pixel size of -1, and one sized in pixels has no point size,
  // so the size is copied in the unit that the panel's font uses.
  if (normal.pixelSize() > 0) {
    fixed.setPixelSize(normal.pixelSize());
  } else {
    fixed.setPointSizeF(normal.pointSizeF());
  }
  return fixed;
}

// Reuses existing boxes and adds or deletes only the difference at the end, then sets every box
// anew because its index, count or part may differ. The observer isn't called.
void NamePartsWindow::SetParts(const NameParts& parts) {
  parts_ = parts;
  while (items_.size() > parts_.size()) {
    delete items_.back();
    items_.pop_back();
  }
  while (items_.size() < parts_.size()) {
    auto* box = new NamePartItem(*this, viewport());
    // A child added to a parent that is already visible stays hidden until it is shown.
    box->show();
    items_.push_back(box);
  }
  // Keeps the current index in range: with index 4 and only 3 parts left it becomes 2, and with
  // none it becomes 0.
  if (current_ >= count()) current_ = std::max(0, count() - 1);
  for (int index = 0; index < count(); ++index) {
    items_[static_cast<std::size_t>(index)]->SetPart(parts_[static_cast<std::size_t>(index)], index, count());
  }
  LayOut();
  UpdateDescription();
}

// Returns null outside the list, which includes the current index 0 when there are no parts.
NamePartItem* NamePartsWindow::item(int index) const {
  return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

void NamePartsWindow::SelectPart(int index) {
  if (index < 0 || index >= count()) return;
  const int previous = current_;
  current_ = index;
  // Both the old and the new box need painting, as the focus frame moves between them.
  if (NamePartItem* box = item(previous)) box->update();
  NamePartItem* box = item(current_);
  box->update();
  ScrollToShow(box);
  setFocus(Qt::OtherFocusReason);
  UpdateDescription();
  // The boxes never take the real focus, so assistive software has to be told explicitly which one
  // now counts as focused.
  QAccessibleEvent focus(box, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

void NamePartsWindow::ClearCurrentPart() {
  // True only when the list is empty, since the current index otherwise stays within it.
  if (current_ >= count()) return;
  ClearPart(parts_[static_cast<std::size_t>(current_)]);
  PartEdited(current_);
}

void NamePartsWindow::ResetCurrentPart() {
  if (current_ >= count()) return;
  ResetPart(parts_[static_cast<std::size_t>(current_)]);
  PartEdited(current_);
}

void NamePartsWindow::OpenPartDialog(int index) {
  if (index < 0 || index >= count()) return;
  const NamePart& part = parts_[static_cast<std::size_t>(index)];
  std::unique_ptr<PartDialog> dialog;
  switch (part.kind) {
    // Needs the wizard memory to have been set beforehand, as the pointer is dereferenced here.
    case NamePartKind::Literal: dialog = std::make_unique<ChangeNameDialog>(part, parts_, *memory_, this); break;
    case NamePartKind::Number: dialog = std::make_unique<ChangeNumberDialog>(part, this); break;
    case NamePartKind::Wild: dialog = std::make_unique<ChangeWildDialog>(part, this); break;
  }
  // The dialog runs its own event loop, in which SetParts may delete boxes or shorten the list.
  // The guarded pointer turns null if the box goes, and the index is checked again before the
  // result is stored.
  const QPointer<NamePartItem> box = item(index);
  box->SetDialogOpen(true);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  if (box) box->SetDialogOpen(false);
  if (accepted && index < count()) {
    parts_[static_cast<std::size_t>(index)] = dialog->part();
    PartEdited(index);
  }
  setFocus(Qt::OtherFocusReason);
}

void NamePartsWindow::ShowPartMenu(const QPoint& globalPosition) {
  if (partMenu_) partMenu_->exec(globalPosition);
}

// The order matters: SetPart measures the box and names it, LayOut reads that width and
// UpdateDescription those names. The observer comes last, when the window is consistent, and may
// set parts again.
void NamePartsWindow::PartEdited(int index) {
  items_[static_cast<std::size_t>(index)]->SetPart(parts_[static_cast<std::size_t>(index)], index, count());
  LayOut();
  UpdateDescription();
  observer_.PartsChanged();
}

void NamePartsWindow::LayOut() {
  std::vector<QWidget*> boxes(items_.begin(), items_.end());
  std::vector<int> widths;
  widths.reserve(items_.size());
  // Widths must stay in step with the boxes, one for each in the same order.
  for (const NamePartItem* box : items_) widths.push_back(box->MeasuredWidth());
  PlaceBoxes(std::move(boxes), std::move(widths), kFirstBoxX, kBoxGap);
}

void NamePartsWindow::UpdateDescription() {
  // A screen reader on the window hears about the current part.
  const NamePartItem* box = item(current_);
  setAccessibleDescription(box ? box->accessibleName() + QStringLiteral(". ") + box->accessibleDescription()
                               : QString());
}

void NamePartsWindow::RepaintCurrent() {
  if (NamePartItem* box = item(current_)) box->update();
}

// Reserves room for the scroll bar whether it shows or not. A font 16 pixels high needs 30 + 16 +
// 8 = 54 for the lines, plus bar and frame.
QSize NamePartsWindow::sizeHint() const {
  const int lines = NamePartItem::kSecondLineY + QFontMetrics(partsFont()).height() + 8;
  return {300, lines + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth()};
}

QSize NamePartsWindow::minimumSizeHint() const { return {60, sizeHint().height()}; }

void NamePartsWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  painter.setPen(SeparatorColor(palette()));
  const int top = kLineInset;
  const int bottom = viewport()->height() - kLineInset;
  // The line before the first box belongs to the strip's start, so it is drawn only when the strip
  // isn't scrolled.
  if (offset() == 0) painter.drawLine(0, top, 0, bottom);
  for (const NamePartItem* box : items_) {
    // right() is the last pixel inside a box, so the line falls in the gap: a box at x 1, 50 wide,
    // ends at 50 and its line is at 51.
    const int x = box->geometry().right() + 1;
    painter.drawLine(x, top, x, bottom);
  }
}

void NamePartsWindow::keyPressEvent(QKeyEvent* event) {
  if (count() > 0) {
    switch (event->key()) {
      // Arrows wrap around. Adding the count before subtracting avoids a negative remainder: from
      // part 0 of 4, (0 + 4 - 1) % 4 gives 3. The check for an empty list also prevents a division
      // by zero.
      case Qt::Key_Left: SelectPart((current_ + count() - 1) % count()); return;
      case Qt::Key_Right: SelectPart((current_ + 1) % count()); return;
      case Qt::Key_Space: OpenPartDialog(current_); return;
      default: break;
    }
  }
  HorizontalStrip::keyPressEvent(event);
}

// The current box's dotted frame depends on whether the window has the focus, so it is repainted
// on gaining and on losing it.
void NamePartsWindow::focusInEvent(QFocusEvent* event) {
  HorizontalStrip::focusInEvent(event);
  RepaintCurrent();
}

void NamePartsWindow::focusOutEvent(QFocusEvent* event) {
  HorizontalStrip::focusOutEvent(event);
  RepaintCurrent();
}

// Reached by presses that no box accepted, such as one beside the boxes; the current part stays
// the same.
void NamePartsWindow::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  HorizontalStrip::mousePressEvent(event);
}

void NamePartsWindow::contextMenuEvent(QContextMenuEvent* event) {
  // A right click on a box is the box's own; from the keyboard the menu is the current
  // part's, a third of the way into its box.
  NamePartItem* box = item(current_);
  if (!box || event->reason() != QContextMenuEvent::Keyboard) return;
  // Measured from the box's own corner: in a box 90 by 60 the menu opens at 30, 20, then converted
  // to screen coordinates.
  ShowPartMenu(box->mapToGlobal(QPoint(box->width() / 3, box->height() / 3)));
  event->accept();
}

}  // namespace velorin
