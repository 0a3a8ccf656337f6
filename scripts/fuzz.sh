#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one: scripts/fuzz.sh NAME SECONDS
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: scripts/fuzz.sh NAME [SECONDS]" >&2
  exit 2
fi
name="$1"; seconds="${2:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
if ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'install ok installed'; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang libclang-rt-14-dev >/dev/null
  else
    echo "Run: sudo apt-get install -y clang libclang-rt-14-dev" >&2; exit 1
  fi
fi
build="$root/build-fuzz"
# Every library is instrumented for coverage, so the fuzzer sees inside the parsers.
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DVELORIN_BUILD_FUZZ=ON -DVELORIN_BUILD_TESTS=OFF -DVELORIN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "fuzz_$name"
corpus="$build/corpus/$name"
mkdir -p "$corpus"
seeds="$root/fuzz/seeds/$name"
args=("$corpus")
[ -d "$seeds" ] && args+=("$seeds")
"$build/bin/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 "${args[@]}"
