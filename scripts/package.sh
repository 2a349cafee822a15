#!/usr/bin/env bash
# Builds the Debian package <build>/skewers_<version>_amd64.deb (stripped, dependencies from
# dpkg-shlibdeps) and prints its path. <build> is build-package (a release build without tests),
# or SKEWERS_PACKAGE_BUILD_DIR: CI packs the build it has just tested.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
build_dir=${SKEWERS_PACKAGE_BUILD_DIR:-build-package}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSKEWERS_BENCH=OFF >/dev/null
fi
cmake --build "$build_dir" -j"$(nproc)" >/dev/null
rm -f "$build_dir"/skewers_*_amd64.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
debs=("$build_dir"/skewers_*_amd64.deb)
[ -f "${debs[0]}" ] || { echo "package.sh: cpack made no package" >&2; exit 1; }
echo "${debs[0]}"
