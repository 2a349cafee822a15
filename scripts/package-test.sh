#!/usr/bin/env bash
# Builds the .deb and checks it the way a player's machine would see it: the package's files pass
# desktop-file-validate, appstreamcli and lintian; its dependencies resolve; and the game
# installed into a fresh root (dpkg -x, with this machine's runtime libraries) starts headless
# from the menu's command, finds its archives beside itself and reaches the start screen.
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "package test: $*" >&2; exit 1; }
deb=$(scripts/package.sh)
# The capture must be the package itself, never a line of some tool's progress output.
[ -f "$deb" ] || fail "package.sh printed '$deb', which is not a file"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "the package does not depend on SDL2"
apt-get install -s -qq --no-install-recommends "./$deb" >/dev/null || fail "its dependencies do not resolve"
report=$(lintian --fail-on error "$deb" 2>&1) || { echo "$report" >&2; fail "lintian reports errors"; }
echo "$report" | grep -v "running with root privileges" >&2 || true

dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/skewers.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >&2 || fail "the AppStream file is not valid"
grep -q '^Exec=skewers$' "$root/usr/share/applications/skewers.desktop" || fail "the menu runs something else"

game="$root/usr/games/skewers"
version=$(dpkg-deb -f "$deb" Version)
[ "$("$game" --version)" = "skewers $version" ] || fail "--version does not say $version"
state=$(printf 'wait 8\nstate\nquit\n' |
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --seed 1 --data-dir "$root/data" --script - |
  grep '"scene"' | tail -1)
echo "$state" | grep -q '"scene":"MainQX03"' || fail "the installed game did not reach the game scene: $state"
echo "$state" | grep -q '"start":true' || fail "the installed game does not show the start screen: $state"
echo "$state" | grep -q '"archives":\["font","gameatlas","sound","mainqx03"\]' || fail "the archives did not load: $state"
echo "package test: $deb installs, validates and starts"
