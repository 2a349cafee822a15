#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan, and runs each for a
# while; fails when any target finds a crash, leak, timeout or sanitizer report.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     default: 60 s each, every target, two at a time
#
# The targets come from the sanitizer build (preset fuzz, the same build as preset sanitize:
# clang, ASan, UBSan and fuzzer instrumentation), in SKEWERS_BUILD_DIR (default build-sanitize).
# Each starts from its committed seeds (fuzz/corpus/<name>), the seeds that build takes from the
# real package (<build>/fuzz-seeds/<name>) and every past crash (fuzz/crashes/<name>). New inputs
# go to SKEWERS_FUZZ_WORK (default <build>/fuzz-work), outside the committed corpus; a finding is
# left there as <name>-crash-… and is named on failure. A fixed finding belongs in
# fuzz/crashes/<name>/, where the plain tests replay it. SKEWERS_FUZZ_JOBS targets run at once
# (default 2); SKEWERS_JOBS and SKEWERS_CMAKE_ARGS are honoured for the build.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
scripts/install-deps.sh
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
build_dir=$(skewers_build_dir fuzz)
work=${SKEWERS_FUZZ_WORK:-$build_dir/fuzz-work}
jobs=${SKEWERS_FUZZ_JOBS:-2}
skewers_configure fuzz "$build_dir"
cmake --build "$build_dir" -j"$skewers_jobs" --target skewers_fuzz_targets
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$build_dir"/fuzz/fuzz_*; do targets+=("${program##*/fuzz_}"); done
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
run_one() {
  local name=$1 out="$work/$1"
  mkdir -p "$out/corpus"
  local seeds=()
  for dir in "fuzz/corpus/$name" "$build_dir/fuzz-seeds/$name" "fuzz/crashes/$name"; do
    [ -d "$dir" ] && seeds+=("$dir")
  done
  if "$build_dir/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=300000 \
      -print_final_stats=1 -artifact_prefix="$out/$name-" "$out/corpus" "${seeds[@]}" >"$out/log.txt" 2>&1; then
    echo "fuzz_$name: clean, $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$out/log.txt" | cut -d' ' -f2) runs," \
         "$(grep -o 'cov: [0-9]*' "$out/log.txt" | tail -1)"
  else
    echo "fuzz_$name: FINDING (see $out/log.txt)"; ls "$out"/"$name"-* 2>/dev/null
    return 1
  fi
}
export -f run_one
export build_dir work seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
