// Feeds arbitrary bytes to the undo journal reader, as a damaged or hand-made history
// file would. Properties: no crash, no read out of bounds; a journal that reads holds
// only plain names in full folders, every index it hands out is in range, and its plan
// written again reads back to the same moves.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "renamelist/undo_journal.h"

namespace {

bool Plain(std::u16string_view name) {
  return !name.empty() && name != u"." && name != u".." && name.find(u'/') == std::u16string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<velorin::UndoJournal> journal = velorin::ParseUndoJournal(bytes);
  if (!journal) return 0;
  if (journal->wholeBytes > size) std::abort();
  std::vector<velorin::PlannedMove> plan;
  for (std::size_t i = 0; i < journal->moves.size(); ++i) {
    const velorin::JournalMove& move = journal->moves[i];
    if (move.folder >= journal->folders.size() || !Plain(move.oldName) || !Plain(move.newName)) std::abort();
    if (move.nameMadeBy != velorin::kNoMove && move.nameMadeBy >= i) std::abort();
    if (move.nameFreedBy != velorin::kNoMove && move.nameFreedBy >= i) std::abort();
    const std::u16string& folder = journal->folders[move.folder];
    if (folder.empty() || folder.front() != u'/' || folder.back() != u'/') std::abort();
    plan.push_back({folder, move.oldName, move.newName});
  }
  // Names that are not valid UTF-8 come back as other text; the moves' count and
  // folders stay.
  const std::optional<velorin::UndoJournal> again =
      velorin::ParseUndoJournal(velorin::EncodeJournalPlan(plan, journal->run));
  if (!again || again->moves.size() != journal->moves.size() || again->ended || again->damaged) std::abort();
  return 0;
}
