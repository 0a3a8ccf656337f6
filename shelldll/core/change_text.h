#pragma once
// "Text Change" from the file manager: what the selected names have in common, as a row
// of boxes (the common texts, editable, and marks where the names differ), and the
// unnamed rename command that the edited row stands for.
#include <chrono>
#include <string>
#include <vector>

#include "engine/rename_command.h"
#include "renamelist/rename_list.h"

namespace velorin {

struct ChangeTextItem {
  std::u16string text;      // an editable box's text as computed, or the mark "*" or ".*"
  bool isWildcard = false;  // a fixed mark where the names differ

  friend bool operator==(const ChangeTextItem&, const ChangeTextItem&) = default;
};

struct ChangeTextData {
  std::vector<std::u16string> names;  // the selected names without their extensions
  // The common extension with its dot; ".*" when every name has one but they differ;
  // empty when some name has none.
  std::u16string extensionPart;
  std::u16string patternText;  // the common pattern with the extension part
  std::vector<ChangeTextItem> items;
  bool timedOut = false;  // the search gave up; the row is what it had found by then
};

// The names of the selected entries (folders in key order, then their listings), the
// common pattern and the row of boxes. A row always starts and ends with an editable box
// before the extension, so that a prefix and a suffix can be typed.
ChangeTextData ComputeChangeText(const RenameList& selection,
                                 std::chrono::milliseconds limit = std::chrono::seconds(10));

// Whether a box's text can go into names: no character names cannot hold, and every "<"
// starts a valid auto-text item.
bool ChangeTextIsValid(std::u16string_view text);

// The command of the edited row: a Wild part for each "*" mark, a changed Literal part for
// each box (adjacent ones joined), the extension allowed to change when it is common.
// `edited` holds one text per item (the marks' texts are ignored).
RenameCommand BuildChangeTextCommand(const ChangeTextData& data, const std::vector<std::u16string>& edited);

}  // namespace velorin
