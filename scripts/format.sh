#!/usr/bin/env bash
# Lays out Velorin's C++ sources with clang-format and the project's .clang-format.
#   scripts/format.sh           rewrites every tracked .cpp and .h file in place
#   scripts/format.sh --check   changes nothing; lists the files that differ and fails if any do
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh" --checks
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
case "${1:-}" in
  "") clang-format-14 -i "${files[@]}" ;;
  --check)
    differ=()
    for f in "${files[@]}"; do
      clang-format-14 "$f" | cmp -s - "$f" || differ+=("$f")
    done
    if [ ${#differ[@]} -gt 0 ]; then
      printf 'not laid out by .clang-format: %s\n' "${differ[@]}" >&2
      exit 1
    fi ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac
