#!/usr/bin/env bash
# Installs what is missing, builds and starts Velorin, the desktop program; arguments
# go to it ("-s NAME", "-e COMMAND", files).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" >&2
exec "${VELORIN_BUILD_DIR:-$root/build}/bin/velorin" "$@"
