#!/usr/bin/env bash
# The real program by keyboard alone under Xvfb: Enter on the opening
# window, the talk menu and an entry of it, the wardrobe and a costume, and
# the exit answered with Y. Every step is checked on the screen.
# usage: keys.sh PROGRAM EDITION PROBE   (EDITION: mirel1 or mirel)
set -euo pipefail
program=$1
edition=$2
probe=$3
step_seconds=${MIREL_WALK_STEP_SECONDS:-20}
source "$(dirname "$0")/geometry.sh"

source "$(dirname "$0")/xvfb.sh"
window_test_frame "keys-$edition"

# Polls until REGION of the main window differs from the picture kept by
# `keep` in at least 1 % of its pixels.
keep() { "$probe" shot "$main" "$work/$1.png" $2; }
changed() {   # NAME REGION
  local deadline=$((SECONDS + step_seconds))
  until "$probe" differs "$main" $2 "$work/$1.png" 0.01 >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "$1 did not change"
    sleep 0.05
  done
}

stop_index() {
  local i
  for i in "${!tab_stops[@]}"; do
    if [ "${tab_stops[$i]}" = "$1" ]; then echo "$i"; return 0; fi
  done
  fail "no Tab stop '$1'"
}
# Moves the focus with Tab from one stop to another.
tab_from_to() {   # FROM TO
  local from to n
  from=$(stop_index "$1"); to=$(stop_index "$2")
  n=$(( (to - from + ${#tab_stops[@]}) % ${#tab_stops[@]} ))
  [ "$n" = 0 ] || xdotool key --delay 30 $(printf 'Tab %.0s' $(seq "$n"))
}
key() { xdotool key --delay 30 "$@"; }


xvfb_start "$work" || exit 1
QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app=$!

step="the opening window by Enter"
opening_id=$(wait_window "^$opening\$")
xdotool windowfocus --sync "$opening_id"
key Return
main=$(wait_window "^$main_caption\$")
xdotool windowfocus --sync "$main"

step="the talk menu by Tab and Space"
keep list "$list1"
tab_from_to list talk
key space
changed list "$list1"

step="a talk entry by the arrow keys and Enter"
keep speech "$label1"
tab_from_to talk list
key Down Return
changed speech "$label1"

step="the wardrobe by Tab and Enter, a costume by the arrow keys and Enter"
keep view "$picture2"
tab_from_to list wardrobe
key Return
sleep 0.3
tab_from_to wardrobe list
key Down Return
changed view "$picture2"

step="the exit by Tab and Enter, answered with Y"
tab_from_to list exit
key Return
question=$(wait_question)
xdotool windowfocus --sync "$question"
key y
deadline=$((SECONDS + step_seconds))
while kill -0 "$app" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "the program did not end after Y"
  sleep 0.05
done
rc=0; wait "$app" || rc=$?
app=""
[ "$rc" = 0 ] || fail "the program ended with $rc"
echo "ok: $edition by keyboard alone: opening, talk, wardrobe, exit"
