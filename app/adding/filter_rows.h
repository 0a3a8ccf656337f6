#pragma once
// The two filter rows the adding dialogs share: a check box with its pattern edit,
// the edit usable exactly while the box is checked.
#include <QString>
#include <string>

class QCheckBox;
class QGridLayout;
class QLineEdit;

namespace velorin {

struct FilterRow {
  QCheckBox* box = nullptr;
  QLineEdit* edit = nullptr;
};

// Adds the row to `grid` at `row`: the box, then the edit, which starts with `pattern`.
FilterRow AddFilterRow(QGridLayout& grid, int row, int textNumber, int nameNumber, const QString& objectName,
                       bool checked, const QString& pattern);
// The pattern the row yields: the edit's text while the box is checked, else nothing.
std::u16string PatternOf(const FilterRow& row);
// A read-only line naming the folder the dialog adds from.
void AddFolderLine(QGridLayout& grid, int row, int textNumber, const QString& folder);

}  // namespace velorin
