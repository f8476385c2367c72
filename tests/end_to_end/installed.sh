#!/usr/bin/env bash
# installed.sh BUILD_DIRECTORY
# Installs VEXO under a prefix whose bin is not on the PATH and starts it as the desktop's menu
# does, by the Exec line of its desktop entry, with nobody to read what it writes to a terminal.
set -euo pipefail
build=$1
source "$(dirname "$0")/desktop.sh"

prefix="$work/my apps"
cmake --install "$build" --prefix "$prefix" >/dev/null
exec_line=$(grep '^Exec=' "$prefix/share/applications/vexo.desktop")
if [[ $exec_line != "Exec=\"$prefix/bin/vexo\"" ]]; then
  echo "the desktop entry has $exec_line" >&2
  exit 1
fi
launcher=$prefix/bin/vexo
folder=$XDG_DATA_HOME/vexo

# A message is up, and waits to be read; with VEXO_SHOTS set, a picture of the screen is taken
# into that folder under the name given.
told() {
  window "1998 Tobrel's Druvo"
  kill -0 "$pid"
  if [[ -n ${VEXO_SHOTS:-} ]]; then
    sleep 0.5
    import -window root "$VEXO_SHOTS/$1.png"
  fi
  keys Return
}

# ended_with STATUS: the program started last has ended with that exit status.
ended_with() {
  local status=0
  wait "$pid" || status=$?
  if ((status != $1)); then
    echo "ended with $status, not $1" >&2
    exit 1
  fi
}

echo "A first start asks for the disc, and dismissed it says how to name one"
"$launcher" &
pid=$!
window "CD-ROM Installation"
keys Escape
told no-data
ended_with 1
[[ $(stat -c %a "$folder") == 700 ]]
if [[ -n $(find "$folder" -mindepth 1 ! -perm 0600) ]]; then
  echo "readable by others: $(find "$folder" -mindepth 1 ! -perm 0600)" >&2
  exit 1
fi

# A folder that cannot be written, with the marker from a set-up or without it.
read_only() {
  if ((EUID == 0)); then
    unshare -m sh -c 'mount --bind -o ro "$0" "$0" && exec "$1"' "$folder" "$launcher"
  else
    chmod a-w "$folder"
    "$launcher"
  fi
}
for marker in present absent; do
  echo "A folder that cannot be written to is told in a window, with the marker $marker"
  chmod u+w "$folder"
  rm -f "$folder/vexo.stc"
  [[ $marker == absent ]] || : >"$folder/vexo.stc"
  read_only &
  pid=$!
  told "read-only-$marker"
  ended_with 1
done
chmod u+w "$folder"
