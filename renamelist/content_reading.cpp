#include "renamelist/content_reading.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "renamelist/progress.h"
#include "renamelist/rename_file.h"

namespace velorin {
namespace {

// Entries are handed out in small runs: few enough that the threads finish together,
// large enough that they rarely meet on the counter.
constexpr std::size_t kEntriesPerTake = 8;
constexpr unsigned kMaxThreads = 8;
// How often a watched read asks its monitor: often enough that a keystroke is taken at
// once, while the monitor itself decides how often it lets its window live.
constexpr std::chrono::milliseconds kAskEvery{10};

void ReadOne(RenameFile& entry, FileContentUse use, const TagReader& reader) {
  if (use.tags) entry.Tags(reader);
  if (use.photoTime) entry.PhotoTime();
}

unsigned ThreadsFor(unsigned threads, std::size_t entries) {
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
  return static_cast<unsigned>(std::min<std::size_t>(threads, (entries + kEntriesPerTake - 1) / kEntriesPerTake));
}

}  // namespace

void ReadFileContents(std::span<RenameFile* const> entries, FileContentUse use, const TagReader& reader,
                      unsigned threads) {
  if (!use.any() || entries.empty()) return;
  threads = ThreadsFor(threads, entries.size());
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

bool ReadFileContents(std::span<RenameFile* const> entries, FileContentUse use, const TagReader& reader,
                      ProgressMonitor& monitor, unsigned threads) {
  if (!use.any() || entries.empty()) return true;
  threads = ThreadsFor(threads, entries.size());
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable finished;
  unsigned running = 0;
  const auto work = [&]() noexcept {
    try {
      for (;;) {
        const std::size_t begin = next.fetch_add(kEntriesPerTake, std::memory_order_relaxed);
        if (begin >= entries.size()) break;
        const std::size_t end = std::min(entries.size(), begin + kEntriesPerTake);
        for (std::size_t i = begin; i < end && !stop.load(std::memory_order_relaxed); ++i) {
          ReadOne(*entries[i], use, reader);
          done.fetch_add(1, std::memory_order_relaxed);
        }
        if (stop.load(std::memory_order_relaxed)) break;
      }
    } catch (...) {
      // Left for the caller's own read, as above.
    }
    const std::lock_guard lock(mutex);
    --running;
    finished.notify_one();
  };
  std::vector<std::jthread> readers;
  try {
    for (unsigned t = 0; t < threads; ++t) {
      {
        const std::lock_guard lock(mutex);
        ++running;
      }
      try {
        readers.emplace_back(work);
      } catch (...) {
        const std::lock_guard lock(mutex);
        --running;
        throw;
      }
    }
  } catch (...) {
    // Fewer threads do the work; with none, this thread reads, asking between entries.
  }
  if (readers.empty()) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      monitor.SetProgress(i, entries.size());
      if (monitor.Cancelled()) return false;
      try {
        ReadOne(*entries[i], use, reader);
      } catch (...) {
        // Left for the caller's own read, as above.
      }
    }
    return true;
  }
  monitor.SetProgress(0, entries.size());
  std::unique_lock lock(mutex);
  while (running > 0) {
    finished.wait_for(lock, kAskEvery);
    if (running == 0) break;
    lock.unlock();
    monitor.SetProgress(done.load(std::memory_order_relaxed), entries.size());
    const bool cancelled = monitor.Cancelled();
    lock.lock();
    if (cancelled) {
      stop.store(true, std::memory_order_relaxed);
      break;
    }
  }
  lock.unlock();
  readers.clear();  // waits for the reads under way
  return !stop.load(std::memory_order_relaxed);
}

}  // namespace velorin
