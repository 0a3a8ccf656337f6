#include "renamelist/content_reading.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "renamelist/rename_file.h"

namespace velorin {
namespace {

// Entries are handed out in small runs: few enough that the threads finish together,
// large enough that they rarely meet on the counter.
constexpr std::size_t kEntriesPerTake = 8;
constexpr unsigned kMaxThreads = 8;

void ReadOne(RenameFile& entry, FileContentUse use, const TagReader& reader) {
  if (use.tags) entry.Tags(reader);
  if (use.photoTime) entry.PhotoTime();
}

}  // namespace

void ReadFileContents(std::span<RenameFile* const> entries, FileContentUse use, const TagReader& reader,
                      unsigned threads) {
  if (!use.any() || entries.empty()) return;
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
  threads =
      static_cast<unsigned>(std::min<std::size_t>(threads, (entries.size() + kEntriesPerTake - 1) / kEntriesPerTake));
  std::atomic<std::size_t> next{0};
  const auto work = [&]() noexcept {
    try {
      for (;;) {
        const std::size_t begin = next.fetch_add(kEntriesPerTake, std::memory_order_relaxed);
        if (begin >= entries.size()) return;
        const std::size_t end = std::min(entries.size(), begin + kEntriesPerTake);
        for (std::size_t i = begin; i < end; ++i) ReadOne(*entries[i], use, reader);
      }
    } catch (...) {
      // The entries this thread did not finish are read again, one by one, by the
      // caller, whose own read reports the failure.
    }
  };
  std::vector<std::jthread> helpers;
  try {
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
  } catch (...) {
    // No more threads to be had: fewer do the work.
  }
  work();
}

}  // namespace velorin
