#include <gtest/gtest.h>

#include <random>

#include "renamelist/rename_order.h"

namespace velorin {
namespace {

// The order as repeated key-order sweeps produce it, literally.
std::vector<std::uint32_t> SweepOrder(std::vector<std::uint8_t> pending, const std::vector<std::int32_t>& target,
                                      std::vector<bool>& scheduled) {
  const size_t n = pending.size();
  scheduled.assign(n, false);
  std::vector<std::uint32_t> order;
  for (bool any = true; any;) {
    any = false;
    for (std::uint32_t i = 0; i < n; ++i) {
      if (!pending[i]) continue;
      const std::int32_t t = target[i];
      if (t == kNoTarget || static_cast<std::uint32_t>(t) == i || !pending[t]) {
        pending[i] = 0;
        scheduled[i] = true;
        order.push_back(i);
        any = true;
      }
    }
  }
  return order;
}

TEST(RenameOrder, MatchesRepeatedSweepsOnRandomChainsCyclesAndClashes) {
  std::mt19937 random(42);
  for (int round = 0; round < 3000; ++round) {
    const size_t n = 1 + random() % 40;
    std::vector<std::uint8_t> pending(n);
    std::vector<std::int32_t> target(n, kNoTarget);
    for (size_t i = 0; i < n; ++i) {
      pending[i] = random() % 5 != 0;  // some entries stay where they are
      const unsigned kind = random() % 6;
      if (kind == 0) target[i] = kNoTarget;
      else if (kind == 1) target[i] = static_cast<std::int32_t>(i);  // a change of letter case
      else target[i] = static_cast<std::int32_t>(random() % n);
    }
    std::vector<bool> scheduled;
    const std::vector<std::uint32_t> expected = SweepOrder(pending, target, scheduled);
    const std::vector<std::uint32_t> sweeps = RenameSweeps(pending, target);
    ASSERT_EQ(RenameOrderOf(sweeps), expected) << "round " << round;
    for (size_t i = 0; i < n; ++i) ASSERT_EQ(sweeps[i] != 0, static_cast<bool>(scheduled[i])) << round;
  }
}

TEST(RenameOrder, LongChainIsOneSweepPerLinkBackwards) {
  // 0 -> 1 -> 2 -> ... -> n-1 -> free: each entry must wait for the next, which comes
  // later in key order, so the chain is scheduled from its end, one sweep each.
  const size_t n = 100000;
  std::vector<std::uint8_t> pending(n, 1);
  std::vector<std::int32_t> target(n);
  for (size_t i = 0; i < n; ++i) target[i] = i + 1 < n ? static_cast<std::int32_t>(i + 1) : kNoTarget;
  const std::vector<std::uint32_t> sweeps = RenameSweeps(pending, target);
  EXPECT_EQ(sweeps[n - 1], 1u);
  EXPECT_EQ(sweeps[0], n);
  const auto order = RenameOrderOf(sweeps);
  ASSERT_EQ(order.size(), n);
  EXPECT_EQ(order.front(), n - 1);
  EXPECT_EQ(order.back(), 0u);
}

TEST(RenameOrder, CyclesAndWhatLeadsIntoThemAreNeverScheduled) {
  // 0 <-> 1 exchange; 2 -> 0 leads into the cycle; 3 is free.
  const std::vector<std::uint8_t> pending = {1, 1, 1, 1};
  const std::vector<std::int32_t> target = {1, 0, 0, kNoTarget};
  const auto sweeps = RenameSweeps(pending, target);
  EXPECT_EQ(sweeps, (std::vector<std::uint32_t>{0, 0, 0, 1}));
}

}  // namespace
}  // namespace velorin
