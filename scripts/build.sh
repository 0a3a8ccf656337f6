#!/usr/bin/env bash
# Configures and builds Velorin out of tree in build/ (works from any folder); VELORIN_JOBS
# sets how many compilers run at once (all cores otherwise).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
build="${VELORIN_BUILD_DIR:-$root/build}"
# Warnings are errors here and in CI, not in a plain build of a packager or a user.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${VELORIN_BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
cmake --build "$build" --parallel "${VELORIN_JOBS:-$(nproc)}"
