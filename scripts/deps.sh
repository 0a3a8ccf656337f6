#!/usr/bin/env bash
# Installs the Debian packages Velorin needs, when they are missing.
# As root it installs them; otherwise it prints the one command to run.
#   scripts/deps.sh          what building and running need
#   scripts/deps.sh --tests  also the tools the tests use to make real files and images
#   scripts/deps.sh --package  the tools that make and check the Debian package
set -euo pipefail

# Building and running.
packages=(
  cmake g++ ninja-build ccache pkg-config
  qt6-base-dev librsvg2-bin libsqlite3-dev nlohmann-json3-dev libcli11-dev
  libtag1-dev zlib1g-dev libbrotli-dev libheif-dev libpcre2-dev liburing-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # Qt's own texts (standard buttons, file dialogs) in the user's language.
  qt6-translations-l10n
)

# Tools that write the real files the tests read (tags, photos, file systems).
test_packages=(
  eyed3 lame sox flac vorbis-tools opus-tools speex wavpack ffmpeg
  libimage-exiftool-perl imagemagick libheif-examples libjxl-tools
  dosfstools desktop-file-utils
  # The file managers' Python bindings and typelibs that the adapters' tests drive, Nemo's
  # settings schema and gsettings for install-integration's bulk-rename setting.
  python3-gi python3-nautilus nemo-python python3-caja thunarx-python
  gir1.2-nautilus-4.0 gir1.2-nemo-3.0 gir1.2-caja-2.0 gir1.2-thunarx-3.0 nemo-data libglib2.0-bin
  # The file managers themselves on a virtual display, driven through the accessibility bus
  # (scripts/file-manager-e2e.sh, the filemanagers.e2e test).
  thunar nautilus nemo caja xvfb xdotool dbus at-spi2-core python3-pyatspi
  # The manual pages' render check and the shells whose completions the tests run.
  man-db groff-base zsh fish
)

# Making the .deb (dpkg-shlibdeps computes its Depends) and checking it and its desktop data
# (scripts/package.sh; the packaging.install test builds and checks the package too).
package_packages=(dpkg-dev lintian appstream desktop-file-utils)

# The fuzz targets (clang with its sanitizer and libFuzzer runtime), scripts/tidy.sh and
# scripts/format.sh.
check_packages=(clang libclang-rt-14-dev clang-tidy-14 clang-format-14)

for option in "$@"; do
  case "$option" in
    --tests) packages+=("${test_packages[@]}" "${package_packages[@]}") ;;
    --package) packages+=("${package_packages[@]}") ;;
    --checks) packages+=("${check_packages[@]}") ;;
    *) echo "usage: scripts/deps.sh [--tests] [--package] [--checks]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Velorin needs these packages: ${missing[*]}" >&2
  echo "Run: sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
