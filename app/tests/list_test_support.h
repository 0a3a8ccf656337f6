#pragma once
// What the tests of the command panel and the rename list read off the real widgets.
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QStringList>

#include "app/commandpanel/command_panel.h"
#include "app/listview/rename_list_model.h"
#include "app/listview/rename_list_view.h"
#include "renamelist/rename_file.h"

namespace velorin::testing {

inline QString Text(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// The column's texts of the rows, top to bottom, as the view shows them.
inline QStringList Column(const RenameListView& view, ListColumn column) {
  QStringList texts;
  const QAbstractItemModel& model = view.listModel();
  for (int row = 0; row < model.rowCount(); ++row) {
    texts << model.data(model.index(row, static_cast<int>(column)), Qt::DisplayRole).toString().trimmed();
  }
  return texts;
}

inline QStringList OldNames(const RenameListView& view) { return Column(view, ListColumn::OldName); }
inline QStringList NewNames(const RenameListView& view) { return Column(view, ListColumn::NewName); }

// The new name shown in the row of `oldName`.
inline QString NewNameOf(const RenameListView& view, const QString& oldName) {
  const QStringList old = OldNames(view);
  return NewNames(view).value(old.indexOf(oldName), QStringLiteral("<no row>"));
}

// The old names of the rows the current command matches.
inline QStringList MatchedNames(const RenameListView& view) {
  QStringList names;
  for (const RenameFile* entry : view.rows()) {
    if (entry->matched) names << Text(entry->name);
  }
  return names;
}

// Types into an edit as a user does: focus, select all, then the keys.
inline void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

}  // namespace velorin::testing
