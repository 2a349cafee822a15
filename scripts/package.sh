#!/usr/bin/env bash
# Builds the Debian package <build>/skewers_<version>_amd64.deb from the release build (Release,
# Debian's hardening flags, stripped, dependencies from dpkg-shlibdeps) and prints its path, the
# only line on standard output. <build> is build-release/ or SKEWERS_BUILD_DIR; only the game,
# its archives and its files are built for it (CI tests the same build first). SKEWERS_JOBS and
# SKEWERS_CMAKE_ARGS are honoured (scripts/common.sh). SKEWERS_HOMEPAGE and SKEWERS_BUGTRACKER,
# when set, go into the package's files, and are left out otherwise. A .deb must name its
# maintainer: SKEWERS_MAINTAINER ("Name <address>"), or DEBFULLNAME and DEBEMAIL as for Debian's
# own tools; nothing is made up.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
scripts/install-deps.sh package
build_dir=$(skewers_build_dir release)
published=()
for fact in MAINTAINER HOMEPAGE BUGTRACKER; do
  var=SKEWERS_$fact
  [ -n "${!var:-}" ] && published+=("-D$var=${!var}")
done
skewers_configure release "$build_dir"
[ ${#published[@]} -eq 0 ] || cmake "${published[@]}" "$build_dir" >/dev/null
if ! grep -q '^SKEWERS_MAINTAINER:STRING=.' "$build_dir/CMakeCache.txt" && [ -z "${DEBEMAIL:-}" ]; then
  echo "package.sh: a Debian package names its maintainer: set SKEWERS_MAINTAINER=\"Name <address>\" (or DEBFULLNAME and DEBEMAIL)" >&2
  exit 1
fi
cmake --build "$build_dir" -j"$skewers_jobs" --target skewers skewers_dist >&2
rm -f "$build_dir"/skewers_*_amd64.deb
(cd "$build_dir" && cpack -G DEB >&2)
debs=("$build_dir"/skewers_*_amd64.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "package.sh: cpack made no package" >&2; exit 1; }
# CPack counts Installed-Size its own way; apt shows and lintian checks dpkg's count.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -R "$deb" "$unpacked/root"
sed -i "s/^Installed-Size: .*/Installed-Size: $(skewers_installed_size "$unpacked/root")/" "$unpacked/root/DEBIAN/control"
dpkg-deb --root-owner-group -b "$unpacked/root" "$deb" >&2
echo "$deb"
