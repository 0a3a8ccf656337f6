/*
 * Builds the pattern and parts of a rename type's selector. The simple types write the pattern
 * text and three parts side by side, so a change to one needs the matching change to the other.
 * The Advanced functions set the pattern and extension flag first and then have RebuildParts
 * derive the parts from them.
 */
#include "engine/rename_types.h"

#include "engine/pattern_matcher.h"

namespace velorin {

namespace {

// Moves the parts into a reserved vector; a braced list would copy each one with its strings.
NameParts ThreeParts(NamePart first, NamePart middle, NamePart last) {
  NameParts parts;
  parts.reserve(3);
  parts.push_back(std::move(first));
  parts.push_back(std::move(middle));
  parts.push_back(std::move(last));
  return parts;
}

}  // namespace

// An empty Find gives a single "*", not "**"; "a#1" gives "*a\#1*", where the backslash keeps "#"
// from standing for a number.
std::u16string ChangeTextPattern(std::u16string_view find) {
  std::u16string pattern = u"*";
  for (char16_t c : find) {
    if (c == u'#' || c == u'*' || c == u'?' || c == u'/' || c == u'\\') pattern.push_back(u'\\');
    pattern.push_back(c);
  }
  if (!find.empty()) pattern.push_back(u'*');
  return pattern;
}

Selector ChangeTextSelector(std::u16string_view find, std::u16string_view replace) {
  NamePart literal = NamePart::Literal(std::u16string(find));
  literal.newText = replace;
  literal.unchanged = false;
  Selector selector;
  selector.pattern = ChangeTextPattern(find);
  selector.parts = ThreeParts(NamePart::Wild(), std::move(literal), NamePart::Wild());
  selector.allowExtensionChanges = true;
  return selector;
}

Selector ChangeNumberSelector(ZerosMode zeros, std::int32_t digits, std::int64_t offset) {
  NamePart number = NamePart::Number();
  number.zeros = zeros;
  number.width = digits;
  number.offset = offset;
  Selector selector;
  selector.pattern = u"*#*";
  selector.parts = ThreeParts(NamePart::Wild(), std::move(number), NamePart::Wild());
  return selector;
}

Selector AutoTextSelector(std::u16string_view autoText, AutoTextPosition position) {
  NamePart start = NamePart::Literal(u"");
  NamePart name = NamePart::Wild();
  NamePart end = NamePart::Literal(u"");
  // ReplaceName shares the start Literal with AddToStart: the text goes there, while the name and
  // the end Literal are cleared. The references must be used before the parts are moved out below.
  NamePart& changed = position == AutoTextPosition::AddToEnd ? end : start;
  NamePart& cleared = position == AutoTextPosition::AddToEnd ? start : end;
  changed.newText = autoText;
  changed.unchanged = false;
  ClearPart(cleared);
  if (position == AutoTextPosition::ReplaceName) ClearPart(name);
  Selector selector;
  selector.pattern = u"*";
  selector.parts = ThreeParts(std::move(start), std::move(name), std::move(end));
  return selector;
}

Selector ChangeNothingSelector() {
  Selector selector;
  selector.pattern = u"*";
  selector.allowExtensionChanges = true;
  selector.parts = {NamePart::Literal(u""), NamePart::Wild(), NamePart::Literal(u"")};
  return selector;
}

void EditAdvancedPattern(Selector& form, std::u16string_view pattern, const CaseRules& rules) {
  form.pattern = pattern;
  form.parts = RebuildParts(form.pattern, form.allowExtensionChanges, false, form.parts, rules);
}

void SetAdvancedExtensionChanges(Selector& form, bool allow, const CaseRules& rules) {
  form.allowExtensionChanges = allow;
  form.parts = RebuildParts(form.pattern, form.allowExtensionChanges, true, form.parts, rules);
}

void ResetAdvanced(Selector& form, const CaseRules& rules) {
  form.pattern = u"*";
  form.allowExtensionChanges = true;
  // Empty old parts leave RebuildParts no earlier changes to carry over.
  form.parts = RebuildParts(form.pattern, true, false, {}, rules);
}

}  // namespace velorin
