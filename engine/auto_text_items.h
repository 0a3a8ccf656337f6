#pragma once
// An auto text cut into the items the Auto Text wizard edits: one command each, or a run
// of plain text. Joining the items' texts gives back the auto text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/auto_text_command.h"

namespace velorin {

enum class AutoTextItemKind { AutoNumber = 0, FileTime, FileSize, FolderName, Mp3Tag, NamePart, PlainText };

struct AutoTextItem {
  std::u16string text;

  // Follows from the text: a command ("<" ... ">") by its first letters, else plain text.
  AutoTextItemKind kind() const;

  friend bool operator==(const AutoTextItem&, const AutoTextItem&) = default;
};

// A ">" after a "<" closes a command item; a later "<" replaces an earlier one that has
// not been closed, so the text before it stays plain.
std::vector<AutoTextItem> SplitAutoText(std::u16string_view text);
std::u16string JoinAutoText(const std::vector<AutoTextItem>& items);

// The command of a command item ("<" ... ">") as renaming reads it; nothing when it
// does not read. The last item of a text may still lack its ">" while it is typed.
std::optional<AutoTextCommand> ReadAutoTextItem(std::u16string_view itemText);

// The name the wizard shows for a kind ("Auto Number", ... "Plain Text").
std::u16string_view AutoTextItemKindName(AutoTextItemKind kind);

}  // namespace velorin
