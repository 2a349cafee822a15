#!/usr/bin/env bash
# Builds the game as a web page into build-web/site/ with Debian's Emscripten:
#   scripts/web.sh          build the page
#   scripts/web.sh serve    build it and serve it on http://127.0.0.1:8080/ for play (gzip, and
#                           the caching headers a host needs: see the README)
#   scripts/web.sh test     build it and run the browser tests (headless chromium)
# The C libraries are built once from Debian's source packages into ~/.cache (web-deps.sh);
# the archives and icons come from the desktop build's asset pipeline.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-build}
jobs=${SKEWERS_JOBS:-$(nproc)}
scripts/install-deps.sh web

# Debian's emcc runs its JS optimizer with node and needs Debian's acorn on the module path.
export NODE_PATH=/usr/share/nodejs

desktop=${SKEWERS_BUILD_DIR:-build}
cmake -S . -B "$desktop" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${SKEWERS_CMAKE_ARGS:-} >/dev/null
cmake --build "$desktop" -j"$jobs" --target skewers_assets

deps=$(SKEWERS_JOBS=$jobs scripts/web-deps.sh)
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DSKEWERS_WEB_DEPS="$deps" \
  -DBUILD_TESTING=OFF -DSKEWERS_BENCH=OFF -DSKEWERS_ASSETS=OFF ${SKEWERS_WEB_CMAKE_ARGS:-} >/dev/null
cmake --build build-web -j"$jobs" --target skewers

# The files of the build, staged under their plain names; web/assemble.mjs names each after its
# content and writes the page and the service worker that list them.
stage=build-web/stage
rm -rf "$stage"
mkdir -p "$stage"
cp web/index.html web/boot.js web/sw.js web/manifest.webmanifest build-web/skewers.js build-web/skewers.wasm \
  assets/art/icon/icon.svg "$desktop/icons/icon-192.png" "$desktop/icons/icon-512.png" "$stage/"
: >"$stage/package.txt"
for file in font gameatlas sound mainqx03 $(cd "$desktop/StreamingAssets" && find Resources -type f | sort); do
  mkdir -p "$stage/$(dirname "$file")"
  cp "$desktop/StreamingAssets/$file" "$stage/$file"
  echo "$file" >>"$stage/package.txt"
done
node web/assemble.mjs "$stage" build-web/site

# The browser tests' one npm package, exactly as the lock file pins it.
if [ ! -d web/node_modules/playwright-core ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && npm ci --no-audit --no-fund --loglevel=error)
fi

case $mode in
  build) ;;
  serve) exec node web/server.mjs build-web/site 8080 ;;
  test) exec node --test web/tests/ ;;
  *) echo "usage: scripts/web.sh [build|serve|test]" >&2; exit 2 ;;
esac
