/*
 * Builds the parts of a name pattern, resets, clears, compares and copies their settings, and
 * writes parts back as pattern text. The kind of a part decides which fields count: newText and
 * unchanged for a Literal, clear, zeros, offset and width for a Number, truncate, width, find,
 * replace and caseChange for a Wild. The functions here each repeat that split, so a new setting
 * has to be added to all those it concerns.
 */
#include "engine/rename_command.h"

#include "platform/utf.h"

namespace velorin {

NamePart NamePart::Literal(std::u16string text) {
  NamePart part;
  part.kind = NamePartKind::Literal;
  // Copied before the move in the next statement; the other way round it would read a moved-from
  // string.
  part.newText = text;
  part.text = std::move(text);
  return part;
}

NamePart NamePart::Number() {
  NamePart part;
  part.kind = NamePartKind::Number;
  part.width = 4;
  return part;
}

NamePart NamePart::Wild(std::int32_t minChars, bool fixedLength) {
  NamePart part;
  part.kind = NamePartKind::Wild;
  part.minChars = minChars;
  part.fixedLength = fixedLength;
  part.width = 8;
  return part;
}

// Clamps a stored number to 0 to 3, so that -5 gives ChangeText and 9 gives Advanced.
RenameType RenameTypeFromSetting(std::int64_t value) {
  if (value < 0) return RenameType::ChangeText;
  if (value > 3) return RenameType::Advanced;
  return static_cast<RenameType>(value);
}

// Keeps what defines the part's place in the pattern: kind, text, minChars and fixedLength.
void ResetPart(NamePart& part) {
  part.newText = part.text;
  part.unchanged = true;
  part.truncate = false;
  // These widths repeat the ones set in Number() and Wild(); a reset part matches a new one only
  // while they agree.
  part.width = part.kind == NamePartKind::Number ? 4 : 8;
  part.find.clear();
  part.replace.clear();
  part.caseChange = CaseChange::None;
  part.clear = false;
  part.zeros = ZerosMode::Keep;
  part.offset = 0;
}

void ClearPart(NamePart& part) {
  switch (part.kind) {
    case NamePartKind::Literal:
      part.newText.clear();
      // An empty Literal has nothing to remove, so it counts as unchanged and IsCleared returns
      // false for it.
      part.unchanged = part.text.empty();
      break;
    case NamePartKind::Number: part.clear = true; break;
    case NamePartKind::Wild:
      part.truncate = true;
      part.width = 0;
      break;
  }
}

bool IsUnchanged(const NamePart& part) {
  switch (part.kind) {
    case NamePartKind::Literal: return part.unchanged;
    case NamePartKind::Number: return !part.clear && part.offset == 0 && part.zeros == ZerosMode::Keep;
    // Neither width without truncate nor replace without find counts as a change.
    case NamePartKind::Wild: return !part.truncate && part.find.empty() && part.caseChange == CaseChange::None;
  }
  return false;
}

bool IsCleared(const NamePart& part) {
  switch (part.kind) {
    case NamePartKind::Literal: return !part.unchanged && part.newText.empty();
    case NamePartKind::Number: return part.clear;
    case NamePartKind::Wild: return part.truncate && part.width == 0;
  }
  return false;
}

bool TakeSettings(NamePart& target, const NamePart& source, const CaseRules& rules) {
  if (target.kind != source.kind) return false;
  switch (source.kind) {
    case NamePartKind::Literal:
      if (!rules.Equal(target.text, source.text)) return false;
      target.unchanged = source.unchanged;
      // With an unchanged source the target keeps its own newText: Equal follows the case rules,
      // so the two texts may differ in case.
      if (!source.unchanged) target.newText = source.newText;
      return true;
    case NamePartKind::Number:
      target.width = source.width;
      target.clear = source.clear;
      target.zeros = source.zeros;
      target.offset = source.offset;
      return true;
    case NamePartKind::Wild:
      target.width = source.width;
      target.truncate = source.truncate;
      target.find = source.find;
      target.replace = source.replace;
      target.caseChange = source.caseChange;
      return true;
  }
  return false;
}

std::u16string PartPatternText(const NamePart& part) {
  switch (part.kind) {
    case NamePartKind::Literal: return part.text;
    case NamePartKind::Number: return u"#";
    case NamePartKind::Wild: {
      std::u16string text(part.minChars > 0 ? static_cast<size_t>(part.minChars) : 0, u'?');
      if (!part.fixedLength) text.push_back(u'*');
      return text;
    }
  }
  return {};
}

std::u16string PatternFromParts(const NameParts& parts) {
  std::u16string pattern;
  for (const NamePart& part : parts) {
    // PartPatternText returns a Literal's text without escapes, so it serves only the other kinds
    // here. A Number gives "#", while a Literal "#" must come out as "\#" to stay a plain
    // character.
    if (part.kind != NamePartKind::Literal) {
      pattern += PartPatternText(part);
      continue;
    }
    // Every pattern character of a Literal is escaped, not only "#": file names here
    // may hold "*", "?" and backslashes, and the pattern must match what the parts split.
    for (char16_t c : part.text) {
      if (c == u'#' || c == u'*' || c == u'?' || c == u'/' || c == u'\\') pattern.push_back(u'\\');
      pattern.push_back(c);
    }
  }
  return pattern;
}

// Prints every field whatever the kind, with enums as their numbers, so leftover values in fields
// the kind ignores show up too.
std::string DebugString(const NamePart& part) {
  std::string s = "{kind " + std::to_string(static_cast<int>(part.kind));
  s += " text '" + Utf16ToUtf8(part.text) + "' newText '" + Utf16ToUtf8(part.newText) + "'";
  s += " unchanged " + std::to_string(part.unchanged) + " width " + std::to_string(part.width);
  s += " minChars " + std::to_string(part.minChars) + " fixed " + std::to_string(part.fixedLength);
  s += " truncate " + std::to_string(part.truncate) + " find '" + Utf16ToUtf8(part.find) + "' replace '" +
       Utf16ToUtf8(part.replace) + "'";
  s += " case " + std::to_string(static_cast<int>(part.caseChange)) + " clear " + std::to_string(part.clear);
  s += " zeros " + std::to_string(static_cast<int>(part.zeros)) + " offset " + std::to_string(part.offset) + "}";
  return s;
}

}  // namespace velorin
