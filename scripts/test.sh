#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Exits non-zero on any failure.
#   scripts/test.sh             build/ as it is used
#   scripts/test.sh --sanitize  build-sanitize/, with AddressSanitizer and
#                               UndefinedBehaviorSanitizer; any finding fails its test
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh" --tests
export QT_QPA_PLATFORM=offscreen
if [ "${1:-}" = "--sanitize" ]; then
  export VELORIN_BUILD_DIR="${VELORIN_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
  "$root/scripts/build.sh" -DVELORIN_SANITIZE=ON -DVELORIN_BUILD_BENCH=OFF
  export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
elif [ $# -gt 0 ]; then
  echo "usage: scripts/test.sh [--sanitize]" >&2
  exit 2
else
  "$root/scripts/build.sh"
fi
build="${VELORIN_BUILD_DIR:-$root/build}"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
