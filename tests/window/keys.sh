#!/usr/bin/env bash
# The real program by keyboard alone under Xvfb: Enter on the opening
# window, the talk menu (the focus is on it when the window opens) and an
# entry of it, the wardrobe and a costume (a menu sends the focus to its
# first entry, so Down Down Enter takes the third), and the exit question
# answered with N, Escape and Enter (No, the program goes on), then with Y.
# Every step is checked on the screen.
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

xvfb_start "$work" || exit 1

step="the opening window by Enter"
start_program
enter_main
xdotool windowfocus --sync "$main"

step="the talk menu by Space"
keep list "$list1"
key space
changed list "$list1"

step="a talk entry by the arrow keys and Enter"
keep speech "$label1"
key Down Return
changed speech "$label1"

step="the wardrobe by Tab and Enter, a costume by the arrow keys and Enter"
keep list "$list1"
tab_from_to list wardrobe
key Return
changed list "$list1"
keep speech "$label1"
key Down Down Return
changed speech "$label1"

# Opens the exit question from the exit button and answers it with KEY;
# the question goes and the program goes on.
answered_no() {   # KEY
  step="the exit question answered with $1"
  key Return
  question=$(wait_question)
  xdotool windowfocus --sync "$question"
  key "$1"
  local deadline=$((SECONDS + step_seconds))
  while xdotool search --onlyvisible --name "ミレルっち" 2>/dev/null | grep -vxq "$main"; do
    [ $SECONDS -lt $deadline ] || fail "the question stayed"
    sleep 0.05
  done
  kill -0 "$app" 2>/dev/null || fail "the program ended"
  xdotool windowfocus --sync "$main"
}
step="the exit button by Tab"
tab_from_to list exit
answered_no n
answered_no Escape
answered_no Return

step="the exit by Enter, answered with Y"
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
