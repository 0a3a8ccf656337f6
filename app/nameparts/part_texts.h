#pragma once
// What the box of a name part says: its two lines, its tooltip, and what screen readers
// are told about it.
#include <QString>

#include "engine/rename_command.h"

namespace velorin {

// Tooltips stop at this many characters.
inline constexpr qsizetype kPartTooltipLength = 79;

// What the part matches: a Literal's match text, "#" for a number, "?" for each
// character a wild part needs, then "*" unless it has a fixed length.
QString PartFirstLine(const NamePart& part);
// What the part becomes, as the second line writes it: a Literal's new text; a number's
// offset and leading zeros ("+5, 0(4)", "-3, 0(X)"); a wild part's case, truncation and,
// when it finds and replaces, ", " before the find box ("UPPER, (8), ").
QString PartSecondLine(const NamePart& part);
// "Text: Changed", "Number: Offset added; Leading zeros removed", cut to 79 characters.
QString PartTooltip(const NamePart& part);
// "Part 2 of 3: Number".
QString PartAccessibleName(const NamePart& part, int index, int count);
// "Matches "abc". Becomes "xyz"."
QString PartAccessibleDescription(const NamePart& part);

}  // namespace velorin
