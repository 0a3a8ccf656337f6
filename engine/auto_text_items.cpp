/*
 * Cuts an auto text into command and plain items, joins them again, and classifies or parses one
 * item. Splitting keeps every character in order, including a "<" that is never closed. The kind
 * comes from the first letters alone, while ReadAutoTextItem runs the command parser, so an item
 * may have a command kind and still not read.
 */
#include "engine/auto_text_items.h"

#include "engine/engine_strings.h"

namespace velorin {

namespace {

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Only `text` is folded, so the prefix must already be lower case.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view lowerPrefix) {
  if (text.size() < lowerPrefix.size()) return false;
  for (size_t i = 0; i < lowerPrefix.size(); ++i) {
    if (AsciiLower(text[i]) != lowerPrefix[i]) return false;
  }
  return true;
}

}  // namespace

AutoTextItemKind AutoTextItem::kind() const {
  // The length test keeps text[1] valid below; "<>" gets through and ends as plain text.
  const bool command = text.size() >= 2 && text.front() == u'<' && text.back() == u'>';
  if (!command) return AutoTextItemKind::PlainText;
  if (text[1] >= u'0' && text[1] <= u'9') return AutoTextItemKind::AutoNumber;
  if (StartsWithNoCase(text, u"<mp3")) return AutoTextItemKind::Mp3Tag;
  switch (AsciiLower(text[1])) {
    case u'c':
    case u'd':
    case u'p': return AutoTextItemKind::FileTime;
    case u's': return AutoTextItemKind::FileSize;
    case u'f': return AutoTextItemKind::FolderName;
    case u'n': return AutoTextItemKind::NamePart;
    default: return AutoTextItemKind::PlainText;
  }
}

std::vector<AutoTextItem> SplitAutoText(std::u16string_view text) {
  std::vector<AutoTextItem> items;
  size_t plainStart = 0;
  size_t open = std::u16string_view::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'<') {
      open = i;
    } else if (text[i] == u'>' && open != std::u16string_view::npos) {
      // For "ab<c<n>d" `open` moves from 2 to 4, giving "ab<c", "<n>" and "d".
      if (open > plainStart) items.push_back({std::u16string(text.substr(plainStart, open - plainStart))});
      items.push_back({std::u16string(text.substr(open, i + 1 - open))});
      plainStart = i + 1;
      open = std::u16string_view::npos;
    }
  }
  if (plainStart < text.size()) items.push_back({std::u16string(text.substr(plainStart))});
  return items;
}

std::u16string JoinAutoText(const std::vector<AutoTextItem>& items) {
  std::u16string text;
  for (const AutoTextItem& item : items) text += item.text;
  return text;
}

std::u16string_view AutoTextItemKindName(AutoTextItemKind kind) {
  // The strings must be consecutive and in enum order.
  return EngineString(engine_string::kFirstItemKindName + static_cast<int>(kind));
}

std::optional<AutoTextCommand> ReadAutoTextItem(std::u16string_view itemText) {
  if (itemText.empty() || itemText.front() != u'<') return std::nullopt;
  std::u16string closed(itemText);
  if (closed.back() != u'>') closed += u'>';
  ParsedCommand parsed = ParseAutoTextCommand(closed, 1, CaseRules::Classic());
  // The command must fill the whole item: "<1>a" becomes "<1>a>", parsing ends at 3 of 5, and
  // nothing is returned.
  if (!parsed.command || parsed.end != closed.size()) return std::nullopt;
  return std::move(parsed.command);
}

}  // namespace velorin
