# Sourced by scripts/bench-peers.sh and scripts/bench-cold.sh: their cases, the timed
# rounds, the table of times and the ratios against the targets. The caller sets
# `folder` (where the cases run), `work` (a scratch folder) and `runs`, and defines
# before_run and after_run, which surround every timed run outside the timing.

# The cases: a name, what it prints, and the command.
cases=()
declare -A label cmd times cpus best median cpu_best cpu_median
add_case() {
  cases+=("$1")
  label[$1]="$2"
  cmd[$1]="$3"
}
# One case in the folder, its output dropped; $1 goes before the command (a timer).
run_case() { (cd "$folder" && eval "$1 ${cmd[$2]}") >/dev/null 2>&1; }

# Children's CPU time (user + system, all their threads) in microseconds as the shell's
# `times` wrote it to a file; `times` runs in this shell (in a subshell it would count
# only the subshell's children), and the files are read once the run is over.
cpu_us() { tail -1 "$1" | tr 'ms' '  ' | awk '{ printf "%d", (($1 + $3) * 60 + $2 + $4) * 1e6 }'; }

# `runs` rounds of every case, the cases taking turns so that a change of load touches
# them all alike: microseconds of wall-clock and CPU time of every run.
timed_rounds() {
  local r c start end
  for ((r = 0; r < runs; r++)); do
    for c in "${cases[@]}"; do
      before_run
      times >"$work/times0"
      start=$EPOCHREALTIME
      run_case "" "$c" || { echo "${label[$c]} failed" >&2; exit 1; }
      end=$EPOCHREALTIME
      times >"$work/times1"
      after_run
      times[$c]+="$((${end/./} - ${start/./})) "
      cpus[$c]+="$(($(cpu_us "$work/times1") - $(cpu_us "$work/times0"))) "
    done
  done
}

# best, median and worst of a list of microseconds, in seconds
stats() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{ t[NR] = $1 } END { printf "%.3f %.3f %.3f", t[1] / 1e6, t[int((NR + 1) / 2)] / 1e6, t[NR] / 1e6 }'; }
# A row of best, median and worst wall-clock and CPU time for each case.
print_times() {
  local c b m w cb cm cw
  printf '%-42s %24s   %24s\n' "" "wall-clock: best median worst" "CPU time: best median worst"
  for c in "${cases[@]}"; do
    read -r b m w <<<"$(stats "${times[$c]}")"
    read -r cb cm cw <<<"$(stats "${cpus[$c]}")"
    best[$c]=$b median[$c]=$m cpu_best[$c]=$cb cpu_median[$c]=$cm
    printf '%-42s %8s %7s %7s s   %8s %7s %7s s\n' "${label[$c]}" "$b" "$m" "$w" "$cb" "$cm" "$cw"
  done
}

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
