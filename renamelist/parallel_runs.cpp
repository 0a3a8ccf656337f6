/*
 * Threads claim runs of a range from a shared atomic counter, so a slow run holds up only the
 * thread that took it.
 */
#include "renamelist/parallel_runs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace velorin {
namespace {

constexpr unsigned kMaxThreads = 8;

}  // namespace

void ForEachRun(std::size_t count, std::size_t run, unsigned threads,
                const std::function<void(std::size_t, std::size_t)>& work) {
  if (count == 0) return;
  run = std::max<std::size_t>(run, 1);
  // Rounds up: 10000 items in runs of 2048 make 5 runs, the last of 1808, so at most 5 threads
  // work.
  const std::size_t runs = (count + run - 1) / run;
  // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
  if (count < kMinItemsForThreads) threads = 1;
  threads = static_cast<unsigned>(std::min<std::size_t>(threads, runs));
  if (threads <= 1) {
    work(0, count);
    return;
  }
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr failure;
  std::mutex failureMutex;
  const auto take = [&]() noexcept {
    while (!failed.load(std::memory_order_relaxed)) {
      // Relaxed order is enough: fetch_add gives each begin to one thread, and the join publishes
      // what the work wrote.
      const std::size_t begin = next.fetch_add(run, std::memory_order_relaxed);
      if (begin >= count) return;
      try {
        work(begin, std::min(count, begin + run));
      } catch (...) {
        const std::lock_guard lock(failureMutex);
        if (!failure) failure = std::current_exception();
        failed.store(true, std::memory_order_relaxed);
      }
    }
  };
  {
    // This inner scope joins the helpers before failure is read, so that read needs no lock.
    std::vector<std::jthread> helpers;
    try {
      helpers.reserve(threads - 1);
      for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(take);
    } catch (...) {
      // No more threads to be had: fewer do the work.
    }
    take();
  }  // the helpers are joined here
  if (failure) std::rethrow_exception(failure);
}

}  // namespace velorin
