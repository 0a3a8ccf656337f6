/*
 * Checks that ForEachRun cuts a range of indices into runs that together cover each index exactly
 * once, and that an exception thrown in a run comes out of the call. The callback can run on
 * several threads at a time, so what it shares is atomic or guarded by a mutex. The totals are
 * read after ForEachRun has returned.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "renamelist/parallel_runs.h"

namespace velorin {
namespace {

TEST(ForEachRun, EveryIndexOnceInRunsOfTheGivenLength) {
  struct Case {
    std::size_t count;
    std::size_t run;
    unsigned threads;
  };
  const Case cases[] = {
      {0, 16, 0},
      {1, 16, 0},
      {kMinItemsForThreads - 1, 100, 0},
      {kMinItemsForThreads, 100, 0},
      {100'003, 2048, 0},
      {100'003, 7, 3},
      {50'000, 1, 8},
      {50'000, 0, 4},  // a run of 0 counts as 1
      {30'000, 100'000, 8},
      {30'000, 100, 1},
  };
  for (const Case& c : cases) {
    const auto seen = std::make_unique<std::atomic<int>[]>(c.count);
    std::atomic<std::size_t> longest{0};
    std::mutex mutex;
    std::set<std::thread::id> threads;
    ForEachRun(c.count, c.run, c.threads, [&](std::size_t begin, std::size_t end) {
      ASSERT_LT(begin, end);
      ASSERT_LE(end, c.count);
      std::size_t length = end - begin;
      // A failed exchange loads the current maximum into `known`, so the loop ends once this
      // length is stored or another thread has stored one at least as long.
      for (std::size_t known = longest.load(); length > known && !longest.compare_exchange_weak(known, length);) {
      }
      for (std::size_t i = begin; i < end; ++i) seen[i].fetch_add(1);
      const std::lock_guard lock(mutex);
      threads.insert(std::this_thread::get_id());
    });
    for (std::size_t i = 0; i < c.count; ++i) ASSERT_EQ(seen[i].load(), 1) << c.count << " at " << i;
    if (c.count < kMinItemsForThreads || c.threads == 1) {
      // Small passes, and passes of one thread, stay whole on the calling thread.
      EXPECT_EQ(longest.load(), c.count);
      if (c.count > 0) {
        EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
      }
    } else {
      EXPECT_LE(longest.load(), std::max<std::size_t>(c.run, 1)) << c.count;
      if (c.threads > 0) {
        EXPECT_LE(threads.size(), c.threads) << c.count;
      }
    }
  }
}

TEST(ForEachRun, AThrownExceptionReachesTheCallerAndStopsTheRunsNotStarted) {
  for (const unsigned threads : {1u, 4u}) {
    std::atomic<std::size_t> runs{0};
    EXPECT_THROW(ForEachRun(1'000'000, 10, threads,
                            [&](std::size_t, std::size_t end) {
                              runs.fetch_add(1);
                              if (end > 5'000) throw std::runtime_error("no room");
                            }),
                 std::runtime_error);
    // Runs of 10 over 1'000'000 indices would make 100'000 calls, so a smaller count shows that
    // some were not started. On one thread the range is a single run that ends past 5'000 and
    // throws at once.
    EXPECT_LT(runs.load(), 100'000u) << threads;
  }
}

}  // namespace
}  // namespace velorin
