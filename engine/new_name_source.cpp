/*
 * Applies a list of name parts to whole names and answers questions about the parts beforehand.
 * The checks look at the parts alone, while NewNameOf hands the work to NewNameFor and lets it
 * fill the flags of the result.
 */
#include "engine/new_name_source.h"

#include "engine/name_change.h"

namespace velorin {

std::optional<AutoTextError> PartsNameSource::CheckCommand(const CaseRules& rules) const {
  for (const NamePart& part : parts_) {
    std::optional<AutoTextError> error;
    if (part.kind == NamePartKind::Literal) error = CheckNewText(part.newText, rules);
    if (part.kind == NamePartKind::Wild && !part.find.empty()) error = CheckReplaceText(part.replace);
    if (error) return error;
  }
  return std::nullopt;
}

FileContentUse PartsNameSource::ContentRead(const CaseRules& rules) const {
  FileContentUse use;
  for (const NamePart& part : parts_) {
    // An unchanged Literal is skipped because ChangePart returns its capture without expanding
    // newText.
    if (part.kind == NamePartKind::Literal && !part.unchanged) use |= ContentReadBy(part.newText, rules);
  }
  return use;
}

NewName PartsNameSource::NewNameOf(std::u16string_view name, AutoTextSource& file, const AutoTextRules& rules) {
  NewName result;
  result.name = NewNameFor(name, parts_, matcher_.allowExtensionChanges, file, rules, result.flags);
  return result;
}

}  // namespace velorin
