# A private desktop in a temporary directory, and the means to work a program on it from outside.
# Nothing waits for a fixed time: each step is tried until it shows its result.

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/.config XDG_CACHE_HOME=$work/.cache
export XDG_DATA_HOME=$work/.local/share XDG_STATE_HOME=$work/.local/state QT_QPA_PLATFORM=xcb
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME SESSION_MANAGER QT_IM_MODULE

# eventually COMMAND...
eventually() {
  local deadline=$((SECONDS + 40))
  until "$@" 2>/dev/null; do
    if ((SECONDS > deadline)); then
      echo "never happened: $*" >&2
      echo "active window: $(xdotool getactivewindow getwindowname)" >&2
      echo "clipboard: $(clipboard)" >&2
      exit 1
    fi
    sleep 0.05
  done
}

keys() { xdotool key --delay 30 "$@"; }
write() { xdotool type --delay 10 "$1"; }
clipboard() { timeout 5 xclip -out -selection clipboard; }

has_focus() { [[ $(xdotool getwindowfocus getwindowname) == "$1" ]]; }
window() { eventually has_focus "$1"; }

# A control may be enabled only once the program has caught up: press its keys until they open
# the window, but never again once it is open.
pressed_into() {
  has_focus "$1" && return
  keys "${@:2}"
  sleep 0.2
  has_focus "$1"
}
press_until() { eventually pressed_into "$@"; }

clipboard_holds() { [[ $(clipboard) == *"$1"* ]]; }
copied() { eventually clipboard_holds "$1"; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset 3>display 2>/dev/null &
eventually test -s display
DISPLAY=:$(<display)
export DISPLAY
openbox --startup 'touch managed' >/dev/null 2>&1 &
eventually test -e managed
