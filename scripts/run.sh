#!/usr/bin/env bash
# Installs what is missing, builds and starts Velorin.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh" >&2
bin="${VELORIN_BUILD_DIR:-$root/build}/bin"
if [ -x "$bin/velorin" ]; then
  exec "$bin/velorin" "$@"
fi
if [ $# -eq 0 ]; then
  exec "$bin/velorin-cli" --help
fi
exec "$bin/velorin-cli" "$@"
