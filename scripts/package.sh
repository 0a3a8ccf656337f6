#!/usr/bin/env bash
# Builds Velorin's Debian package: a clean Release build in build-package/ for the prefix
# /usr, CPack's .deb (stripped, Depends from dpkg-shlibdeps), then lintian over it.
# Prints the .deb's path on standard output; VELORIN_JOBS sets how many compilers run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh" --package
build="$root/build-package"

# Nothing from an earlier build may end up in the package.
rm -rf "$build"
# Built with the flags Debian builds its own packages with, hardening included (fortified
# calls, stack protector, read-only relocations bound at start); CMake reads them from the
# environment when it first configures the build.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(cd "$root" && dpkg-buildflags --get CPPFLAGS) $(cd "$root" && dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
VELORIN_BUILD_DIR="$build" VELORIN_BUILD_TYPE=Release "$root/scripts/build.sh" \
  -DCMAKE_INSTALL_PREFIX=/usr -DVELORIN_BUILD_TESTS=OFF -DVELORIN_BUILD_BENCH=OFF >&2
(cd "$build" && cpack -G DEB -B "$build/package") >&2
deb="$(ls "$build"/package/velorin_*.deb)"

# Errors fail the package; the warnings that remain are explained in docs/architecture.md.
lintian --fail-on error --info "$deb" >&2
echo "$deb"
