#pragma once
// The list view's row order: listed entries sorted by one column, which is also the
// order auto numbering follows.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/case_rules.h"
#include "renamelist/rename_file.h"

namespace velorin {

enum class SortColumn { OldName = 0, NewName = 1, Folder = 2, FileSize = 3, Modified = 4, ReadOnly = 5, Taken = 6 };

// Taken orders by the photo time the entries have read (KnownPhotoTime); one not read
// yet counts as a file without a date, so read them first (ReadSortKeys). Files without
// a date (a folder, a photo without the field, one whose date is all zeros) come after
// those with one in both directions, by name then folder; descending reverses only the
// dated files. Equal times go by name then folder, ascending.
// Sorting by size, time or read-only examines the rows first (ExamineRows): a row whose
// entry is found gone is dropped.
void SortDisplayOrder(std::vector<RenameFile*>& rows, SortColumn column, bool ascending, const CaseRules& rules);

// Reads what sorting by `column` needs from inside the files (the photo times for
// Taken) for the rows that have not read it, several files at a time. Nothing for the
// other columns.
void ReadSortKeys(std::span<RenameFile* const> rows, SortColumn column);

// "old", "new", "folder", "size", "modified", "readonly", "taken".
std::optional<SortColumn> SortColumnFromName(std::string_view name);

}  // namespace velorin
