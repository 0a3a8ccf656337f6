#pragma once

namespace velorin::cli {

// Exit statuses of velorin-cli, kept stable for scripts.
inline constexpr int kExitOk = 0;
inline constexpr int kExitProblem = 1;  // a preview problem, a failed move
inline constexpr int kExitUsage = 2;    // bad arguments or a command text that does not read

}  // namespace velorin::cli
