#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them.
#   scripts/fuzz.sh NAME [SECONDS]   runs fuzz_NAME (default 60 s)
#   scripts/fuzz.sh --all [SECONDS]  runs every target in turn, as CI does (default 60 s each)
# The corpus kept in the repository is fuzz/seeds/NAME; what a run finds goes to
# build-fuzz/corpus/NAME. A crash, a leak or a hang fails the run; its input is kept in
# build-fuzz/artifacts/NAME/. To add new finds to the repository's corpus:
#   build-fuzz/bin/fuzz_NAME -merge=1 fuzz/seeds/NAME build-fuzz/corpus/NAME
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: scripts/fuzz.sh NAME|--all [SECONDS]" >&2
  exit 2
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${2:-60}"
if [ "$1" = "--all" ]; then
  names=()
  for source in "$root"/fuzz/*.cpp; do names+=("$(basename "$source" .cpp)"); done
else
  names=("$1")
fi

"$root/scripts/deps.sh" --checks
build="$root/build-fuzz"
# Every library is instrumented for coverage, so the fuzzer sees inside the parsers.
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DVELORIN_BUILD_FUZZ=ON -DVELORIN_BUILD_TESTS=OFF -DVELORIN_BUILD_BENCH=OFF >/dev/null
targets=()
for name in "${names[@]}"; do targets+=("fuzz_$name"); done
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

failed=()
for name in "${names[@]}"; do
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  args=("$corpus")
  [ -d "$root/fuzz/seeds/$name" ] && args+=("$root/fuzz/seeds/$name")
  log="$build/fuzz_$name.log"
  echo "fuzz_$name: ${seconds} s" >&2
  if "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "${args[@]}" >"$log" 2>&1; then
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$log" | tr '\n' ' ' >&2 || true
    echo >&2
  else
    tail -n 60 "$log" >&2
    echo "fuzz_$name FAILED: the input is in $artifacts/" >&2
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
