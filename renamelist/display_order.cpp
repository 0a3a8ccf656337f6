/*
 * Orders the rows of a list by one column and, before that, loads what the photo-time column
 * needs. Sorting by Taken looks only at times already known, so ReadSortKeys has to run first, or
 * unread rows sort as undated. The sort moves pointers in the caller's vector and leaves names and
 * folders as they are.
 */
#include "renamelist/display_order.h"

#include <algorithm>
#include <vector>

#include "renamelist/content_reading.h"
#include "renamelist/rename_folder.h"
#include "renamelist/rename_list.h"

namespace velorin {
namespace {

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

template <class T>
int Compare3(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// The time a row sorts by under Taken; 0 for none: a date of zeros shows no date either.
FileTicks TakenKey(const RenameFile& entry) {
  // Two cases end as 0 here: a time not known yet, and a known answer that holds no time.
  const auto known = entry.KnownPhotoTime();
  return known && *known ? **known : 0;
}

}  // namespace

void SortDisplayOrder(std::vector<RenameFile*>& rows, SortColumn column, bool ascending, const CaseRules& rules) {
  // The attributes of every row at once, not one statx per comparison's first look.
  if (column == SortColumn::FileSize || column == SortColumn::Modified || column == SortColumn::ReadOnly) {
    ExamineRows(rows);
  }
  const int direction = ascending ? 1 : -1;
  const auto byName = [&](const RenameFile* a, const RenameFile* b) { return rules.Compare(a->name, b->name); };
  const auto byFolder = [&](const RenameFile* a, const RenameFile* b) {
    return rules.Compare(a->folder->path, b->folder->path);
  };
  const auto nameThenFolder = [&](const RenameFile* a, const RenameFile* b) {
    const int c = byName(a, b);
    return c != 0 ? c : byFolder(a, b);
  };
  const auto compare = [&](const RenameFile* a, const RenameFile* b) -> int {
    switch (column) {
      // In the name and folder columns the direction also turns the tie-breaks round; in the
      // columns below, ties stay in ascending name order. Two 5-byte files "a" and "b" keep that
      // order under descending size.
      case SortColumn::OldName: return direction * nameThenFolder(a, b);
      case SortColumn::NewName: {
        const int c = Sign(rules.Compare(a->newName, b->newName));
        return direction * (c != 0 ? c : nameThenFolder(a, b));
      }
      case SortColumn::Folder: {
        const int c = byFolder(a, b);
        return direction * (c != 0 ? c : byName(a, b));
      }
      case SortColumn::FileSize: {
        const int c = Compare3(a->size(), b->size());
        return c != 0 ? direction * c : nameThenFolder(a, b);
      }
      case SortColumn::Modified: {
        const int c = Compare3(a->modified(), b->modified());
        return c != 0 ? direction * c : nameThenFolder(a, b);
      }
      case SortColumn::ReadOnly: {
        // Negated because false sorts before true: a read-only row gives 0 against 1, so -1 when
        // ascending.
        const int c = Compare3(!a->readOnly(), !b->readOnly());  // read-only first
        return c != 0 ? direction * c : nameThenFolder(a, b);
      }
      case SortColumn::Taken: {
        const FileTicks ta = TakenKey(*a);
        const FileTicks tb = TakenKey(*b);
        // The direction is left out on purpose: with ta 0 and tb 500 the result is 1 both
        // ascending and descending.
        if ((ta == 0) != (tb == 0)) return ta == 0 ? 1 : -1;  // undated last either way
        const int c = Compare3(ta, tb);
        return c != 0 ? direction * c : nameThenFolder(a, b);
      }
    }
    return 0;
  };
  // Strictly less, as the standard algorithms require: rows that compare equal must give false
  // both ways round.
  const auto before = [&](const RenameFile* a, const RenameFile* b) { return compare(a, b) < 0; };
  // Rows often come in order already (one folder by name): one look spares the sort.
  if (std::is_sorted(rows.begin(), rows.end(), before)) return;
  // Stable, so rows equal in name and folder too keep their earlier order.
  std::stable_sort(rows.begin(), rows.end(), before);
}

void ReadSortKeys(std::span<RenameFile* const> rows, SortColumn column) {
  if (column != SortColumn::Taken) return;
  const FileContentUse use{.photoTime = true};
  std::vector<RenameFile*> unread;
  for (RenameFile* entry : rows) {
    if (!entry->HasRead(use)) unread.push_back(entry);
  }
  // With 63 unread rows the loop below does all the reading.
  if (unread.size() >= kMinEntriesForThreads) ReadFileContents(unread, use, TagReader{});
  // What the threads left (a few entries, or one that failed there) is read here.
  for (RenameFile* entry : unread) entry->PhotoTime();
}

// The match is exact and case-sensitive; "Old" or an empty name gives no column.
std::optional<SortColumn> SortColumnFromName(std::string_view name) {
  if (name == "old") return SortColumn::OldName;
  if (name == "new") return SortColumn::NewName;
  if (name == "folder") return SortColumn::Folder;
  if (name == "size") return SortColumn::FileSize;
  if (name == "modified") return SortColumn::Modified;
  if (name == "readonly") return SortColumn::ReadOnly;
  if (name == "taken") return SortColumn::Taken;
  return std::nullopt;
}

}  // namespace velorin
