/*
 * Keeps a row of text boxes with one selected, and handles selecting, moving, deleting and adding
 * them by mouse, keyboard or call. `items_` holds the boxes in display order and `selected_` is an
 * index into it, or -1. Changes to texts or order go through LayOut, which places the boxes and
 * renews their accessible names. Select then reports to the watcher and emits arrangementChanged;
 * Move only emits the signal, and SetItems and SetItemText do neither.
 */
#include "app/autotextwizard/text_item_strip.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "app/autotextwizard/text_list_watcher.h"
#include "app/autotextwizard/text_strip_item.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

TextItemStrip::TextItemStrip(TextListWatcher& watcher, bool editable, QWidget* parent)
    : HorizontalStrip(parent), watcher_(watcher), editable_(editable) {
  setBackgroundRole(QPalette::Button);
  viewport()->setBackgroundRole(QPalette::Button);
  viewport()->setAutoFillBackground(true);
}

// Replaces all boxes and leaves none selected. The watcher is not told, so the caller follows with
// Select when it wants a selection.
void TextItemStrip::SetItems(const QStringList& texts) {
  for (TextStripItem* item : items_) delete item;
  items_.clear();
  for (const QString& text : texts) {
    auto* item = new TextStripItem(*this, viewport());
    item->SetText(text);
    item->show();
    items_.push_back(item);
  }
  selected_ = -1;
  LayOut();
}

void TextItemStrip::SetItemText(int index, const QString& text) {
  if (index < 0 || index >= count()) return;
  items_[static_cast<std::size_t>(index)]->SetText(text);
  LayOut();
}

void TextItemStrip::Select(int index) {
  const int previous = selected_;
  // Out-of-range indexes go to the nearest end; an empty strip has -1.
  selected_ = items_.empty() ? -1 : std::clamp(index, 0, count() - 1);
  // After Delete the previous index may lie past the end, or name the box that has moved into its
  // place, hence the check.
  if (previous >= 0 && previous < count()) items_[static_cast<std::size_t>(previous)]->update();
  if (selected_ >= 0) {
    TextStripItem* item = items_[static_cast<std::size_t>(selected_)];
    item->update();
    ScrollToShow(item);
    // Keyboard focus stays on the strip itself, so assistive technology has to be told which box
    // is now the active one.
    if (hasFocus()) {
      QAccessibleEvent focus(item, QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    }
  }
  TellWatcher();
}

// `to` is the position after the move: with a, b, c, d, Move(0, 2) gives b, c, a, d. The moved box
// becomes the selected one.
void TextItemStrip::Move(int from, int to) {
  // Also covers Ctrl+Left on the first box and Ctrl+Right on the last, which ask for -1 and
  // count().
  if (from < 0 || from >= count() || to < 0 || to >= count() || from == to) return;
  TextStripItem* moving = items_[static_cast<std::size_t>(from)];
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, moving);
  selected_ = to;
  LayOut();
  ScrollToShow(moving);
  for (TextStripItem* item : items_) item->update();
  Q_EMIT arrangementChanged();
}

void TextItemStrip::Delete(int index) {
  if (index < 0 || index >= count()) return;
  delete items_[static_cast<std::size_t>(index)];
  items_.erase(items_.begin() + index);
  // Placed before Select, so that scrolling works with the new positions.
  LayOut();
  // The box that followed is selected, or the new last one: deleting index 2 of three gives min(2,
  // 1) = 1. Deleting the only box passes -1, and the watcher hears that nothing is selected.
  Select(std::min(index, count() - 1));
}

void TextItemStrip::Append(const QString& text) {
  auto* item = new TextStripItem(*this, viewport());
  item->SetText(text);
  item->show();
  items_.push_back(item);
  LayOut();
  Select(count() - 1);
}

QString TextItemStrip::text(int index) const {
  return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)]->text() : QString();
}

QStringList TextItemStrip::texts() const {
  QStringList texts;
  for (const TextStripItem* item : items_) texts.push_back(item->text());
  return texts;
}

// Null outside the range, which lets the focus handlers pass `selected_` even when it is -1.
TextStripItem* TextItemStrip::item(int index) const {
  return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

QSize TextItemStrip::sizeHint() const {
  const int scrollBar = horizontalScrollBar()->sizeHint().height();
  return {200, fontMetrics().height() + 16 + scrollBar + 2 * frameWidth()};
}

QSize TextItemStrip::minimumSizeHint() const { return {60, sizeHint().height()}; }

void TextItemStrip::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Left:
      if (ctrl && editable_) {
        Move(selected_, selected_ - 1);
      } else if (selected_ > 0) {
        Select(selected_ - 1);
      }
      // The arrow keys end here even at either end of the row, so the base class does not get
      // them.
      return;
    case Qt::Key_Right:
      if (ctrl && editable_) {
        Move(selected_, selected_ + 1);
      } else if (selected_ + 1 < count()) {
        Select(selected_ + 1);
      }
      return;
    case Qt::Key_Delete:
      if (editable_) {
        Delete(selected_);
        return;
      }
      // In a strip that cannot be edited, Delete is passed on to the base class.
      break;
    default: break;
  }
  HorizontalStrip::keyPressEvent(event);
}

void TextItemStrip::focusInEvent(QFocusEvent* event) {
  HorizontalStrip::focusInEvent(event);
  // Repainted on gaining and losing focus, since only the selected box is concerned.
  if (TextStripItem* current = item(selected_)) current->update();
}

void TextItemStrip::focusOutEvent(QFocusEvent* event) {
  HorizontalStrip::focusOutEvent(event);
  if (TextStripItem* current = item(selected_)) current->update();
}

void TextItemStrip::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  HorizontalStrip::mousePressEvent(event);
}

void TextItemStrip::ItemClicked(const TextStripItem* clicked) {
  // Focus is taken first, so that Select finds it and announces the clicked box.
  setFocus(Qt::MouseFocusReason);
  const auto found = std::find(items_.begin(), items_.end(), clicked);
  if (found != items_.end()) Select(static_cast<int>(found - items_.begin()));
}

void TextItemStrip::LayOut() {
  std::vector<QWidget*> boxes(items_.begin(), items_.end());
  std::vector<int> widths;
  widths.reserve(items_.size());
  for (const TextStripItem* item : items_) widths.push_back(item->MeasuredWidth());
  PlaceBoxes(std::move(boxes), std::move(widths), 0, 0);
  // The names contain position and count, so adding, moving or deleting one box can change those
  // of the others.
  UpdateNames();
}

void TextItemStrip::UpdateNames() {
  const QString total = QString::number(count());
  for (int index = 0; index < count(); ++index) {
    TextStripItem* item = items_[static_cast<std::size_t>(index)];
    // Without a describing function the box's own text is used in the name.
    const QString what = describe_ ? describe_(item->text()) : item->text();
    item->setAccessibleName(AppMessage(str::kItemName, {QString::number(index + 1), total, what}));
    item->setAccessibleDescription(item->text().isEmpty() ? AppText(str::kEmptyItem) : item->text());
    item->setToolTip(item->text());
  }
}

// Called even when the same index is selected again, because after a deletion that index can stand
// for another box.
void TextItemStrip::TellWatcher() {
  watcher_.SelectionChanged(selected_);
  Q_EMIT arrangementChanged();
}

}  // namespace velorin
