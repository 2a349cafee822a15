#!/usr/bin/env bash
# Fails when a C++ source of the tree differs from what .clang-format makes of it, and names the
# files. Skipped (77) where clang-format is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$format" ] || { echo "clang-format not found: format check skipped"; exit 77; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v -e '^fuzz/corpus/' -e '^fuzz/crashes/')
# One run over every file; its complaints name file:line.
if ! report=$("$format" --dry-run -Werror "${files[@]}" 2>&1); then
  echo "not formatted (run clang-format -i on them):"
  grep -o '^[^:]*:[0-9]*' <<<"$report" | cut -d: -f1 | sort -u
  exit 1
fi
