/*
 * Finds a numbered text by binary search, which relies on the table being sorted by number.
 */
#include "platform/string_table.h"

#include <algorithm>

namespace velorin {

std::u16string_view LookUpText(const StringTable& table, std::int32_t number) {
  const StringTableEntry* end = table.entries + table.count;
  const StringTableEntry* found =
      std::lower_bound(table.entries, end, number,
                       [](const StringTableEntry& entry, std::int32_t wanted) { return entry.number < wanted; });
  // With entries 10 and 20, a search for 15 stops at 20, so the number must be compared again.
  if (found == end || found->number != number || found->text == nullptr) return {};
  return found->text;
}

}  // namespace velorin
