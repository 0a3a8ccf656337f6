#!/usr/bin/env bash
# Renders the main window, its menus and every dialog into PNG files under
# build/screenshots/ without a display: light, dark palette, and at twice the scale.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" >&2
build="${VELORIN_BUILD_DIR:-$root/build}"
out="$build/screenshots"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A small fixture folder: the kind of names Velorin renames.
fixture="$work/Holiday photos"
mkdir -p "$fixture"
for n in 0001 0002 0017 0042 002; do : >"$fixture/IMG_$n.jpg"; done
: >"$fixture/notes from the trip.txt"
: >"$fixture/track 03 - Harbour.mp3"
# A second folder for the Folder column, with files of several sizes.
mkdir -p "$fixture/Beach"
for n in 0101 0102; do head -c "${n#0}000" /dev/zero >"$fixture/Beach/IMG_$n.jpg"; done
head -c 2500 /dev/zero >"$fixture/IMG_0042.jpg"

rm -rf "$out"
# A real history for the Rename History window, made by velorin-cli in the fresh home: a
# run blocked by a later one, one undone, one whose file went away since.
make_history() {
  local cli=(env HOME="$work/home" VELORIN_USER_STORE="$work/home/settings.db" "$build/bin/velorin-cli")
  rm -rf "$work/Scans" "$work/Notes" "$work/Music"
  mkdir -p "$work/Scans" "$work/Notes" "$work/Music"
  for n in 1 2 3; do : >"$work/Scans/scan $n.pdf"; done
  for n in 01 02; do : >"$work/Music/Track $n.mp3"; done
  local note
  for note in ideas plans todo; do : >"$work/Notes/$note.txt"; done
  "${cli[@]}" rename --change-text "scan " "Invoice " "$work/Scans" >/dev/null
  "${cli[@]}" rename --change-number +100 "$work/Scans" >/dev/null
  "${cli[@]}" rename --change-text "Track " "Harbour " "$work/Music" >/dev/null
  "${cli[@]}" undo >/dev/null
  "${cli[@]}" rename --change-text ".txt" ".md" "$work/Notes" >/dev/null
  rm "$work/Notes/todo.md"
}
shoot() {
  # Each run starts from a fresh settings store and home, so the pictures show defaults;
  # the German pictures go into a de/ folder of their own.
  local name="$1"; shift
  for language in en de; do
    local folder="$out/$name"
    [ "$language" = en ] || folder="$folder/$language"
    rm -rf "$work/home"; mkdir -p "$work/home/Documents"
    make_history
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" VELORIN_USER_STORE="$work/home/settings.db" \
      LANGUAGE="$language" QT_QPA_PLATFORM=offscreen VELORIN_BIN_DIR="$build/bin" "$@" \
      "$build/tools/velorin_screenshots" "$folder" "$fixture" ${DARK:+--dark}
  done
}
# The shell library's windows, in English and in German.
shoot_library() {
  local name="$1"; shift
  for language in en de; do
    LANGUAGE="$language" QT_QPA_PLATFORM=offscreen "$@" \
      "$build/tools/velodll_screenshots" "$out/$name" "$build/bin" ${DARK:+--dark}
  done
}
shoot light
shoot_library light
DARK=1 shoot dark
DARK=1 shoot_library dark
QT_SCALE_FACTOR=2 shoot hidpi
QT_SCALE_FACTOR=2 shoot_library hidpi

# Velorin's submenu in the real file managers, when they and the virtual display are installed
# (scripts/deps.sh --tests): the build is installed into a temporary prefix for them.
e2e_packages=(thunar nautilus nemo caja xvfb xdotool at-spi2-core python3-pyatspi)
if dpkg-query -W -f='${Status}\n' "${e2e_packages[@]}" 2>/dev/null | grep -c 'install ok installed' |
    grep -qx "${#e2e_packages[@]}"; then
  "$root/scripts/file-manager-e2e.sh" --no-install --install-build "$build" --out "$out/filemanagers"
else
  echo "No file-manager pictures: scripts/deps.sh --tests installs ${e2e_packages[*]}" >&2
fi
echo "Pictures in $out" >&2
