#!/usr/bin/env bash
# Runs clang-tidy over the given files, or over everything but the tests. Needs a finished build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang-tidy
(($# > 0)) || set -- src tools bench fuzz
git ls-files -- "$@" | grep '\.cpp$' | xargs -n 4 -P "$(nproc)" clang-tidy -p build --quiet
