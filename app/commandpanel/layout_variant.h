#pragma once
// The command panel's widths that follow the language of its texts: German labels and
// buttons are longer, so their layout variant (2) is wider.
#include <QString>

namespace velorin {

struct CommandPanelWidths {
  int labelColumn;     // the right-aligned labels left of the edits, "Rename Type:" too
  int button;          // "Add to Store" and "Rename Files"
  int radio;           // "Stored" and "Recent"
  int addToStoreFrom;  // the narrowest pane that still shows "Add to Store"
};

// 2 when the texts' language code (string 5164) is "de", else 1.
int LayoutVariant(const QString& languageCode);
CommandPanelWidths WidthsOf(int layoutVariant);
// The widths for the loaded texts.
CommandPanelWidths PanelWidths();

}  // namespace velorin
