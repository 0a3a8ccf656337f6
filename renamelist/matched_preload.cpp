/*
 * Notes the matched entries' indexes on the caller's thread, then looks their names up on a second
 * one. The worker starts only once folders_ is complete and from then on just reads it.
 * Destruction sets stop_ and joins.
 */
#include "renamelist/matched_preload.h"

#include <algorithm>
#include <string_view>

#include "platform/directory.h"
#include "renamelist/rename_list.h"

namespace velorin {

MatchedEntryPreload::MatchedEntryPreload(const RenameList& list) {
  for (const auto& [key, folder] : list.folders()) {
    if (FolderHeldInMemory(folder->path)) continue;
    FolderEntries entries{folder.get(), {}};
    for (std::size_t i = 0; i < folder->listing.size(); ++i) {
      if (folder->listing[i].matched) entries.indexes.push_back(static_cast<std::uint32_t>(i));
    }
    if (!entries.indexes.empty()) folders_.push_back(std::move(entries));
  }
  // With nothing matched no thread starts, which is why the destructor asks joinable() first.
  if (!folders_.empty()) thread_ = std::thread(&MatchedEntryPreload::Run, this);
}

MatchedEntryPreload::~MatchedEntryPreload() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void MatchedEntryPreload::Run() {
  // In batches, so that a caller done early waits for one batch only (on a share each
  // lookup is a round trip).
  constexpr std::size_t kBatch = 4096;
  std::vector<std::u16string_view> names;
  for (const FolderEntries& entries : folders_) {
    // 10,000 indexes make batches from 0, 4096 and 8192, the last holding 1808. After a stop, the
    // remaining folders fall through without a lookup.
    for (std::size_t begin = 0; begin < entries.indexes.size() && !stop_; begin += kBatch) {
      const std::size_t end = std::min(entries.indexes.size(), begin + kBatch);
      names.clear();
      for (std::size_t i = begin; i < end; ++i) names.push_back(entries.folder->listing[entries.indexes[i]].name);
      PreloadEntries(entries.folder->path, names);
    }
  }
}

}  // namespace velorin
