#pragma once
// Draws the cells of the rename list: texts indented by two spaces on each side and cut
// with an ellipsis; red and gray texts keep their colour on a selected row; a selected
// row is highlighted only while the list has the focus, else drawn in the button colour.
#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace velorin {

class RenameListDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit RenameListDelegate(QAbstractItemView& view) : QStyledItemDelegate(&view), view_(view) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  QAbstractItemView& view_;
};

}  // namespace velorin
