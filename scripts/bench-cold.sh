#!/usr/bin/env bash
# velorin-cli beside Debian's perl `rename` and the floor of raw system calls, as
# scripts/bench-peers.sh runs them, but on a cold ext4: N files (default 100,000) in an
# ext4 image on a loop device. The image is filled once; before each run a fresh copy of
# it is attached (direct I/O, so the host's page cache holds none of its blocks for the
# loop device) and mounted, so every run reads the folder and its inodes from the disk.
# The journal and the settings stay on a tmpfs, as in bench-peers. Each case runs RUNS
# times (default 5), the cases taking turns. Prints the best, the median and the worst
# wall-clock and CPU time of each case and the ratios against the targets.
# Needs root (losetup, mount): says so and skips otherwise. Installs `rename`, GNU `time`
# and e2fsprogs when missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELORIN_BUILD_DIR:-$root/build}"
n="${1:-100000}"
runs="${RUNS:-5}"

if [ "$(id -u)" -ne 0 ]; then
  echo "bench-cold: skipped: it needs root to attach a loop device and mount an ext4 image" >&2
  exit 0
fi
need=()
command -v file-rename >/dev/null || need+=(rename)
[ -x /usr/bin/time ] || need+=(time)
command -v mkfs.ext4 >/dev/null || need+=(e2fsprogs)
if [ ${#need[@]} -gt 0 ]; then DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" >/dev/null; fi

cli="$build/bin/velorin-cli"
floor="$build/bin/velorin_rename_floor"
if [ ! -x "$cli" ] || [ ! -x "$floor" ]; then
  cmake --build "$build" --target velorin-cli velorin_rename_floor >/dev/null
fi

# The images live on a disk (not a tmpfs), the state on a tmpfs.
work="$(mktemp -d /var/tmp/velorin-cold-XXXXXX)"
shm=/dev/shm
[ -d "$shm" ] || shm=/tmp
state="$(mktemp -d "$shm/velorin-cold-state-XXXXXX")"
mnt="$work/mnt"
dev=""
cleanup() {
  mountpoint -q "$mnt" && umount "$mnt"
  [ -n "$dev" ] && losetup -d "$dev" 2>/dev/null
  rm -rf "$work" "$state"
}
trap cleanup EXIT
mkdir -p "$mnt"
export XDG_STATE_HOME="$state/state" VELORIN_USER_STORE="$state/settings.db"

seq -f "photo_%06g.jpg" "$n" -1 1 | tr '\n' '\0' >"$work/names-desc"
perl_expr='s/(\d+)/sprintf("%06d", $1 + 1)/e'

# One inode per file and some to spare; the inode tables are written out now, so that
# nothing is initialised lazily during a run.
size_mb=$((256 + n / 400))
truncate -s "${size_mb}M" "$work/pristine.img"
mkfs.ext4 -q -F -N $((n + n / 10 + 1000)) -E lazy_itable_init=0,lazy_journal_init=0 "$work/pristine.img"
mount -o loop "$work/pristine.img" "$mnt"
mkdir "$mnt/files"
(cd "$mnt/files" && xargs -0 touch <"$work/names-desc")
umount "$mnt"

attach() {
  rm -f "$work/run.img"
  cp --sparse=always "$work/pristine.img" "$work/run.img"
  sync "$work/run.img"
  dev="$(losetup --direct-io=on --find --show "$work/run.img")"
  mount -t ext4 "$dev" "$mnt"
}
detach() {
  umount "$mnt"
  losetup -d "$dev"
  dev=""
}

folder="$mnt/files"
. "$root/scripts/bench-common.sh"
add_case floor "floor: getdents64+statx, renameat2 loop" '"$floor" . "$n"'
add_case rename "velorin-cli rename" '"$cli" rename --change-number +1 .'
add_case rename_json "velorin-cli rename --json" '"$cli" rename --json --change-number +1 .'
add_case perl "perl rename" 'file-rename -0 "$perl_expr" <"$work/names-desc"'
add_case preview "velorin-cli preview" '"$cli" preview --change-number +1 .'
add_case perl_n "perl rename -n" 'file-rename -n -0 "$perl_expr" <"$work/names-desc"'

renamed() { [ -e "$mnt/files/photo_$(printf %06d $((n + 1))).jpg" ] && [ ! -e "$mnt/files/photo_000001.jpg" ]; }
for c in floor rename perl; do
  attach
  run_case "" "$c" && renamed || { echo "${label[$c]} did not renumber" >&2; exit 1; }
  detach
done

echo "$n files on a cold ext4 (loop device, direct I/O), $runs runs of each case; load:$(uptime | sed 's/.*load average://')"

# Every run on a fresh copy of the image, attached and mounted outside the timing.
before_run() { attach; }
after_run() { detach; }
timed_rounds

print_times
echo "load:$(uptime | sed 's/.*load average://')"
echo

target "velorin-cli rename / perl rename" rename perl 0.80
target "velorin-cli rename / floor" rename floor "(none)"
target "velorin-cli rename --json / floor" rename_json floor "(none)"
target "velorin-cli preview / perl rename -n" preview perl_n 0.50
