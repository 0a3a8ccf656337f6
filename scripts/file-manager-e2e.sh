#!/usr/bin/env bash
# Velorin's context menu in real file managers, on a virtual display.
#
#   scripts/file-manager-e2e.sh --prefix DIR [--out DIR] [--no-install] [FILE_MANAGER...]
#   scripts/file-manager-e2e.sh --install-build BUILD_DIR [...]
#
# FILE_MANAGER is thunar, nautilus, nemo or caja (default: all four). For each one, in a
# throw-away home with its own X server (Xvfb), D-Bus session and accessibility bus, it
# registers the extension of the installed Velorin in DIR (--prefix, else $VELORIN_PREFIX)
# into a temporary classes store, runs `velorin-shell install-integration --user`, starts
# the file manager on a folder holding IMG_001.jpg and IMG_002.jpg, selects both, opens
# their context menu and the "Velorin" submenu, checks its items, saves a picture of the
# open menu as OUT/<file manager>.png (default build/screenshots/filemanagers), chooses
# "Text Change", waits for the "Change Text" window, closes it with Escape and quits the
# file manager (shellext/e2e/drive_file_manager.py does the driving).
# --install-build installs the build in BUILD_DIR into a temporary prefix first
# (`cmake --install`, with a temporary classes store for the registration it makes).
#
# Missing Debian packages are installed when running as root (unless --no-install).
# Exits non-zero when any file manager fails; every process a run starts is ended.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
driver="$root/shellext/e2e/drive_file_manager.py"

prefix="${VELORIN_PREFIX:-}"
out="${VELORIN_BUILD_DIR:-$root/build}/screenshots/filemanagers"
install=1
build_dir=""
managers=()
usage() { sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d; s/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --prefix) prefix="${2:?--prefix needs a folder}"; shift 2 ;;
    --out) out="${2:?--out needs a folder}"; shift 2 ;;
    --install-build) build_dir="${2:?--install-build needs a build folder}"; shift 2 ;;
    --no-install) install=0; shift ;;
    -h|--help) usage ;;
    thunar|nautilus|nemo|caja) managers+=("$1"); shift ;;
    *) echo "file-manager-e2e: unknown argument: $1" >&2; usage ;;
  esac
done
[ ${#managers[@]} -gt 0 ] || managers=(thunar nautilus nemo caja)
if [ -n "$build_dir" ]; then
  installed="$(mktemp -d /tmp/velorin-e2e-prefix-XXXXXX)"
  trap 'rm -rf "$installed"' EXIT
  # Installing outside a package registers the extension; keep that out of the real store.
  VELORIN_CLASSES_STORE="$installed/install-classes.db" cmake --install "$build_dir" --prefix "$installed/prefix" \
    >"$installed/install.log" 2>&1 ||
    { echo "file-manager-e2e: cmake --install $build_dir failed:" >&2; tail -n 20 "$installed/install.log" >&2; exit 1; }
  prefix="$installed/prefix"
fi
if [ -z "$prefix" ] || [ ! -x "$prefix/bin/velorin-shell" ]; then
  echo "file-manager-e2e: give an installed Velorin with --prefix DIR or VELORIN_PREFIX (DIR/bin/velorin-shell)" >&2
  exit 2
fi
prefix="$(cd "$prefix" && pwd)"
[ -f "$driver" ] || { echo "file-manager-e2e: $driver is missing" >&2; exit 2; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"

# The display, buses, picture tools and accessibility bindings, then each file manager
# with its Python binding.
packages=(xvfb xdotool dbus at-spi2-core python3-pyatspi python3-gi imagemagick)
for manager in "${managers[@]}"; do
  case "$manager" in
    thunar) packages+=(thunar thunarx-python gir1.2-thunarx-3.0) ;;
    nautilus) packages+=(nautilus python3-nautilus gir1.2-nautilus-4.0) ;;
    nemo) packages+=(nemo nemo-python gir1.2-nemo-3.0) ;;
    caja) packages+=(caja python3-caja gir1.2-caja-2.0) ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$install" -eq 0 ] || [ "$(id -u)" -ne 0 ]; then
    echo "file-manager-e2e: missing packages: ${missing[*]}" >&2
    echo "Run: sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Waits until the command succeeds, up to $1 tenths of a second.
wait_for() {
  local tenths="$1"; shift
  local i
  for ((i = 0; i < tenths; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Ends every process that inherited this run's marker: the X server, the buses, the file
# manager and whatever they started (D-Bus activated services, velorin-shell), which
# outlive their parents.
end_run_processes() {
  local marker="VELORIN_E2E_RUN=$1" signal pid pids round
  for signal in TERM KILL; do
    for round in 1 2 3 4 5 6 7 8 9 10; do
      pids=()
      for pid in /proc/[0-9]*; do
        pid="${pid#/proc/}"
        [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ] && continue
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "$marker" && pids+=("$pid")
      done
      [ ${#pids[@]} -eq 0 ] && return 0
      [ "$round" -eq 1 ] && kill "-$signal" "${pids[@]}" 2>/dev/null
      sleep 0.2
    done
  done
}

run_one() (
  local manager="$1"
  local run
  run="$(mktemp -d /tmp/velorin-e2e-XXXXXX)"
  trap 'end_run_processes "$run"; rm -rf "$run"' EXIT
  export VELORIN_E2E_RUN="$run"

  # A home of its own: the adapters, settings and caches of this run only.
  export HOME="$run/home" XDG_CONFIG_HOME="$run/home/.config" XDG_DATA_HOME="$run/home/.local/share"
  export XDG_CACHE_HOME="$run/home/.cache" XDG_STATE_HOME="$run/home/.local/state" XDG_RUNTIME_DIR="$run/runtime"
  export PATH="$prefix/bin:/usr/local/bin:/usr/bin:/bin" VELORIN_CLASSES_STORE="$run/classes.db"
  export LC_ALL=C.UTF-8 GSETTINGS_BACKEND=keyfile QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  unset VELORIN_USER_STORE VELORIN_SHELL LANGUAGE NO_AT_BRIDGE DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
  unset AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM GDK_BACKEND SESSION_MANAGER
  mkdir -p "$HOME" "$XDG_CONFIG_HOME/gtk-3.0" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # Xfce's and MATE's settings daemons turn on icons in menus; none runs here.
  printf '[Settings]\ngtk-menu-images=true\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"

  echo "== $manager" >&2
  # -noreset: a server resets when its last client leaves (the check below is one), and a
  # program that connects during the reset fails with "Cannot open display".
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$run/display" >"$run/xvfb.log" 2>&1 &
  wait_for 100 test -s "$run/display" || { echo "$manager: FAILED: Xvfb did not start: $(cat "$run/xvfb.log")" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$run/display")"
  wait_for 100 xdotool getdisplaygeometry ||
    { echo "$manager: FAILED: the X server on $DISPLAY takes no connections: $(cat "$run/xvfb.log")" >&2; return 1; }
  dbus-daemon --session --nofork --address="unix:path=$run/bus" >"$run/dbus.log" 2>&1 &
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$run/bus"
  wait_for 100 dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId ||
    { echo "$manager: FAILED: the D-Bus session did not start" >&2; return 1; }
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$run/at-spi.log" 2>&1 &
  wait_for 100 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
    { echo "$manager: FAILED: the accessibility bus did not start" >&2; return 1; }

  velorin-shell register >"$run/register.log" 2>&1 ||
    { echo "$manager: FAILED: velorin-shell register: $(cat "$run/register.log")" >&2; return 1; }
  velorin-shell install-integration --user >"$run/integration.log" 2>&1 ||
    { echo "$manager: FAILED: velorin-shell install-integration --user: $(cat "$run/integration.log")" >&2; return 1; }
  local extension
  case "$manager" in
    thunar) extension="thunarx-python/extensions/velorin_thunar.py" ;;
    nautilus) extension="nautilus-python/extensions/velorin_nautilus.py" ;;
    nemo) extension="nemo-python/extensions/velorin_nemo.py" ;;
    caja) extension="caja-python/extensions/velorin_caja.py" ;;
  esac
  [ -f "$XDG_DATA_HOME/$extension" ] ||
    { echo "$manager: FAILED: install-integration put no $extension: $(cat "$run/integration.log")" >&2; return 1; }

  # Two photos: the menu offers the stored commands that fit them.
  local folder="$run/photos"
  mkdir -p "$folder"
  /usr/bin/convert -size 16x16 xc:red "$folder/IMG_001.jpg"
  /usr/bin/convert -size 16x16 xc:blue "$folder/IMG_002.jpg"
  # The host alone first, so that a failure of the host is not blamed on the file manager.
  velorin-shell menu --json -- "$folder/IMG_001.jpg" "$folder/IMG_002.jpg" >"$run/menu.json" 2>&1 &&
    grep -q '"Text Change"' "$run/menu.json" ||
    { echo "$manager: FAILED: velorin-shell menu --json printed: $(cat "$run/menu.json")" >&2; return 1; }

  local status=0
  timeout 90 /usr/bin/python3 "$driver" "$manager" "$folder" "$out/$manager.png" --log "$run/$manager.log" \
    --expect "Open" --expect "Text Change" --expect "Auto number" --expect "Digital photo date/time" || status=$?
  if [ "$status" -ne 0 ]; then
    [ "$status" -eq 124 ] && echo "$manager: FAILED: the driver took longer than 90 s" >&2
    echo "-- $manager's messages (DISPLAY=$DISPLAY):" >&2
    tail -n 20 "$run/$manager.log" >&2 2>/dev/null || true
    echo "-- the X server's messages:" >&2
    tail -n 20 "$run/xvfb.log" >&2 2>/dev/null || true
  fi
  return "$status"
)

failed=()
for manager in "${managers[@]}"; do
  run_one "$manager" || failed+=("$manager")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "file-manager-e2e: failed: ${failed[*]}" >&2
  exit 1
fi
echo "file-manager-e2e: passed: ${managers[*]}; pictures in $out" >&2
