#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.  Usage: ./test.sh [PRESET [CMAKE_OPTION...]]
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-default}
scripts/setup.sh
cmake --preset "$preset" "${@:2}"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
