#pragma once
// Running one rename command on the entries a file manager selected, up to the decision:
// a working copy of the selection, numbered by name when the command numbers, with its
// new names and statuses. Nothing here shows a window or moves a file.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/mp3_tags.h"
#include "engine/rename_command.h"
#include "platform/language_module.h"
#include "renamelist/rename_list.h"

namespace velorin {

enum class SelectionVerdict {
  Rename,          // every matched entry can take its new name, and some name changes
  NothingChanges,  // no selected name would change
  Problems,        // some entry cannot take its new name (see the counts)
};

struct SelectionPreview {
  // The working copy with the new names; the caller's selection is never changed.
  std::unique_ptr<RenameList> list;
  SelectionVerdict verdict = SelectionVerdict::NothingChanges;
  // Matched entries by problem status, indexed by the status's number (DuplicateName 3
  // to NameTooLong 9; the other places stay 0).
  std::array<std::int32_t, 10> problemCounts{};
};

// Whether the command's new texts number the files (an auto-number item, "<" and a digit).
bool CommandNumbersFiles(const RenameCommand& command);

// Gives every selected entry of every folder its position among all selected entries by
// name (upper-cased by `rules`, then compared by code units; equal names by folder key),
// and its position within its folder. Unselected entries get 0.
void NumberSelectionByName(RenameList& list, const CaseRules& rules);

// The whole computation of a run on `selection` with the classic case and date rules:
// copy, numbering when needed, matching, new names, validation (a command whose texts
// name characters that file names cannot hold is a problem of every matched entry).
SelectionPreview PreviewSelection(const RenameCommand& command, const RenameList& selection, const TagReader& tags);

// The text that tells why nothing was renamed: text 102, then one line per kind of
// problem with its count ("2 files are being renamed to the same name.").
std::u16string SelectionProblemText(const SelectionPreview& preview, const LanguageModule& texts);

// The words that open the program on the same command after a failed run: "-s" and the
// name of a stored command, else "-e" and its command text. Kept as words, so any name
// or text reaches the program intact.
std::vector<std::u16string> CommandArguments(const RenameCommand& command);

}  // namespace velorin
