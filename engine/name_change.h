#pragma once
// Changing the pieces that SplitName cut from a name, and joining them into the new name.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/auto_text.h"
#include "engine/pattern_matcher.h"
#include "engine/rename_command.h"
#include "platform/case_rules.h"

namespace velorin {

// Texts the engine assembles (expanded new texts, find-and-replace results) stop here,
// the longest path the system handles.
inline constexpr size_t kMaxTextLength = 260;

// A Number part's change of its captured digits: cleared, or the value plus the offset
// (below zero becomes 0) written with the digit count its zeros mode asks for. Runs longer
// than 18 digits are changed in decimal text, so no length of digits overflows.
std::u16string ChangeNumber(std::u16string_view captured, const NamePart& part);

// Every non-overlapping occurrence of `find` (exact, case included) replaced, left to
// right; the replacement is never scanned again. The result stops at 260 characters.
// An empty `find` leaves the text as it is.
std::u16string FindAndReplace(std::u16string_view text, std::u16string_view find, std::u16string_view replace);

// One of the five case changes, per character under `rules`.
std::u16string ChangeCase(std::u16string_view text, CaseChange change, const CaseRules& rules);

// A Wild part's change: find and replace, then truncation, then the case change.
std::u16string ChangeWild(std::u16string_view captured, const NamePart& part, const CaseRules& rules);

// The changed text of one piece: a Literal keeps its capture or gives its new text
// expanded as auto text for `source`; Number and Wild change the capture as above.
// `captures` is the whole split, which "<n:K>" reads.
std::u16string ChangePart(const Capture& capture, AutoTextSource& source, std::span<const Capture> captures,
                          const AutoTextRules& rules, ExpansionFlags& flags);

// The changed pieces joined in capture order; empty for no captures.
std::u16string BuildNewName(std::span<const Capture> captures, AutoTextSource& source, const AutoTextRules& rules,
                            ExpansionFlags& flags);

// A name cut at its last dot unless extension changes are allowed: ".profile" has an
// empty base, a name without a dot no extension.
struct NameAndExtension {
  std::u16string_view base;
  std::u16string_view extension;  // the dot and what follows
};
NameAndExtension SplitExtension(std::u16string_view name, bool allowExtensionChanges);

// The whole new name of a matched file: its base split by `parts` (whether or not the
// split succeeds), the pieces changed and joined, the extension set apart put back.
std::u16string NewNameFor(std::u16string_view name, const NameParts& parts, bool allowExtensionChanges,
                          AutoTextSource& source, const AutoTextRules& rules, ExpansionFlags& flags);

}  // namespace velorin
