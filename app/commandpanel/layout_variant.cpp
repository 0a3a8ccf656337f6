#include "app/commandpanel/layout_variant.h"

#include "app/strings/string_table.h"

namespace velorin {

int LayoutVariant(const QString& languageCode) { return languageCode == QLatin1String("de") ? 2 : 1; }

CommandPanelWidths WidthsOf(int layoutVariant) {
  // Variant 2 widens the label column by 30 and each button by 50, and so needs 130 more
  // before "Add to Store" fits beside them.
  if (layoutVariant == 2) return {120, 150, 90, 570};
  return {90, 100, 60, 440};
}

CommandPanelWidths PanelWidths() { return WidthsOf(LayoutVariant(LanguageCode())); }

}  // namespace velorin
