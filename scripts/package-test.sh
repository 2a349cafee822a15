#!/usr/bin/env bash
# Builds the .deb and checks it the way Debian and a player's machine see it: lintian --pedantic
# reports no error or warning; desktop-file-validate and appstreamcli pass; the game is in
# /usr/games only, built with Debian's hardening and stripped of .comment; Installed-Size is what
# the files take; its dependencies resolve; and the game installed into a fresh root (dpkg -x,
# with this machine's runtime libraries) starts from the menu's command, finds its archives and
# its window icon in the share folder, reaches the start screen, and without HOME writes nothing
# into the package's folders.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
fail() { echo "package test: $*" >&2; exit 1; }
deb=$(scripts/package.sh)
# The capture must be the package itself, never a line of some tool's progress output.
[ -f "$deb" ] || fail "package.sh printed '$deb', which is not a file"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
field() { dpkg-deb -f "$deb" "$1"; }
field Depends | grep -q 'libsdl2-2.0-0' || fail "the package does not depend on SDL2"
apt-get install -s -qq --no-install-recommends "./$deb" >/dev/null || fail "its dependencies do not resolve"

# lintian at its most particular: an E or W tag fails, I and P tags are shown.
report=$(lintian --pedantic --info --fail-on error,warning "$deb" 2>&1) ||
  { echo "$report" >&2; fail "lintian reports errors or warnings"; }
echo "$report" | grep -v "running with root privileges" >&2 || true

dpkg -x "$deb" "$root/installed"
files=$root/installed
desktop-file-validate "$files/usr/share/applications/skewers.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$files"/usr/share/metainfo/*.metainfo.xml >&2 || fail "the AppStream file is not valid"
grep -q '^Exec=skewers$' "$files/usr/share/applications/skewers.desktop" || fail "the menu runs something else"
# What the publisher did not configure is left out, never made up.
if [ -z "${SKEWERS_HOMEPAGE:-}" ]; then
  [ -z "$(field Homepage)" ] || fail "the package names a home page that was not configured: $(field Homepage)"
  ! grep -q '<url type="homepage"' "$files"/usr/share/metainfo/*.metainfo.xml || fail "the AppStream file names a home page that was not configured"
fi
if [ -z "${SKEWERS_BUGTRACKER:-}" ]; then
  ! grep -q '<url type="bugtracker"' "$files"/usr/share/metainfo/*.metainfo.xml || fail "the AppStream file names a bug tracker that was not configured"
fi

# Debian's games policy: the program in /usr/games and nowhere else.
[ ! -e "$files/usr/bin" ] || fail "the package installs /usr/bin: $(ls "$files/usr/bin")"
game="$files/usr/games/skewers"
[ -x "$game" ] || fail "no /usr/games/skewers"
[ -f "$files/usr/share/icons/hicolor/scalable/apps/skewers.svg" ] || fail "no scalable icon"
sections=$(readelf -SW "$game")
! grep -q ' \.comment ' <<<"$sections" || fail "the program keeps its .comment section"
! grep -q ' \.debug_' <<<"$sections" || fail "the program is not stripped"
# (Captured first: grep -q ending a pipe early would fail it under pipefail.)
dynamic=$(readelf -dW "$game") segments=$(readelf -lW "$game") symbols=$(readelf --dyn-syms -W "$game")
grep -q 'FLAGS.*BIND_NOW' <<<"$dynamic" || fail "the program is not linked with -z now"
grep -q 'GNU_RELRO' <<<"$segments" || fail "the program is not linked with -z relro"
grep -q '__[a-z]*printf_chk' <<<"$symbols" || fail "the program is not built with _FORTIFY_SOURCE"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program is not built with the stack protector"

# Installed-Size as dpkg counts it.
size=$(skewers_installed_size "$files")
[ "$(field Installed-Size)" -eq "$size" ] || fail "Installed-Size says $(field Installed-Size) KiB, the files take $size KiB"

version=$(field Version)
[ "$("$game" --version)" = "skewers $version" ] || fail "--version does not say $version"
# The menu's command, found on the PATH Debian gives games; no HOME, so nothing may be written
# anywhere but a temporary folder; a window (SDL's dummy display) that finds its icon.
touch "$root/before"
state=$(printf 'wait 8\nstate\nquit\n' |
  env -u HOME -u XDG_DATA_HOME -u XDG_RUNTIME_DIR TMPDIR="$root" PATH="$files/usr/games:/usr/bin:/bin" \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy skewers --seed 1 --script - 2>"$root/log" |
  grep '"scene"' | tail -1) || true
echo "$state" | grep -q '"scene":"MainQX03"' || { cat "$root/log" >&2; fail "the installed game did not reach the game scene: $state"; }
echo "$state" | grep -q '"start":true' || fail "the installed game does not show the start screen: $state"
echo "$state" | grep -q '"archives":\["font","gameatlas","sound","mainqx03"\]' || fail "the archives did not load: $state"
! grep -q "no icon" "$root/log" || fail "the window has no icon: $(grep "no icon" "$root/log")"
grep -q "no home folder (HOME is not set): saved data goes to $root/skewers-" "$root/log" ||
  fail "without HOME the game does not say where its data goes: $(cat "$root/log")"
written=$(find "$files" -newer "$root/before")
[ -z "$written" ] || fail "without HOME the game wrote into its own folders: $written"
echo "package test: $deb installs, validates and starts"
