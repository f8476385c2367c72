#!/usr/bin/env bash
# Installs what is missing, builds, and starts VEXO; on the sample data, unless it has been pointed
# at other data before.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --preset default
cmake --build --preset default --target vexo vexo_sample

build=$PWD/build
home=${XDG_DATA_HOME:-$HOME/.local/share}/vexo
mkdir -p "$home"
cd "$home"
if [[ -z $(find . -maxdepth 1 -iname druvo.ini) ]]; then
  printf '[DATA]\r\ndatapath=%s\r\n' "$build/sample" >druvo.ini
fi
exec "$build/vexo"
