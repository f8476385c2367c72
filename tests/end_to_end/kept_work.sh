#!/usr/bin/env bash
# kept_work.sh PROGRAM DATA_LOCATION
# What the reader did is kept when the program is killed, and asked about on each way out; what
# they select is theirs to paste elsewhere.
set -euo pipefail
program=$1
data=$2
source "$(dirname "$0")/desktop.sh"

main="1998 Tobrel's Druvo"
dosage="Atrial fibrillation: 2 to 5 mg"
venous="Venous thrombosis: 5 mg each evening"

start() {
  "$program" &
  pid=$!
  window VEXO
  keys Return
  window "$main"
  main_id=$(xdotool getwindowfocus)
}

is_running() { kill -0 "$pid"; }
has_ended() { ! is_running; }

document_shown() {
  window "$main"
  keys alt+e l
  copied "$1"
}

open_dosage() {
  keys Down Return
  window "Druvo Drug Reference"
  keys Return
  window "$main"
  keys Down Return
  write dovag
  keys Return Down Return
  document_shown "$dosage"
}

primary() { timeout 5 xclip -out -selection primary; }
primary_holds() { [[ $(primary) == *"$1"* ]]; }

# A question of the program has the main window's title, and each is a window of its own. What it
# says is left to the program's own tests: here it is told by its place in the order.
last_box=none
box_is_new() {
  local focus
  focus=$(xdotool getwindowfocus)
  [[ $focus != "$main_id" && $focus != "$last_box" ]] && has_focus "$main" && last_box=$focus
}
# asked LIST: the question about LIST comes up.
asked() { eventually box_is_new; }
main_has_focus() { [[ $(xdotool getwindowfocus) == "$main_id" ]]; }
back_in_main() {
  eventually main_has_focus
  is_running
}

printf '[DATA]\ndatapath=%s\n' "$data" >druvo.ini

echo "A selection is what a middle click pastes, and the clipboard stays as it was"
start
open_dosage
printf 'kept' | xclip -in -selection clipboard
eventually clipboard_holds kept
# The second line of the text, from its first letter to past its end.
xdotool mousemove --window "$main_id" 14 252 mousedown 1 \
  mousemove --window "$main_id" 200 252 mousemove --window "$main_id" 482 252 mouseup 1
eventually primary_holds "$venous"
selected=$(primary)
[[ $(clipboard) == kept ]]
keys ctrl+c
copied "$venous"
[[ $(clipboard) == "$selected" ]]

echo "A bookmark is on disk at once: a kill does not lose it"
keys alt+n m
window Bookmarks
write "Before the kill"
keys Return
window "$main"
eventually grep -q "Before the kill" druvo.bmk
kill -KILL "$pid"
wait "$pid" || true
start
keys alt+n m
window Bookmarks
keys alt+g
document_shown "$dosage"

echo "Each way out asks about each list that holds documents"
keys ctrl+s
window Save
keys alt+a
window "$main"
keys ctrl+p
window Print
keys alt+a
window "$main"

keys alt+F4
asked save_list
keys Escape
back_in_main

keys alt+f x
asked save_list
keys n
asked print_list
keys Escape
back_in_main

echo "A save that is cancelled keeps the program and its lists; the same way out then works"
keys alt+F4
asked save_list
keys y
window "Save As"
keys Escape
back_in_main

keys alt+F4
asked save_list
keys y
window "Save As"
write lists
keys Return
asked print_list
keys n
eventually has_ended
wait "$pid"
grep -q "$dosage" lists.txt
