#!/usr/bin/env bash
# Checks that package.sh's standard output is its result alone while packages are being
# installed, as on a fresh machine without lintian and desktop-file-utils: stand-ins for
# dpkg-query, apt-get and sudo, first on the PATH, report those two missing and print apt's and
# dpkg's progress on standard output, as the real ones do. Nothing is installed or removed, so
# it runs after package-test.sh has installed the real tools.
set -euo pipefail
cd "$(dirname "$0")/.."
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
for arg; do
  case $arg in lintian | desktop-file-utils) exit 1 ;; esac
done
exec /usr/bin/dpkg-query "$@"
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
echo "Selecting previously unselected package lintian."
echo "(Reading database ... 123456 files and directories currently installed.)"
echo "Unpacking lintian (2.116.3) ..."
echo "Setting up desktop-file-utils (0.26-1) ..."
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$stubs/sudo"
chmod +x "$stubs"/*
out=$(PATH="$stubs:$PATH" scripts/package.sh 2>"$stubs/log") || { cat "$stubs/log" >&2; exit 1; }
grep -q "installing: .*lintian" "$stubs/log" || { echo "capture test: the stand-ins were not used" >&2; exit 1; }
if [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || [ ! -f "$out" ]; then
  printf 'capture test: package.sh printed more than its package on standard output:\n%s\n' "$out" >&2
  exit 1
fi
echo "capture test: package.sh prints only $out while packages are installed"
