#pragma once
// Names in velorin-cli's text output. A row is one line of tab-separated fields, so a
// name holding a tab, a line break or another control character is written quoted and
// escaped as ls writes it for a shell: 'a'$'\t''b' for "a<tab>b". Names that begin
// with a quote are quoted too, so a quoted form never reads as a name of its own. Every
// other name is written as its bytes, unchanged.
#include <string>
#include <string_view>

namespace velorin::cli {

// Appends the name (its bytes) as the text output shows it.
void AppendNameText(std::string& out, std::string_view bytes);

// Whether a name is shown quoted.
bool NeedsQuoting(std::string_view bytes);

}  // namespace velorin::cli
