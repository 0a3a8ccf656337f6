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

# The cases, each run in the folder: a name, what it prints, and the command.
cases=()
declare -A label cmd
add_case() {
  cases+=("$1")
  label[$1]="$2"
  cmd[$1]="$3"
}
add_case floor "floor: getdents64+statx, renameat2 loop" '"$floor" . "$n"'
add_case floor_read "floor: getdents64+statx only" '"$floor" . "$n" read'
add_case rename "velorin-cli rename" '"$cli" rename --change-number +1 .'
add_case rename_json "velorin-cli rename --json" '"$cli" rename --json --change-number +1 .'
add_case rename_regex "velorin-cli rename --regex" '"$cli" rename '"$regex"' .'
add_case perl "perl rename" 'file-rename -0 "$perl_expr" <"$work/names-desc"'
add_case preview "velorin-cli preview" '"$cli" preview --change-number +1 .'
add_case preview_json "velorin-cli preview --json" '"$cli" preview --json --change-number +1 .'
add_case perl_n "perl rename -n" 'file-rename -n -0 "$perl_expr" <"$work/names-desc"'
run_case() { (cd "$folder" && eval "$1 ${cmd[$2]}") >/dev/null 2>&1; }

renamed() { [ -e "$folder/photo_$(printf %06d $((n + 1))).jpg" ] && [ ! -e "$folder/photo_000001.jpg" ]; }
for c in floor rename rename_json rename_regex perl; do
  fresh
  run_case "" "$c" && renamed || { echo "${label[$c]} did not renumber" >&2; exit 1; }
done

echo "$n files on $(df --output=fstype "$work" | tail -1), $runs runs of each case; load:$(uptime | sed 's/.*load average://')"

# Children's CPU time (user + system, all their threads) in microseconds as the shell's
# `times` wrote it to a file; `times` runs in this shell (in a subshell it would count
# only the subshell's children), and the files are read once the run is over.
cpu_us() { tail -1 "$1" | tr 'ms' '  ' | awk '{ printf "%d", (($1 + $3) * 60 + $2 + $4) * 1e6 }'; }

# Microseconds of every run of each case: wall-clock and CPU time.
declare -A times cpus
for ((r = 0; r < runs; r++)); do
  for c in "${cases[@]}"; do
    fresh
    times >"$work/times0"
    start=$EPOCHREALTIME
    run_case "" "$c" || { echo "${label[$c]} failed" >&2; exit 1; }
    end=$EPOCHREALTIME
    times >"$work/times1"
    times[$c]+="$(( ${end/./} - ${start/./} )) "
    cpus[$c]+="$(($(cpu_us "$work/times1") - $(cpu_us "$work/times0"))) "
  done
done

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

# best, median and worst of a list of microseconds, in seconds
stats() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{ t[NR] = $1 } END { printf "%.3f %.3f %.3f", t[1] / 1e6, t[int((NR + 1) / 2)] / 1e6, t[NR] / 1e6 }'; }
declare -A best median cpu_best cpu_median
printf '%-42s %24s   %24s\n' "" "wall-clock: best median worst" "CPU time: best median worst"
for c in "${cases[@]}"; do
  read -r b m w <<<"$(stats "${times[$c]}")"
  read -r cb cm cw <<<"$(stats "${cpus[$c]}")"
  best[$c]=$b median[$c]=$m cpu_best[$c]=$cb cpu_median[$c]=$cm
  printf '%-42s %8s %7s %7s s   %8s %7s %7s s\n' "${label[$c]}" "$b" "$m" "$w" "$cb" "$cm" "$cw"
done
for c in preview rename perl_n perl; do printf '%-42s %8s KB\n' "peak memory ${label[$c]}" "${peak[$c]}"; done
echo "load:$(uptime | sed 's/.*load average://')"
echo

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
# The median of the ratios within each round: the cases of one round run back to back, so
# a round in which the machine was slower counts for both sides alike.
paired() {
  paste -d ' ' <(tr ' ' '\n' <<<"$1" | grep .) <(tr ' ' '\n' <<<"$2" | grep .) |
    awk '{ print $1 / $2 }' | sort -g | awk '{ r[NR] = $1 } END { printf "%.3f", r[int((NR + 1) / 2)] }'
}
target() {  # what, a, b, target ratio: ratios of the best and of the median times, wall and CPU
  printf '%-40s wall best %6s median %6s paired %6s   CPU best %6s median %6s  (target <= %s)\n' "$1" \
    "$(ratio "${best[$2]}" "${best[$3]}")" "$(ratio "${median[$2]}" "${median[$3]}")" \
    "$(paired "${times[$2]}" "${times[$3]}")" \
    "$(ratio "${cpu_best[$2]}" "${cpu_best[$3]}")" "$(ratio "${cpu_median[$2]}" "${cpu_median[$3]}")" "$4"
}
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
