#!/usr/bin/env bash
# Builds the game as a web page into build-web/site/ with Debian's Emscripten:
#   scripts/web.sh          build the page
#   scripts/web.sh serve    build it and serve it on http://127.0.0.1:8080/ for play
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
  -DBUILD_TESTING=OFF -DSKEWERS_BENCH=OFF -DSKEWERS_ASSETS=OFF >/dev/null
cmake --build build-web -j"$jobs" --target skewers

site=build-web/site
rm -rf "$site"
mkdir -p "$site/icons"
cp web/index.html web/boot.js web/manifest.webmanifest build-web/skewers.js build-web/skewers.wasm "$site/"
cp "$desktop/icons/icon-192.png" "$desktop/icons/icon-512.png" "$site/icons/"
package=()
for file in font gameatlas sound mainqx03 $(cd "$desktop/StreamingAssets" && find Resources -type f | sort); do
  mkdir -p "$site/$(dirname "$file")"
  cp "$desktop/StreamingAssets/$file" "$site/$file"
  package+=("$file")
done

# The build's version names the offline cache: any changed file makes a new one.
version=$(cd "$site" && find . -type f -print0 | sort -z | xargs -0 sha1sum | sha1sum | cut -c1-12)
files=$(cd "$site" && find . -type f | sed 's|^\./||' | sort)
json() { printf '%s\n' "$@" | /usr/bin/python3 -c 'import json,sys; print(json.dumps(sys.stdin.read().split()))'; }
build="{\"version\":\"$version\",\"package\":$(json "${package[@]}"),\"files\":$(json ./ build.js $files)}"
echo "self.SKEWERS_BUILD = $build;" >"$site/build.js"
sed "s|/\* build \*/ null|$build|" web/sw.js >"$site/sw.js"
echo "web: built $site (version $version)" >&2

# The browser tests' one npm package, exactly as the lock file pins it.
if [ ! -d web/node_modules/playwright-core ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && npm ci --no-audit --no-fund --loglevel=error)
fi

case $mode in
  build) ;;
  serve)
    echo "web: serving http://127.0.0.1:8080/ (Ctrl-C stops)" >&2
    exec /usr/bin/python3 -m http.server 8080 --bind 127.0.0.1 --directory "$site" ;;
  test) exec node --test web/tests/ ;;
  *) echo "usage: scripts/web.sh [build|serve|test]" >&2; exit 2 ;;
esac
