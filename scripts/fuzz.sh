#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them.
#   scripts/fuzz.sh NAME [SECONDS]   runs fuzz_NAME (default 60 s)
#   scripts/fuzz.sh --all [SECONDS]  runs every target, one per core at a time, as CI does
#                                    (default 60 s each)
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

# One fuzzer uses one core: as many run side by side as there are cores, each for its
# full time.
run_target() {
  local name="$1"
  local corpus="$build/corpus/$name"
  local artifacts="$build/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  local args=("$corpus")
  [ -d "$root/fuzz/seeds/$name" ] && args+=("$root/fuzz/seeds/$name")
  "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "${args[@]}" >"$build/fuzz_$name.log" 2>&1
}

report() {
  local name="$1" status="$2"
  local log="$build/fuzz_$name.log"
  if [ "$status" -eq 0 ]; then
    echo "fuzz_$name: ${seconds} s $(grep -E '^stat::(number_of_executed_units|new_units_added)' "$log" | tr '\n' ' ')" >&2
  else
    tail -n 60 "$log" >&2
    echo "fuzz_$name FAILED: the input is in $build/artifacts/$name/" >&2
    failed+=("$name")
  fi
}

failed=()
jobs_at_once="$(nproc)"
running_names=()
running_pids=()
wait_for_first() {
  local status=0
  wait "${running_pids[0]}" || status=$?
  report "${running_names[0]}" "$status"
  running_names=("${running_names[@]:1}")
  running_pids=("${running_pids[@]:1}")
}
for name in "${names[@]}"; do
  [ ${#running_pids[@]} -ge "$jobs_at_once" ] && wait_for_first
  run_target "$name" &
  running_names+=("$name")
  running_pids+=("$!")
done
while [ ${#running_pids[@]} -gt 0 ]; do wait_for_first; done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
