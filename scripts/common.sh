# Shared by the scripts (sourced, not run): the build folder, the parallel jobs and configuring a
# build from CMakePresets.json.
#
#   SKEWERS_BUILD_DIR   the build folder (default: the preset's own, e.g. build/ for dev)
#   SKEWERS_JOBS        parallel compile jobs (default: every core)
#   SKEWERS_CMAKE_ARGS  extra configure arguments, e.g. -DSKEWERS_WERROR=ON
skewers_jobs=${SKEWERS_JOBS:-$(nproc)}

# skewers_build_dir PRESET: the folder the preset builds in (its binaryDir in CMakePresets.json),
# unless SKEWERS_BUILD_DIR says otherwise.
skewers_build_dir() {
  if [ -n "${SKEWERS_BUILD_DIR:-}" ]; then
    echo "$SKEWERS_BUILD_DIR"
    return
  fi
  /usr/bin/python3 - "$1" <<'PY'
import json, sys
presets = {p["name"]: p for p in json.load(open("CMakePresets.json"))["configurePresets"]}
preset = presets[sys.argv[1]]
while "binaryDir" not in preset:
    preset = presets[preset["inherits"]]
print(preset["binaryDir"].replace("${sourceDir}/", ""))
PY
}

# skewers_configure PRESET DIR: configures DIR from the preset, quietly unless it fails. Native
# builds compile through ccache when it is there (its cache lives in ~/.cache/ccache, outside the
# clone), so a second CI run on the same machine recompiles only what changed, in whatever folder
# it was cloned: paths count relative to the clone.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
skewers_configure() {
  local log launcher=()
  if [ "$1" != web ] && command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  # shellcheck disable=SC2086  # SKEWERS_CMAKE_ARGS is a list of arguments
  if ! log=$(cmake --preset "$1" -B "$2" "${launcher[@]}" ${SKEWERS_CMAKE_ARGS:-} 2>&1); then
    echo "$log" >&2
    echo "cmake could not configure $2 (preset $1)" >&2
    return 1
  fi
}

# skewers_installed_size ROOT: the Installed-Size of a package's files laid out under ROOT, as
# dpkg counts it: each file and link in whole KiB, one KiB for every other entry (DEBIAN/ aside).
skewers_installed_size() {
  (cd "$1" && find . -mindepth 1 -path ./DEBIAN -prune -o \( -type f -o -type l \) -printf '%s\n' -o -printf '0\n' |
    awk '{ kib += $1 == 0 ? 1 : int(($1 + 1023) / 1024) } END { print kib }')
}
