/*
 * Looks up numbered texts by binary search and lets one process-wide translation table, held in an
 * atomic pointer, take the place of the English text a caller passes in.
 */
#include "platform/string_table.h"

#include <algorithm>
#include <atomic>

namespace velorin {
namespace {

std::atomic<const StringTable*> layerTranslation{nullptr};

}  // namespace

std::u16string_view LookUpText(const StringTable& table, std::int32_t number) {
  const StringTableEntry* end = table.entries + table.count;
  const StringTableEntry* found =
      std::lower_bound(table.entries, end, number,
                       [](const StringTableEntry& entry, std::int32_t wanted) { return entry.number < wanted; });
  // The search gives the first entry not below `number`: with entries 1 and 3, asking for 2 lands
  // on 3, which this check turns down.
  if (found == end || found->number != number || found->text == nullptr) return {};
  return found->text;
}

// Release pairs with the acquire in LayerText, so a thread that sees the pointer also sees the
// table behind it.
void SetLayerTranslation(const StringTable* table) { layerTranslation.store(table, std::memory_order_release); }

std::u16string_view LayerText(std::int32_t number, std::u16string_view english) {
  const StringTable* table = layerTranslation.load(std::memory_order_acquire);
  if (table == nullptr || english.empty()) return english;
  const std::u16string_view translated = LookUpText(*table, number);
  return translated.empty() ? english : translated;
}

}  // namespace velorin
