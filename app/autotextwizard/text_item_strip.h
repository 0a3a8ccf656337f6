#pragma once
// The Auto Text wizard's row of items (and the Name Part page's row of parts): one box
// per text, one of them selected. Clicking an item selects it; Left and Right select the
// neighbour (no wrapping), with Ctrl they move the selected item; Delete deletes it when
// the strip allows deleting. Every change of the selection is told to the watcher.
#include <QStringList>
#include <vector>

#include "app/strip/horizontal_strip.h"

namespace velorin {

class TextListWatcher;
class TextStripItem;

class TextItemStrip : public HorizontalStrip {
  Q_OBJECT

 public:
  // `editable`: Ctrl+Left/Right and Delete change the items (the wizard's strip).
  TextItemStrip(TextListWatcher& watcher, bool editable, QWidget* parent = nullptr);

  // Replaces the items; none is selected until Select.
  void SetItems(const QStringList& texts);
  void SetItemText(int index, const QString& text);
  // Selects the item (the index clamped to the items; -1 when there are none) and tells
  // the watcher.
  void Select(int index);
  // Moves an item; the items in between shift and the selection follows the moved item.
  void Move(int from, int to);
  // Deletes an item; the selection moves to the next item, or to the previous one when
  // the last was deleted.
  void Delete(int index);
  // Appends an item and selects it.
  void Append(const QString& text);

  int count() const { return static_cast<int>(items_.size()); }
  int selected() const { return selected_; }
  QString text(int index) const;
  QStringList texts() const;
  TextStripItem* item(int index) const;
  // The names screen readers give the items: `describe` turns an item's text into what
  // it is ("Auto Number", ...).
  void SetItemNamer(QString (*describe)(const QString& text)) { describe_ = describe; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 Q_SIGNALS:
  // The items or the selection changed (after the watcher was told).
  void arrangementChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  friend class TextStripItem;
  void ItemClicked(const TextStripItem* item);
  void LayOut();
  void UpdateNames();
  void TellWatcher();

  TextListWatcher& watcher_;
  bool editable_;
  std::vector<TextStripItem*> items_;
  int selected_ = -1;
  QString (*describe_)(const QString&) = nullptr;
};

}  // namespace velorin
