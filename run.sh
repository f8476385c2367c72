#!/usr/bin/env bash
# Installs what is missing, builds, and starts VEXO; on the sample data, unless it has been pointed
# at other data before.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --preset default
cmake --build --preset default --target vexo vexo_sample

# Works on the line of the first datapath in section [DATA] of the ini file $2, read as the program
# reads it: "print" prints its value, "replace" sets it to $SAMPLE and prints the whole file.
datapath() {
  awk -v action="$1" '
    function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
    { line = $0; cr = sub(/\r$/, "", line); text = trim(line) }
    text ~ /^\[/ { data = tolower(trim(substr(text, 2, index(text "]", "]") - 2))) == "data" }
    data && !found && index(text, "=") && tolower(trim(substr(text, 1, index(text, "=") - 1))) == "datapath" {
      found = 1
      if (action == "print") {
        value = trim(substr(text, index(text, "=") + 1))
        if (value ~ /^".*"$/ && length(value) >= 2) value = substr(value, 2, length(value) - 2)
        print value
        exit
      }
      $0 = "datapath=" ENVIRON["SAMPLE"] (cr ? "\r" : "")
    }
    action == "replace" { print }' "$2"
}

build=$PWD/build
home=${XDG_DATA_HOME:-$HOME/.local/share}/vexo
# The user's folder and what is written there are theirs alone, as the launcher keeps them.
umask 077
mkdir -p "$home"
chmod 0700 "$home"
cd "$home"
ini=$(find . -maxdepth 1 -iname druvo.ini | head -n 1)
if [[ -z $ini ]]; then
  printf '[DATA]\r\ndatapath=%s\r\n' "$build/sample" >druvo.ini
else
  # The sample of a checkout that is gone gives way to this checkout's.
  old=$(datapath print "$ini")
  if [[ $old == */build/sample && ! -d $old && $old != "$build/sample" ]]; then
    SAMPLE=$build/sample datapath replace "$ini" >"$ini.new"
    mv "$ini.new" "$ini"
  fi
fi
exec "$build/vexo"
