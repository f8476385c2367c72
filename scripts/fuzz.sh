#!/usr/bin/env bash
# Builds the fuzzers and runs them, JOBS (3) at a time.  Usage: scripts/fuzz.sh [SECONDS [TARGET...]]
#
# Corpora, logs and finds stay in build-fuzz/. Once a find is mended, shrink it with the fuzzer's
# -minimize_crash=1 and keep it in fuzz/finds/TARGET/, where the ordinary tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
jobs=${JOBS:-3}
scripts/setup.sh clang-19 libclang-rt-19-dev llvm-19
cmake --preset fuzz
cmake --build --preset fuzz --parallel "$jobs"
cd build-fuzz

# Every input is written to files, so keep those in memory.
TMPDIR=$(mktemp -d -p /dev/shm)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
# Recording where each block was allocated is slow. A find run by itself shows it.
export ASAN_OPTIONS=malloc_context_size=0:quarantine_size_mb=32

./vexo-fuzz-seeds corpus
mkdir -p finds logs
targets=("${@:2}")
((${#targets[@]} > 0)) || mapfile -t targets < <(ls corpus)

fuzz() {
  local seconds=$1 target=$2
  if "./fuzz-$target" -max_total_time="$seconds" -malloc_limit_mb=256 -rss_limit_mb=2048 \
    -timeout=10 -entropic_scale_per_exec_time=1 -len_control=10 \
    -artifact_prefix="$PWD/finds/$target-" "$PWD/corpus/$target" 2>"logs/$target"; then
    echo "$target: $(tail -n 1 "logs/$target")"
  else
    echo "$target: FAILED, see $PWD/logs/$target"
    return 1
  fi
}
export -f fuzz
printf '%s\n' "${targets[@]}" | xargs -n 1 -P "$jobs" bash -c 'fuzz "$@"' _ "$seconds"
