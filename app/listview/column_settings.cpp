/*
 * Copies the list's column layout between memory and the stored settings. Load changes only what
 * is stored and acceptable, so the values already in the struct serve as defaults; Save writes
 * every value under the same names.
 */
#include "app/listview/column_settings.h"

#include <algorithm>
#include <string>

#include "app/settings/settings_names.h"
#include "platform/utf.h"

namespace velorin {
namespace {

constexpr std::int32_t kMinWidth = 40;
constexpr std::int32_t kMaxWidth = 1000;

// The suffix brings its own spaces: " col " and column 3 end in " col 3". Load and Save must build
// identical names, or a stored value is never found again.
std::u16string Name(std::string_view suffix) { return std::u16string(names::kListPrefix) + U16(suffix); }
std::u16string Name(std::string_view suffix, int column) { return Name(std::string(suffix) + std::to_string(column)); }

}  // namespace

void ColumnSettings::Load(const ViewSettings& settings) {
  for (int column = 0; column < kListColumnCount; ++column) {
    ColumnState& state = columns[static_cast<std::size_t>(column)];
    // A stored 20 becomes 40; a stored 1200 leaves both the width and widthChosen as they were.
    if (const auto width = settings.Integer(Name(" col ", column)); width && *width <= kMaxWidth) {
      state.width = std::max(*width, kMinWidth);
      state.widthChosen = true;
    }
    if (const auto shown = settings.Integer(Name(" col-shown ", column))) state.shown = *shown != 0;
  }
  if (const auto sort = settings.Integer(Name(" sort-col"))) {
    // A number outside the columns keeps the present sort column, though the direction below is
    // still read.
    if (*sort >= 0 && *sort < kListColumnCount) sortColumn = *sort;
    if (const auto ascending = settings.Integer(Name(" sort-ascending"))) sortAscending = *ascending != 0;
  }
}

void ColumnSettings::Save(ViewSettings& settings) const {
  for (int column = 0; column < kListColumnCount; ++column) {
    const ColumnState& state = columns[static_cast<std::size_t>(column)];
    settings.SetInteger(Name(" col ", column), state.width);
    settings.SetInteger(Name(" col-shown ", column), state.shown ? 1 : 0);
  }
  settings.SetInteger(Name(" sort-col"), sortColumn);
  settings.SetInteger(Name(" sort-ascending"), sortAscending ? 1 : 0);
}

}  // namespace velorin
