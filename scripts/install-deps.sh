#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the asset pipeline need.
# Only what is missing is installed, with sudo when not root. `install-deps.sh web` adds what the
# web page needs: Debian's Emscripten, the source-package tools, chromium for the browser tests
# and npm (unless a node with npm is already there). `install-deps.sh package` adds the tools that
# build and check the Debian package (scripts/package.sh, scripts/package-test.sh).
set -euo pipefail
# Callers capture other scripts' standard output as their result (a path, a figure): apt's and
# dpkg's chatter belongs on standard error.
exec 1>&2
packages=(
  build-essential cmake pkg-config git python3 ccache
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libzip-dev libpng-dev
  nlohmann-json3-dev libssl-dev libstb-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev clang-format-14
  fonts-noto-cjk fonts-noto-core librsvg2-bin python3-fonttools python3-pil zip vorbis-tools pngquant zopfli
  xvfb x11-apps imagemagick xdotool
)
if [ "${1:-}" = web ]; then
  packages+=(emscripten dpkg-dev chromium)
  command -v npm >/dev/null || packages+=(npm)
fi
if [ "${1:-}" = package ]; then
  packages+=(dpkg-dev file fakeroot lintian desktop-file-utils appstream)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
