#!/usr/bin/env bash
# Builds everything and runs every test headless (no display, no sound device needed).
#
#   scripts/test.sh [CTEST ARGS...]     e.g. scripts/test.sh -L unit (seconds), -L e2e, -R Options
#
# SKEWERS_PRESET picks the build (CMakePresets.json: dev, the default; release; sanitize), and
# SKEWERS_BUILD_DIR, SKEWERS_JOBS and SKEWERS_CMAKE_ARGS are honoured (scripts/common.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
scripts/install-deps.sh
preset=${SKEWERS_PRESET:-dev}
build_dir=$(skewers_build_dir "$preset")
skewers_configure "$preset" "$build_dir"
cmake --build "$build_dir" -j"$skewers_jobs"
# Tests never need a display or a sound device.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$build_dir" --output-on-failure -j"$skewers_jobs" "$@"
