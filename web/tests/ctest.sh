#!/bin/sh
# ctest's entry to the browser tests: they run against the page scripts/web.sh built last, and
# are skipped (status 77) where there is none, or no chromium or playwright-core to run them.
root=$(cd "$(dirname "$0")/../.." && pwd)
[ -f "$root/build-web/site/index.html" ] && [ -d "$root/build-web/stage" ] || { echo "no web build (scripts/web.sh builds it)"; exit 77; }
[ -d "$root/web/node_modules/playwright-core" ] || { echo "no playwright-core (scripts/web.sh installs it)"; exit 77; }
command -v "${SKEWERS_CHROMIUM:-chromium}" >/dev/null || { echo "no chromium"; exit 77; }
exec node --test "$root/web/tests/"
