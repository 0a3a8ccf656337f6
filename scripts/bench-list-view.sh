#!/usr/bin/env bash
# The rename list view with 100,000 files (FILES=999999 for a million) in one folder on a
# tmpfs, each figure beside its floor from the same run:
# - time: build/bin/bench_list_view (reading the folder into the view against
#   velorin-cli's preview, a keystroke in Find, a click on each column's header; 10,000
#   photos opened sorted by Date Taken against the same opened with a <p> preview);
# - memory: the peak resident memory of velorin showing the folder (started with it as
#   its last folder, ended once its peak has settled) against velorin-cli preview of it.
# Targets: read under 1.5x the preview, keystroke under 100 ms, sort under 200 ms, Date
# Taken under 2x its preview, memory under 2.5x the preview's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELORIN_BUILD_DIR:-$root/build}"
files="${FILES:-100000}"
cmake --build "$build" --target bench_list_view velorin velorin-cli >/dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

base=/tmp
[ -d /dev/shm ] && base=/dev/shm
work="$(mktemp -d "$base/velorin-list-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT

echo "== time (bench_list_view, $files files in one folder on $base)" >&2
VELORIN_BENCH_FILES="$files" "$build/bin/bench_list_view" --benchmark_format=json --benchmark_out="$work/times.json" \
  --benchmark_out_format=json "$@" >/dev/null 2>"$work/bench.err" || { cat "$work/bench.err" >&2; exit 1; }

echo "== memory ($files files)" >&2
mkdir -p "$work/home/Documents"
python3 - "$work/home/Documents" "$files" <<'PY'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
for i in range(1, count + 1):
    os.close(os.open(os.path.join(folder, "photo_%06d.jpg" % i), os.O_CREAT | os.O_WRONLY, 0o644))
PY

python3 - "$work/times.json" "$build" "$work/home" <<'PY'
import json, os, subprocess, sys

times, build, home = sys.argv[1], sys.argv[2], sys.argv[3]
env = dict(os.environ, HOME=home, XDG_STATE_HOME=home + "/state",
           VELORIN_USER_STORE=home + "/settings.db")
env.pop("XDG_CONFIG_HOME", None)

def peak_kib(argv):
    # ru_maxrss of the child alone, in KiB.
    with open(os.devnull, "wb") as null:
        child = subprocess.Popen(argv, env=env, stdout=null, stderr=null)
        _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit("%s failed with %s" % (argv[0], status))
    return usage.ru_maxrss

def median(values):
    values = sorted(values)
    return values[len(values) // 2]

runs = 3
cli = [peak_kib([build + "/bin/velorin-cli", "preview", home + "/Documents"]) for _ in range(runs)]
def settled_peak_kib(program_env):
    # The window paints before its folder is read: the program runs until its peak has
    # not grown for two seconds (at most a minute), then it is ended.
    import time
    with open(os.devnull, "wb") as null:
        child = subprocess.Popen([build + "/bin/velorin"], env=program_env, stdout=null, stderr=null)
    def peak():
        with open("/proc/%d/status" % child.pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0
    last, since, start = -1, time.monotonic(), time.monotonic()
    while time.monotonic() - start < 60:
        time.sleep(0.25)
        now = peak()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= 2:
            break
    child.terminate()
    child.wait()
    return last

program = [settled_peak_kib(env) for _ in range(runs)]
empty_home = home + "/empty"
os.makedirs(empty_home + "/Documents", exist_ok=True)
empty = settled_peak_kib(dict(env, HOME=empty_home, VELORIN_USER_STORE=empty_home + "/settings.db"))

benchmarks = {b["name"]: b for b in json.load(open(times))["benchmarks"]}
def ms(name, key="real_time"):
    return benchmarks[name][key]

print("%-40s %10s %10s %10s %9s %s" % ("", "wall ms", "cpu ms", "floor ms", "x floor", "target"))
floor = ms("BM_Floor_CliPreview/real_time")
raw = ms("BM_Floor_ReadDirectory/real_time")
print("%-40s %10.1f %10.1f" % ("floor: bare directory read", raw, ms("BM_Floor_ReadDirectory/real_time", "cpu_time")))
print("%-40s %10.1f %10.1f" % ("floor: velorin-cli preview (in process)", floor, ms("BM_Floor_CliPreview/real_time", "cpu_time")))
read = ms("BM_ReadFolderIntoView/real_time")
print("%-40s %10.1f %10.1f %10.1f %9.2f %s" % ("read the folder into the view", read,
      ms("BM_ReadFolderIntoView/real_time", "cpu_time"), floor, read / floor,
      "under 1.5x: " + ("met" if read / floor < 1.5 else "NOT met")))
key = ms("BM_FindKeystroke/real_time")
print("%-40s %10.1f %10.1f %10.1f %9.2f %s" % ("keystroke in Find to repainted view", key,
      ms("BM_FindKeystroke/real_time", "cpu_time"), raw, key / raw,
      "under 100 ms: " + ("met" if key < 100 else "NOT met")))
for column in range(6):
    name = "BM_SortByColumn/%d/real_time" % column
    sort = ms(name)
    print("%-40s %10.1f %10.1f %10.1f %9.2f %s" % ("sort by " + benchmarks[name].get("label", str(column)), sort,
          ms(name, "cpu_time"), raw, sort / raw, "under 200 ms: " + ("met" if sort < 200 else "NOT met")))
preview = ms("BM_OpenPhotosWithDatePreview/real_time")
print("%-40s %10.1f %10.1f" % ("floor: 10,000 photos with a <p> preview", preview,
      ms("BM_OpenPhotosWithDatePreview/real_time", "cpu_time")))
taken = ms("BM_OpenPhotosSortedByDateTaken/real_time")
print("%-40s %10.1f %10.1f %10.1f %9.2f %s" % ("10,000 photos sorted by Date Taken", taken,
      ms("BM_OpenPhotosSortedByDateTaken/real_time", "cpu_time"), preview, taken / preview,
      "under 2x: " + ("met" if taken / preview < 2 else "NOT met")))
print()
print("%-40s %10s" % ("", "peak MiB"))
print("%-40s %10.1f   (runs: %s)" % ("floor: velorin-cli preview", median(cli) / 1024, ", ".join("%.1f" % (c / 1024) for c in cli)))
print("%-40s %10.1f" % ("velorin with an empty folder", empty / 1024))
ratio = median(program) / median(cli)
print("%-40s %10.1f   (runs: %s)  x floor %.2f, under 2.5x: %s" % ("velorin showing the folder", median(program) / 1024,
      ", ".join("%.1f" % (p / 1024) for p in program), ratio, "met" if ratio < 2.5 else "NOT met"))
PY
