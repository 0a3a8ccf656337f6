#pragma once
// The order in which a folder's pending renames can be done without overwriting.
#include <cstdint>
#include <span>
#include <vector>

namespace velorin {

inline constexpr std::int32_t kNoTarget = -1;

// Entries are given in key order. `target[i]` is the index of the entry that holds
// entry i's new name (kNoTarget when none does; i itself for a change of letter case).
// Returns for each pending entry the sweep (1-based) of the repeated key-order sweeps in
// which it can be scheduled: when its target is free, is itself, or has moved away
// earlier. 0 means never (a cycle, or a chain that ends in one); not-pending entries get 0.
// Computed in one pass over the chains, without repeating the sweeps.
std::vector<std::uint32_t> RenameSweeps(std::span<const std::uint8_t> pending, std::span<const std::int32_t> target);

// The pending entries that can be scheduled, ordered by sweep, then key.
std::vector<std::uint32_t> RenameOrderOf(std::span<const std::uint32_t> sweeps);

}  // namespace velorin
