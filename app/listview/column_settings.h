#pragma once
// The rename list's seven columns as the settings keep them: each column's width and
// whether it is shown, and the sort column and direction ("RenameList col 3",
// "RenameList col-shown 3", "RenameList sort-col", "RenameList sort-ascending").
#include <array>
#include <cstdint>

#include "app/settings/view_settings.h"

namespace velorin {

// The numbers are the settings' column numbers and those of SortColumn.
enum class ListColumn : int {
  OldName = 0,
  NewName = 1,
  Folder = 2,
  FileSize = 3,
  Modified = 4,
  ReadOnly = 5,
  DateTaken = 6
};
inline constexpr int kListColumnCount = 7;

struct ColumnState {
  std::int32_t width = 100;
  bool shown = false;
  // The width is the user's (stored, or set by dragging) rather than the default, which
  // the view widens to the column's heading in the language shown.
  bool widthChosen = false;
};

struct ColumnSettings {
  std::array<ColumnState, kListColumnCount> columns{
      {{350, true}, {350, true}, {300, false}, {100, false}, {130, false}, {70, false}, {130, false}}};
  // Folder at first, so a list of several folders sorts by folder and one folder by name.
  std::int32_t sortColumn = static_cast<int>(ListColumn::Folder);
  bool sortAscending = true;

  // Widths under 40 become 40, widths over 1000 are ignored; the direction is read only
  // when a sort column is stored.
  void Load(const ViewSettings& settings);
  void Save(ViewSettings& settings) const;

  ColumnState& operator[](ListColumn column) { return columns[static_cast<std::size_t>(column)]; }
  const ColumnState& operator[](ListColumn column) const { return columns[static_cast<std::size_t>(column)]; }
};

}  // namespace velorin
