#pragma once
// The list view's row order: listed entries sorted by one column, which is also the
// order auto numbering follows.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/case_rules.h"
#include "renamelist/rename_file.h"

namespace velorin {

enum class SortColumn { OldName = 0, NewName = 1, Folder = 2, FileSize = 3, Modified = 4, ReadOnly = 5 };

// Sorting by size, time or read-only examines the rows first (ExamineRows): a row whose
// entry is found gone is dropped.
void SortDisplayOrder(std::vector<RenameFile*>& rows, SortColumn column, bool ascending, const CaseRules& rules);

// "old", "new", "folder", "size", "modified", "readonly".
std::optional<SortColumn> SortColumnFromName(std::string_view name);

}  // namespace velorin
