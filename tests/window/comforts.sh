#!/usr/bin/env bash
# The everyday comforts in real windows under Xvfb, with a tray host from
# Debian's packages (trayer): the main window moved by the window system
# comes back there at the next start; the settings window opens with
# Ctrl+, and is worked by keys alone (her window in front, the start at
# login, the voice's loudness); the tray's emblem hides and shows her
# windows, switches her voice off through the system menu's entry and ends
# her through the exit question. The program keeps its settings in the
# test's own folder. With `openbox`, a window manager frames the windows.
# usage: comforts.sh PROGRAM EDITION PROBE [openbox]   (EDITION: mirel1 or mirel)
set -euo pipefail
program=$1
edition=$2
probe=$3
manager=${4:-}
step_seconds=${MIREL_WALK_STEP_SECONDS:-20}
source "$(dirname "$0")/geometry.sh"
source "$(dirname "$0")/xvfb.sh"
require_commands trayer:trayer xprop:x11-utils desktop-file-validate:desktop-file-utils
window_test_frame "comforts-$edition${manager:+-$manager}"
export HOME=$work/home
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
unset DBUS_SESSION_BUS_ADDRESS   # the tray is the X one trayer holds
conf=$XDG_CONFIG_HOME/$edition/$edition.conf
entry=$XDG_CONFIG_HOME/autostart/$edition.desktop
tray_host=""
end_tray() { [ -z "$tray_host" ] || { kill "$tray_host" 2>/dev/null; wait "$tray_host" 2>/dev/null || true; }; }
trap 'end_tray; window_test_end' EXIT

# The position of a window's top left corner, "X Y".
where() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'; }
gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

xvfb_start "$work" || exit 1
[ -z "$manager" ] || wm_start "$work" || exit 1

step="a first start, the main window moved by the window system"
start_program
enter_main
xdotool windowmove --sync "$main" 203 117
until_true "the main window did not move" test "$(where "$main")" = "203 117"
read -r frame_x frame_y _ < <(frame "$main")   # the place kept is the frame's
end_program
grep -q "^Form1=@Point($frame_x $frame_y)\$" "$conf" ||
  fail "the place $frame_x $frame_y was not kept in $conf: $(cat "$conf" 2>/dev/null)"

step="the next start: the main window where it was"
start_program
enter_main
until_true "the main window came at $(where "$main"), not 203 117" test "$(where "$main")" = "203 117"

step="the settings window by Ctrl+, and its first box by Space"
xdotool windowfocus --sync "$main"
key ctrl+comma
settings=$(wait_window '^設定$')
xdotool windowfocus --sync "$settings"
key space
in_front() {
  local id
  id=$(xdotool search --onlyvisible --name "^$main_caption\$" 2>/dev/null | head -1) || return 1
  [ -n "$id" ] && xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE
}
until_true "her window does not ask to stay above the others" in_front
main=$(wait_window "^$main_caption\$")
until_true "her window moved when it came to the front" test "$(where "$main")" = "203 117"

step="the start at login by Tab and Space"
xdotool windowfocus --sync "$settings"
key Tab space
until_true "no autostart entry $entry" test -f "$entry"
desktop-file-validate "$entry" || fail "the autostart entry does not validate"
grep -qx "Exec=\"$(readlink -f "$program")\"" "$entry" || fail "the entry starts $(grep ^Exec "$entry")"

step="the voice's loudness by Tab and the arrow keys"
key Tab Left Left Left
step="the settings window closed by its button (Tab, Tab, Space)"
key Tab Tab space
until_true "the settings window did not close" gone '設定'

step="the tray's emblem"
trayer --edge top --align right --widthtype pixel --width 96 --heighttype pixel --height 32 \
       --transparent false >"$work/trayer.log" 2>&1 &
tray_host=$!
until_true "trayer did not show its panel" xdotool search --name '^panel$' >/dev/null 2>&1
end_program
start_program
enter_main
icon_at() {   # the middle of the program's window that is no larger than a tray's slot, "X Y ID"
  local id w h
  for id in $(xdotool search --pid "$app" 2>/dev/null); do
    read -r w h < <(xwininfo -id "$id" 2>/dev/null | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}')
    [ -n "$w" ] && [ "$w" -le 40 ] && [ "$h" -le 40 ] && [ "$w" -gt 4 ] || continue
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
    read -r x y < <(where "$id")
    echo "$((x + w / 2)) $((y + h / 2)) $id"
    return 0
  done
  return 1
}
until_true "no emblem in the tray" icon_at
read -r icon_x icon_y icon_id < <(icon_at)
xdotool mousemove --sync "$icon_x" "$icon_y" click 1
until_true "a click on the emblem did not hide her window" gone "$main_caption"
xdotool mousemove --sync "$icon_x" "$icon_y" click 1
main=$(wait_window "^$main_caption\$")
until_true "her window came back at $(where "$main")" test "$(where "$main")" = "203 117"

step="the tray menu's voice switch"
"$probe" shot "$main" "$work/line.png" $label1
shown_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
open_menu() {
  local before
  before=$(shown_windows)
  xdotool mousemove --sync "$icon_x" "$icon_y" click 3
  until_true "the tray menu did not open" test "$(shown_windows)" -gt "$before"
  sleep 0.2
}
open_menu
# hide, settings, voice, music, quit: Down lands on the first.
key Down Down Down Return
until_true "her line did not change" "$probe" differs "$main" $label1 "$work/line.png" 0.01

step="the end from the tray, through the exit question"
open_menu
key Up Return
# The exit question: a window named after her that is neither her window
# nor the emblem (which carries her window's caption as its tool tip).
question=""
deadline=$((SECONDS + step_seconds))
while [ -z "$question" ]; do
  [ $SECONDS -lt $deadline ] || fail "the exit question did not appear"
  question=$(xdotool search --onlyvisible --name "ミレルっち" 2>/dev/null | grep -vx -e "$main" -e "$icon_id" | head -1 || true)
  [ -n "$question" ] || sleep 0.1
done
xdotool windowfocus --sync "$question"
key y
ended() { ! kill -0 "$app" 2>/dev/null; }
until_true "the program did not end after Y" ended
wait "$app" || fail "the program ended with $?"
app=""

step="what was kept"
grep -q '^voiceVolume=97$' "$conf" || fail "the voice's loudness was not kept: $(cat "$conf")"
grep -q '^stayInFront=true$' "$conf" || fail "the window in front was not kept: $(cat "$conf")"
echo "ok: $edition's windows came back, stayed in front, started at login and answered the tray"
