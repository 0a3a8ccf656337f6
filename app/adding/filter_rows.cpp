/*
 * Builds the grid rows shared by the adding dialogs and reads a pattern back from one. The grid's
 * layout takes charge of the widgets; FilterRow merely points to them.
 */
#include "app/adding/filter_rows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "app/strings/string_table.h"

namespace velorin {

// The object name is a prefix: "include" gives "includeBox" and "includeEdit".
FilterRow AddFilterRow(QGridLayout& grid, int row, int textNumber, int nameNumber, const QString& objectName,
                       bool checked, const QString& pattern) {
  FilterRow made{new QCheckBox(AppText(textNumber)), new QLineEdit(pattern)};
  made.box->setObjectName(objectName + QStringLiteral("Box"));
  made.edit->setObjectName(objectName + QStringLiteral("Edit"));
  made.edit->setAccessibleName(AppText(nameNumber));
  made.edit->setMinimumWidth(220);
  made.box->setChecked(checked);
  // Set directly, because toggled is connected only afterwards and would not report the starting
  // state.
  made.edit->setEnabled(checked);
  QObject::connect(made.box, &QCheckBox::toggled, made.edit, &QLineEdit::setEnabled);
  grid.addWidget(made.box, row, 0);
  grid.addWidget(made.edit, row, 1, 1, 2);
  return made;
}

std::u16string PatternOf(const FilterRow& row) {
  // An unchecked box and an empty edit give the same empty result.
  return row.box->isChecked() ? row.edit->text().toStdU16String() : std::u16string();
}

// A path 300 pixels wide asks for at least 316 pixels; one of 700 stops at 560.
void AddFolderLine(QGridLayout& grid, int row, int textNumber, const QString& folder) {
  auto* label = new QLabel(AppText(textNumber));
  auto* path = new QLineEdit(folder);
  path->setObjectName(QStringLiteral("folderLine"));
  path->setReadOnly(true);
  // Wide enough for the whole path where the screen allows it.
  path->setMinimumWidth(std::min(path->fontMetrics().horizontalAdvance(folder) + 16, 560));
  // Shows the start of a path too long for the field.
  path->setCursorPosition(0);
  label->setBuddy(path);
  grid.addWidget(label, row, 0);
  grid.addWidget(path, row, 1, 1, 2);
}

}  // namespace velorin
