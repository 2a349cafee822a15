#!/usr/bin/env bash
# Builds the game and its archives (nothing else: no tests, benchmarks or fuzz programs) and
# starts it in a window. Extra arguments go to the game. SKEWERS_BUILD_DIR (default build/, the
# dev preset), SKEWERS_JOBS and SKEWERS_CMAKE_ARGS are honoured (scripts/common.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
scripts/install-deps.sh
build_dir=$(skewers_build_dir dev)
skewers_configure dev "$build_dir"
cmake --build "$build_dir" -j"$skewers_jobs" --target skewers
exec "$build_dir/skewers" "$@"
