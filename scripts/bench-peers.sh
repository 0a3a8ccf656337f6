#!/usr/bin/env bash
# velorin-cli beside Debian's perl `rename` and the floor of raw system calls, in one run
# on a tmpfs: N files (default 100,000) renumbered by +1, one long chain. Each case runs
# RUNS times (default 5), the cases taking turns so that a change of load touches them
# all alike, each on a folder made afresh outside the timing. Prints the best, the median
# and the worst wall-clock and CPU time of each case (CPU time counts every thread and
# suffers less from other programs on a busy machine), peak memory, and the ratios
# against the targets: of the best times, of the median times, and the median of the
# ratios within each round.
# Installs `rename` and GNU `time` when missing (as root).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELORIN_BUILD_DIR:-$root/build}"
n="${1:-100000}"
runs="${RUNS:-5}"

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
floor="$build/bin/velorin_rename_floor"
if [ ! -x "$cli" ] || [ ! -x "$floor" ]; then
  cmake --build "$build" --target velorin-cli velorin_rename_floor >/dev/null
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
regex="--regex '(\\d+)' '<2:6>'"

fresh() {
  rm -rf "$folder"
  mkdir -p "$folder"
  (cd "$folder" && xargs -0 touch <"$work/names-desc")
}

. "$root/scripts/bench-common.sh"
add_case floor "floor: getdents64+statx, renameat2 loop" '"$floor" . "$n"'
add_case floor_read "floor: getdents64+statx only" '"$floor" . "$n" read'
add_case rename "velorin-cli rename" '"$cli" rename --change-number +1 .'
add_case rename_json "velorin-cli rename --json" '"$cli" rename --json --change-number +1 .'
add_case rename_regex "velorin-cli rename --regex" '"$cli" rename '"$regex"' .'
add_case perl "perl rename" 'file-rename -0 "$perl_expr" <"$work/names-desc"'
add_case preview "velorin-cli preview" '"$cli" preview --change-number +1 .'
add_case preview_json "velorin-cli preview --json" '"$cli" preview --json --change-number +1 .'
add_case perl_n "perl rename -n" 'file-rename -n -0 "$perl_expr" <"$work/names-desc"'

renamed() { [ -e "$folder/photo_$(printf %06d $((n + 1))).jpg" ] && [ ! -e "$folder/photo_000001.jpg" ]; }
for c in floor rename rename_json rename_regex perl; do
  fresh
  run_case "" "$c" && renamed || { echo "${label[$c]} did not renumber" >&2; exit 1; }
done

echo "$n files on $(df --output=fstype "$work" | tail -1), $runs runs of each case; load:$(uptime | sed 's/.*load average://')"

# Microseconds of every run of each case: wall-clock and CPU time, each run on a folder
# made afresh outside the timing.
before_run() { fresh; }
after_run() { :; }
timed_rounds

# Peak memory (KB) of a case: the median of three runs.
peak_kb() {
  local i
  for i in 1 2 3; do
    fresh
    run_case '/usr/bin/time -f %M -o "$work/peak"' "$1"
    cat "$work/peak"
  done | sort -n | sed -n 2p
}
declare -A peak
for c in preview rename perl_n perl; do peak[$c]=$(peak_kb "$c"); done

print_times
for c in preview rename perl_n perl; do printf '%-42s %8s KB\n' "peak memory ${label[$c]}" "${peak[$c]}"; done
echo "load:$(uptime | sed 's/.*load average://')"
echo

target "velorin-cli rename / perl rename" rename perl 0.80
target "velorin-cli rename / floor" rename floor 1.10
target "velorin-cli rename --json / floor" rename_json floor 1.20
target "velorin-cli rename --regex / perl rename" rename_regex perl 1.00
target "velorin-cli rename --json / rename" rename_json rename 1.05
target "velorin-cli preview --json / preview" preview_json preview 1.05
target "velorin-cli preview / perl rename -n" preview perl_n 0.50
printf '%-48s %6s KB  (target <= %s KB)\n' "peak memory rename - preview" "$((peak[rename] - peak[preview]))" 2048
printf '%-48s %6s  (target <= 1)\n' "peak memory preview / perl rename -n" "$(ratio "${peak[preview]}" "${peak[perl_n]}")"
printf '%-48s %6s  (target <= 1)\n' "peak memory rename / perl rename" "$(ratio "${peak[rename]}" "${peak[perl]}")"
