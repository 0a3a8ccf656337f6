#pragma once
// Passes over every entry of a large folder shared out among threads. Each index is
// worked on by exactly one thread, so a pass whose work on one entry touches only that
// entry (and reads what no thread writes) gives the same results as one thread.
#include <cstddef>
#include <functional>

namespace velorin {

// Below this many items a pass stays on the calling thread: starting threads would cost
// more than they save.
inline constexpr std::size_t kMinItemsForThreads = 8192;
// Entries a thread takes at a time in a pass over a listing: enough that the threads
// seldom meet on the counter, few enough that they finish together.
inline constexpr std::size_t kEntriesPerRun = 2048;

// Calls work(begin, end) for runs of [0, count) of `run` items each, on up to `threads`
// threads (0: as many as the machine has cores, at most 8; the calling thread among
// them). With fewer than kMinItemsForThreads items, or one thread, it is one call
// work(0, count) on the calling thread. Returns when every run is done; the first
// exception a run threw is thrown again here, and the runs not started by then are left
// undone.
void ForEachRun(std::size_t count, std::size_t run, unsigned threads,
                const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace velorin
