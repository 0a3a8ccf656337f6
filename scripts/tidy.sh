#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over Velorin's sources (those of the
# build's compile_commands.json: libraries, programs, tests and benchmarks). Any finding
# fails the run. Builds first, so generated files and the compile database exist.
#   scripts/tidy.sh [REGEX]   only the files whose path matches REGEX
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh" --checks
"$root/scripts/build.sh" >/dev/null
build="${VELORIN_BUILD_DIR:-$root/build}"
filter="${1:-$root/(platform|engine|tags|renamelist|commands|app|shelldll|shellext|cli|bench|testsupport)/.*\.cpp$}"
# Headers are checked where the sources are and where the layers' include folders reach
# them (build/layers links to the sources), never in files the build makes (moc output).
layers="$(cd "$build" && pwd)/layers"
headers="^($root/(platform|engine|tags|renamelist|commands|app|shelldll|shellext|cli|bench|fuzz|testsupport)|$layers)/"
run-clang-tidy-14 -p "$build" -quiet -j "$(nproc)" -header-filter "$headers" "$filter"
