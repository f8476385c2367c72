#!/usr/bin/env bash
# days_work.sh PROGRAM DATA_LOCATION
# Works the real program by keys alone, and reads its answers from the clipboard and its files.
set -euo pipefail
program=$1
data=$2
source "$(dirname "$0")/desktop.sh"

main="1998 Tobrel's Druvo"
note="Ask about tonics at the next visit"

start() {
  "$program" &
  pid=$!
  window VEXO
  keys Return
  window "$main"
}

has_ended() { ! kill -0 "$pid"; }

quit() {
  window "$main"
  keys alt+f x
  eventually has_ended
  wait "$pid"
}

document_shown() {
  window "$main"
  keys alt+e l
  copied "$1"
}

open_drug_volume() {
  keys Down Return
  window "Druvo Drug Reference"
  keys Return
  window "$main"
}

# Enter adds the name once the list has caught up with the typing.
was_added() {
  keys Return
  ! cmp -s PATIENTS.DB before
}

add_drug() {
  cp PATIENTS.DB before
  write "$1"
  keys Tab
  eventually was_added
}

finding_listed() {
  keys Down ctrl+c
  copied "$1"
}

printf '[DATA]\ndatapath=%s\n' "$data" >druvo.ini

echo "Browse to a document"
start
open_drug_volume
keys Down Return
write dovag
keys Return Down Return
document_shown $'Dovagulane\nUses and dosage\nAtrial fibrillation: 2 to 5 mg'

echo "Check two drugs"
keys alt+d i
window "Interaction tool"
add_drug dovag
add_drug ibro
keys ctrl+Tab
finding_listed "Dovagulane with Dolase inhibitors; clinical significance: high"
keys Escape
window "$main"

echo "Search, and open a hit"
keys alt+s s
window Search
write '"fibrase inhibitors prevent"'
press_until "Search Results" alt+v
keys Return
document_shown "SECTION: Starting an anticoagulant"

echo "Write a note and add a bookmark"
keys alt+e n
window Notes
write "$note"
keys Tab Return
window "$main"
keys alt+n m
window Bookmarks
write "My place"
keys Return
window "$main"

echo "Export"
keys ctrl+s
window Save
keys Return
window "Save As"
write exported
keys Return
eventually grep -q "$note" exported.txt
grep -q "prevent two of every three strokes" exported.txt
quit

echo "Start again and find the drugs, the bookmark and the note"
start
open_drug_volume
keys alt+d i
window "Interaction tool"
keys ctrl+Tab
finding_listed "Dovagulane with Dolase inhibitors"
keys Down
finding_listed "Ibrodolfen with Fibrase inhibitors"
keys Escape
window "$main"

keys alt+n m
window Bookmarks
keys alt+g
document_shown "SECTION: Starting an anticoagulant"
keys alt+e n
window Notes
keys ctrl+a ctrl+c
copied "$note"
keys Escape
quit
