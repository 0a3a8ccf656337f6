/*
 * Works out what one rename command would do to the selected entries, without touching a file.
 * PreviewSelection copies the selection into its own list, numbers the copy if the command asks
 * for it, lets the list match and name the entries, then tallies their statuses into a verdict.
 * When the verdict is a problem, SelectionProblemText turns the tallies into the message, and
 * CommandArguments gives the words that open the program on the same command.
 */
#include "shelldll/core/selection_run.h"

#include <algorithm>

#include "engine/auto_text_command.h"
#include "engine/command_text.h"
#include "shelldll/core/library_texts.h"

namespace velorin {

bool CommandNumbersFiles(const RenameCommand& command) {
  for (const NamePart& part : command.parts) {
    if (part.kind == NamePartKind::Literal && UsesAutoNumber(part.newText)) return true;
  }
  return false;
}

// Folder A with b and d and folder B with a and c give a, b, c, d the list positions 0 to 3, while
// the folder positions are 0 and 1 in both folders. The collected pointers go into the listings,
// so no entry may be added or removed before the last loop ends.
void NumberSelectionByName(RenameList& list, const CaseRules& rules) {
  struct Selected {
    std::u16string key;
    RenameFile* entry;
  };
  std::vector<Selected> selected;
  for (const auto& [folderKey, folder] : list.folders()) {
    folder->numberCounter = 0;
    for (RenameFile& entry : folder->listing) {
      entry.listIndex = entry.folderIndex = 0;
      if (!entry.excluded) selected.push_back({rules.Upper(entry.name), &entry});
    }
  }
  // Folders are walked in key order, so a stable sort puts equal names in folder order.
  std::stable_sort(selected.begin(), selected.end(),
                   [](const Selected& a, const Selected& b) { return a.key < b.key; });
  std::int32_t position = 0;
  for (const Selected& s : selected) {
    s.entry->listIndex = position++;
    s.entry->folderIndex = s.entry->folder->numberCounter++;
  }
}

SelectionPreview PreviewSelection(const RenameCommand& command, const RenameList& selection, const TagReader& tags) {
  RenameListRules rules = RenameListRules::Classic();
  rules.autoText.tagReader = tags;
  SelectionPreview preview;
  preview.list = std::make_unique<RenameList>(rules);
  RenameList& list = *preview.list;
  list.CopyListingsFrom(selection);
  // Positions have to be set before UpdatePreview makes the new names that contain them.
  if (CommandNumbersFiles(command)) NumberSelectionByName(list, rules.caseRules);
  list.SetSelector(command);
  list.RematchAll();
  list.UpdatePreview();

  for (const auto& [key, folder] : list.folders()) {
    for (const RenameFile& entry : folder->listing) {
      if (entry.excluded || !entry.matched) continue;
      const auto status = static_cast<std::size_t>(entry.status);
      // Statuses below DuplicateName are not counted as problems, and the upper bound keeps the
      // index inside the array of ten.
      if (status >= static_cast<std::size_t>(RenameStatus::DuplicateName) && status < preview.problemCounts.size()) {
        ++preview.problemCounts[status];
      }
    }
  }
  const bool problems = std::any_of(preview.problemCounts.begin(), preview.problemCounts.end(),
                                    [](std::int32_t count) { return count > 0; });
  // The overall status is asked too, so a list that is not Ready blocks the rename even with every
  // count at 0.
  if (problems || list.overallStatus() != RenameStatus::Ready) {
    preview.verdict = SelectionVerdict::Problems;
  } else {
    preview.verdict = list.hasChanges() ? SelectionVerdict::Rename : SelectionVerdict::NothingChanges;
  }
  return preview;
}

std::u16string SelectionProblemText(const SelectionPreview& preview, const LanguageModule& texts) {
  struct Kind {
    RenameStatus status;
    std::int32_t one;
    std::int32_t many;
  };
  // The lines of the message follow the order of this table; a kind with count 0 gets no line.
  static constexpr Kind kKinds[] = {
      {RenameStatus::DuplicateName, text::kDuplicateNameOne, text::kDuplicateNameMany},
      {RenameStatus::NameExists, text::kNameExistsOne, text::kNameExistsMany},
      {RenameStatus::EmptyName, text::kEmptyNameOne, text::kEmptyNameMany},
      {RenameStatus::MissingTag, text::kMissingTagOne, text::kMissingTagMany},
      {RenameStatus::MissingPhotoTime, text::kMissingPhotoTimeOne, text::kMissingPhotoTimeMany},
      {RenameStatus::NameTooLong, text::kNameTooLongOne, text::kNameTooLongMany},
  };
  std::u16string result = texts.Text(text::kUnableToRename);
  for (const Kind& kind : kKinds) {
    const std::int32_t count = preview.problemCounts[static_cast<std::size_t>(kind.status)];
    if (count <= 0) continue;
    result += u"\r\n";
    for (const char c : std::to_string(count)) result.push_back(static_cast<char16_t>(c));
    result += u' ';
    result += texts.Text(count == 1 ? kind.one : kind.many);
  }
  // A command that cannot be applied is one problem of the command, not a count of files.
  if (preview.problemCounts[static_cast<std::size_t>(RenameStatus::InvalidCommand)] > 0) {
    result += u"\r\n";
    result += texts.Text(text::kInvalidCharacters);
  }
  return result;
}

std::vector<std::u16string> CommandArguments(const RenameCommand& command) {
  if (!command.name.empty()) return {u"-s", command.name};
  return {u"-e", WriteCommandText(command)};
}

}  // namespace velorin
