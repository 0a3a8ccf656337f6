/*
 * Turns the selected names into a row of boxes and marks, and an edited row back into a rename
 * command. ComputeChangeText cuts each name at its last dot, looks for the common pattern of the
 * stems, then builds the items and the escaped pattern text side by side. BuildChangeTextCommand
 * walks those same items, so the edited texts must keep the item order, marks included.
 */
#include "shelldll/core/change_text.h"

#include "engine/auto_text_command.h"
#include "shelldll/core/common_pattern.h"

namespace velorin {
namespace {

constexpr std::u16string_view kAnyExtension = u".*";

// A name's characters in a pattern: those that mean something there are escaped.
void AppendEscaped(std::u16string& pattern, std::u16string_view text) {
  for (const char16_t c : text) {
    if (c == u'#' || c == u'*' || c == u'?' || c == u'/' || c == u'\\') pattern.push_back(u'\\');
    pattern.push_back(c);
  }
}

}  // namespace

ChangeTextData ComputeChangeText(const RenameList& selection, std::chrono::milliseconds limit) {
  ChangeTextData data;
  bool someWithoutDot = false;
  bool extensionsEqual = true;
  std::u16string firstExtension;
  bool first = true;
  for (const auto& [key, folder] : selection.folders()) {
    for (const RenameFile& entry : folder->listing) {
      if (entry.excluded) continue;
      // The last dot decides: "a.tar.gz" gives "a.tar" and ".gz", and ".profile" gives an empty
      // name.
      const auto dot = entry.name.rfind(u'.');
      if (dot == std::u16string::npos) {
        data.names.emplace_back(entry.name);
        someWithoutDot = true;
        continue;
      }
      data.names.emplace_back(entry.name.substr(0, dot));
      const std::u16string_view extension = std::u16string_view(entry.name).substr(dot);
      if (first) {
        firstExtension = extension;
        first = false;
      } else if (extensionsEqual && extension != firstExtension) {
        extensionsEqual = false;
      }
    }
  }
  // A still set `first` means no name had a dot, so there is no extension to compare.
  if (!someWithoutDot && !first) data.extensionPart = extensionsEqual ? firstExtension : std::u16string(kAnyExtension);

  const CommonPattern common = FindCommonPattern(data.names, limit);
  data.timedOut = common.timedOut;
  // The row: a box for each run of characters, a mark for each wildcard, and an empty
  // box at either end where the pattern starts or ends with a wildcard.
  for (const CommonToken& token : common.tokens) {
    if (token.wildcard()) {
      if (data.items.empty()) data.items.push_back({});
      data.items.push_back({u"*", true});
      data.patternText += u'*';
      continue;
    }
    // Only a mark or the start opens a new box, so a run of characters gathers in one. "IMG_1.jpg"
    // and "IMG_22.jpg" give "IMG_", "*" and ".jpg", with the pattern "IMG_*.jpg".
    if (data.items.empty() || data.items.back().isWildcard) data.items.push_back({});
    data.items.back().text.push_back(static_cast<char16_t>(token.unit));
    AppendEscaped(data.patternText, std::u16string(1, static_cast<char16_t>(token.unit)));
  }
  // Besides giving room for a suffix, this makes the last item a box, which the common extension
  // below is appended to.
  if (data.items.empty() || data.items.back().isWildcard) data.items.push_back({});

  if (data.extensionPart == kAnyExtension) {
    data.items.push_back({std::u16string(kAnyExtension), true});
    data.patternText += kAnyExtension;
  } else if (!data.extensionPart.empty()) {
    data.items.back().text += data.extensionPart;
    AppendEscaped(data.patternText, data.extensionPart);
  }
  return data;
}

bool ChangeTextIsValid(std::u16string_view text) { return !CheckNewText(text, CaseRules::Classic()).has_value(); }

RenameCommand BuildChangeTextCommand(const ChangeTextData& data, const std::vector<std::u16string>& edited) {
  RenameCommand command;
  command.allowExtensionChanges = !data.extensionPart.empty() && data.extensionPart != kAnyExtension;
  for (std::size_t i = 0; i < data.items.size(); ++i) {
    const ChangeTextItem& item = data.items[i];
    // The ".*" mark is the last item and gets no part; it stays in the pattern only.
    if (item.isWildcard && item.text == kAnyExtension) break;
    if (item.isWildcard) {
      command.parts.push_back(NamePart::Wild());
      continue;
    }
    // A box without an edited text keeps its computed one.
    const std::u16string& newText = i < edited.size() ? edited[i] : item.text;
    if (!command.parts.empty() && command.parts.back().kind == NamePartKind::Literal) {
      command.parts.back().text += item.text;
      command.parts.back().newText += newText;
      continue;
    }
    NamePart part = NamePart::Literal(item.text);
    part.newText = newText;
    part.unchanged = false;
    command.parts.push_back(std::move(part));
  }
  // The pattern comes from the computed texts, not the edited ones, because it has to match the
  // names as they are now.
  command.pattern = data.patternText;
  return command;
}

}  // namespace velorin
