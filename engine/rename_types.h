#pragma once
// The selectors the simple rename types build from their form values, and the Advanced
// type's edits. The simple types are fixed three-part selectors, so matching, splitting
// and changing are those of every other command and the result can be stored and replayed.
#include <cstdint>
#include <string_view>

#include "engine/rename_command.h"
#include "platform/case_rules.h"

namespace velorin {

// The Auto Text type's "Position" choice, in the order of its values.
enum class AutoTextPosition : std::int32_t { AddToStart = 0, ReplaceName = 1, AddToEnd = 2 };

// "*" Find "*" around a Literal that replaces the first occurrence of Find (anywhere in
// the name, extension included) by Replace; Replace is auto text.
Selector ChangeTextSelector(std::u16string_view find, std::u16string_view replace);

// "*#*": the first run of digits of the base name changed by `zeros`, `digits` (the pad
// width) and `offset`.
Selector ChangeNumberSelector(ZerosMode zeros, std::int32_t digits, std::int64_t offset);

// "*": the auto text added before or after the base name, or replacing it.
Selector AutoTextSelector(std::u16string_view autoText, AutoTextPosition position);

// "*" with extension changes allowed, split into an empty Literal, the whole name and
// another empty Literal, none of them changed: every new name is the old one. The
// command of a front end that was given no other.
Selector ChangeNothingSelector();

// The pattern Change Text uses for a Find text: its pattern characters escaped.
std::u16string ChangeTextPattern(std::u16string_view find);

// Advanced: the form holds the pattern text, the extension box and the parts.
// Editing the pattern keeps the parts' changes while the whole shape fits.
void EditAdvancedPattern(Selector& form, std::u16string_view pattern, const CaseRules& rules);
// Toggling the extension box rebuilds with force: leading changes that fit are kept.
void SetAdvancedExtensionChanges(Selector& form, bool allow, const CaseRules& rules);
// Pattern "*", extension changes allowed, parts rebuilt from "*".
void ResetAdvanced(Selector& form, const CaseRules& rules);

}  // namespace velorin
