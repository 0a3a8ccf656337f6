/*
 * Adjusts each cell's style option before Qt paints it: the base class fills it from the model,
 * then the text, eliding and selection colours are overridden. The view's focus is read at that
 * moment, so the view must repaint when its focus changes.
 */
#include "app/listview/rename_list_delegate.h"

#include <QAbstractItemView>

namespace velorin {

void RenameListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (!option->text.isEmpty()) option->text = QStringLiteral("  ") + option->text + QStringLiteral("  ");
  option->textElideMode = Qt::ElideRight;
  option->features &= ~QStyleOptionViewItem::WrapText;
  option->state &= ~QStyle::State_HasFocus;  // no focus frame around one cell
  if (!(option->state & QStyle::State_Selected)) return;
  const QVariant foreground = index.data(Qt::ForegroundRole);
  const bool focused = view_.hasFocus();
  // Both groups are set because the style picks one by whether the window is active.
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    if (!focused) option->palette.setColor(group, QPalette::Highlight, option->palette.color(QPalette::Button));
    const QColor normal = option->palette.color(group, focused ? QPalette::HighlightedText : QPalette::ButtonText);
    option->palette.setColor(group, QPalette::HighlightedText,
                             foreground.isValid() ? foreground.value<QColor>() : normal);
  }
}

}  // namespace velorin
