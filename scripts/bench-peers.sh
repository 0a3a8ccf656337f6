#!/usr/bin/env bash
# velorin-cli beside Debian's perl `rename` and a raw renameat2 loop, in one run on a
# tmpfs: N files (default 100,000) renumbered by +1, one long chain. Prints each time and
# the ratios against the targets. Installs `rename` and GNU `time` when missing (as root).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELORIN_BUILD_DIR:-$root/build}"
n="${1:-100000}"
runs="${RUNS:-3}"  # each time is the best of this many runs

need=()
command -v file-rename >/dev/null || need+=(rename)
[ -x /usr/bin/time ] || need+=(time)
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "bench-peers needs: ${need[*]} (run: sudo apt-get install -y ${need[*]})" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" >/dev/null
fi

cli="$build/bin/velorin-cli"
bench="$build/bin/bench_rename"
if [ ! -x "$cli" ] || [ ! -x "$bench" ]; then
  cmake --build "$build" --target velorin-cli bench_rename >/dev/null
fi

shm=/dev/shm
[ -d "$shm" ] || shm=/tmp
work="$(mktemp -d "$shm/velorin-peers-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export XDG_STATE_HOME="$work/state" VELORIN_USER_STORE="$work/settings.db"
folder="$work/files"
# The names highest-first, as perl rename must have them for a +1 renumbering; on
# standard input with -0, since 100,000 names do not fit an argument list.
seq -f "photo_%06g.jpg" "$n" -1 1 | tr '\n' '\0' >"$work/names-desc"
perl_expr='s/(\d+)/sprintf("%06d", $1 + 1)/e'
# The same job as a regular expression: the files in name order, auto-numbered from 2.
regex=(--regex '(\d+)' '<2:6>')

fresh() {
  rm -rf "$folder"
  mkdir -p "$folder"
  (cd "$folder" && xargs -0 touch <"$work/names-desc")
}

# Seconds of one command (run in the folder), best of $runs; the folder is made afresh
# before each run, outside the timing.
best=""
timed() {
  best=""
  local i start end t
  for ((i = 0; i < runs; i++)); do
    fresh
    start=$(date +%s%N)
    (cd "$folder" && "$@") >/dev/null 2>&1
    end=$(date +%s%N)
    t=$(((end - start) / 1000))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.3f", us / 1e6 }'
}

peak_kb() {
  fresh
  (cd "$folder" && /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1)
}

perl_rename() { file-rename -0 "$perl_expr" <"$work/names-desc"; }
perl_preview() { file-rename -n -0 "$perl_expr" <"$work/names-desc"; }
check_renamed() {
  fresh
  (cd "$folder" && "$@") >/dev/null 2>&1
  [ -e "$folder/photo_$(printf %06d $((n + 1))).jpg" ] && [ ! -e "$folder/photo_000001.jpg" ]
}

check_renamed "$cli" rename --change-number +1 . || { echo "velorin-cli rename did not renumber" >&2; exit 1; }
check_renamed "$cli" rename "${regex[@]}" . || { echo "velorin-cli rename --regex did not renumber" >&2; exit 1; }
check_renamed perl_rename || { echo "perl rename did not renumber" >&2; exit 1; }

echo "$n files on $(df --output=fstype "$work" | tail -1), best of $runs"
t_velorin=$(timed "$cli" rename --change-number +1 .)
t_perl=$(timed perl_rename)
t_regex=$(timed "$cli" rename "${regex[@]}" .)
t_preview=$(timed "$cli" preview --json --change-number +1 .)
t_perl_n=$(timed perl_preview)
raw_json=$("$bench" --benchmark_format=json 2>/dev/null |
  python3 -c 'import json,sys; d=json.load(sys.stdin); print(" ".join("%s=%.6f" % (b["name"].split("/")[0], b["real_time"]/1000) for b in d["benchmarks"]))' |
  tail -1)
t_raw=$(echo "$raw_json" | tr ' ' '\n' | sed -n 's/^BM_Floor_RawRenameLoop=//p')
t_renameall=$(echo "$raw_json" | tr ' ' '\n' | sed -n 's/^BM_RenameAll=//p')
m_preview=$(peak_kb "$cli" preview --change-number +1 .)
m_perl_n=$(peak_kb file-rename -n -0 "$perl_expr" <"$work/names-desc")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
us_per() { awk -v s="$1" -v n="$n" 'BEGIN { printf "%.1f", s * 1e6 / n }'; }
printf '%-40s %8s s  %6s us/file\n' "raw renameat2 loop" "$t_raw" "$(us_per "$t_raw")"
printf '%-40s %8s s  %6s us/file\n' "RenameAll" "$t_renameall" "$(us_per "$t_renameall")"
printf '%-40s %8s s  %6s us/file\n' "velorin-cli rename" "$t_velorin" "$(us_per "$t_velorin")"
printf '%-40s %8s s  %6s us/file\n' "perl rename" "$t_perl" "$(us_per "$t_perl")"
printf '%-40s %8s s  %6s us/file\n' "velorin-cli rename --regex" "$t_regex" "$(us_per "$t_regex")"
printf '%-40s %8s s  %6s us/file\n' "velorin-cli preview --json" "$t_preview" "$(us_per "$t_preview")"
printf '%-40s %8s s  %6s us/file\n' "perl rename -n" "$t_perl_n" "$(us_per "$t_perl_n")"
printf '%-40s %8s KB\n' "peak memory velorin-cli preview" "$m_preview"
printf '%-40s %8s KB\n' "peak memory perl rename -n" "$m_perl_n"
echo
printf '%-48s %6s  (target %s)\n' "RenameAll / raw loop" "$(ratio "$t_renameall" "$t_raw")" "<= 1.3"
printf '%-48s %6s  (target %s)\n' "velorin-cli rename / perl rename" "$(ratio "$t_velorin" "$t_perl")" "<= 1.0"
printf '%-48s %6s\n' "velorin-cli rename --regex / perl rename" "$(ratio "$t_regex" "$t_perl")"
printf '%-48s %6s  (target %s)\n' "velorin-cli rename / raw loop" "$(ratio "$t_velorin" "$t_raw")" "<= 2.5"
printf '%-48s %6s  (target %s)\n' "velorin-cli preview --json / perl rename -n" "$(ratio "$t_preview" "$t_perl_n")" "<= 0.7"
printf '%-48s %6s\n' "peak memory preview / perl rename -n" "$(ratio "$m_preview" "$m_perl_n")"
