#pragma once
// Looks the matched entries of a list up (PreloadEntries) on a thread of its own while
// the caller goes on towards renaming them: computing the new names, writing the
// preview, opening the history. The renames then find their entries cached, where on a
// disk each would read its inode while it holds the folder (docs/architecture.md,
// Moving files). Folders held in memory are passed over.
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace velorin {

class RenameFolder;
class RenameList;

class MatchedEntryPreload {
 public:
  // Which entries are matched is taken now. Until this is destroyed the listings must
  // not be read again or reordered and no entry renamed: the thread reads the names.
  explicit MatchedEntryPreload(const RenameList& list);
  // Stops after the batch in progress and waits for the thread.
  ~MatchedEntryPreload();
  MatchedEntryPreload(const MatchedEntryPreload&) = delete;
  MatchedEntryPreload& operator=(const MatchedEntryPreload&) = delete;

 private:
  struct FolderEntries {
    const RenameFolder* folder;
    std::vector<std::uint32_t> indexes;  // into its listing
  };
  void Run();

  std::vector<FolderEntries> folders_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace velorin
