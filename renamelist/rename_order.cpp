#include "renamelist/rename_order.h"

#include <algorithm>

namespace velorin {

std::vector<std::uint32_t> RenameSweeps(std::span<const std::uint8_t> pending, std::span<const std::int32_t> target) {
  const size_t n = pending.size();
  enum : std::uint8_t { Unvisited, OnPath, Done };
  std::vector<std::uint8_t> state(n, Unvisited);
  std::vector<std::uint32_t> sweep(n, 0);
  std::vector<std::uint32_t> path;

  for (size_t start = 0; start < n; ++start) {
    if (!pending[start] || state[start] == Done) continue;
    // Follow the chain of targets until an entry whose sweep is known or decided here.
    path.clear();
    size_t e = start;
    std::uint32_t base = 0;  // the sweep of the entry the chain ends at
    bool cycle = false;
    for (;;) {
      state[e] = OnPath;
      path.push_back(static_cast<std::uint32_t>(e));
      const std::int32_t t = target[e];
      if (t == kNoTarget || static_cast<size_t>(t) == e || !pending[t]) {
        base = 0;  // e itself is free: sweep 1 (set below)
        break;
      }
      if (state[t] == OnPath) {
        cycle = true;
        break;
      }
      if (state[t] == Done) {
        base = sweep[t];
        if (base == 0) cycle = true;  // t never moves, so nothing behind it does
        break;
      }
      e = static_cast<size_t>(t);
    }
    // Unwind: the last entry on the path is either free or follows the known end.
    for (size_t k = path.size(); k-- > 0;) {
      const std::uint32_t entry = path[k];
      state[entry] = Done;
      if (cycle) {
        sweep[entry] = 0;
        continue;
      }
      const std::int32_t t = target[entry];
      if (t == kNoTarget || static_cast<std::uint32_t>(t) == entry || !pending[t]) {
        sweep[entry] = 1;
      } else {
        const std::uint32_t targetSweep = k + 1 < path.size() ? sweep[path[k + 1]] : base;
        // A target earlier in key order moves away in the same sweep, before this entry's turn.
        sweep[entry] = static_cast<std::uint32_t>(t) < entry ? targetSweep : targetSweep + 1;
      }
    }
  }
  return sweep;
}

std::vector<std::uint32_t> RenameOrderOf(std::span<const std::uint32_t> sweeps) {
  std::vector<std::uint32_t> order;
  for (std::uint32_t i = 0; i < sweeps.size(); ++i) {
    if (sweeps[i] != 0) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return sweeps[a] < sweeps[b]; });
  return order;
}

}  // namespace velorin
