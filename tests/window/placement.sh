#!/usr/bin/env bash
# Where the windows open, in real windows under Xvfb, with a window manager
# (openbox) or without one. On a first start at 1920x1080 the main window
# takes the opening window's place (centre on centre, inside the work
# area), and the exit question and the settings window open centred over
# it. At the next start each window comes back where it was. The main
# window, then left half off that screen, comes back whole at the next
# start on a 1280x800 screen, in the corner nearest to where it was, and
# the opening window whole on that screen too; a first start at 1280x800
# places them as at 1920x1080. The program keeps its settings in the test's own folder.
# usage: placement.sh PROGRAM EDITION PROBE [openbox]   (EDITION: mirel1 or mirel)
set -euo pipefail
program=$1
edition=$2
probe=$3
manager=${4:-}
step_seconds=${MIREL_WALK_STEP_SECONDS:-20}
source "$(dirname "$0")/geometry.sh"
source "$(dirname "$0")/xvfb.sh"
require_commands xprop:x11-utils
window_test_frame "placement-$edition${manager:+-$manager}"
export HOME=$work/home
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
conf=$XDG_CONFIG_HOME/$edition/$edition.conf

# The work area of the screen, "X Y W H" (the whole screen without a
# window manager).
work_area() {
  local area
  area=$(xprop -root -notype _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d , | cut -d' ' -f1-4)
  [ -n "$area" ] && echo "$area" && return 0
  xwininfo -root | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print 0, 0, w, h}'
}
# Whether window ID lies inside the work area.
inside_work_area() {   # ID
  local x y w h ax ay aw ah
  read -r x y w h < <(frame "$1")
  read -r ax ay aw ah < <(work_area)
  [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le $((ay + ah)) ]
}
clamp() {   # VALUE LOW HIGH
  local v=$1
  [ "$v" -le "$3" ] || v=$3
  [ "$v" -ge "$2" ] || v=$2
  echo "$v"
}
# Whether window ID is centred over window OVER (its centre within a pixel
# of the other's), or where that would leave the work area, moved into it
# as little as possible.
centred_over() {   # ID OVER
  centred_over_place "$1" "$(frame "$2")"
}
# The same over where a window's frame "X Y W H" was.
centred_over_place() {   # ID FRAME
  local x y w h ox oy ow oh ax ay aw ah want_x want_y
  read -r x y w h < <(frame "$1")
  read -r ox oy ow oh <<<"$2"
  read -r ax ay aw ah < <(work_area)
  want_x=$(clamp $((ox + (ow - w) / 2)) "$ax" $((ax + aw - w)))
  want_y=$(clamp $((oy + (oh - h) / 2)) "$ay" $((ay + ah - h)))
  [ $((x - want_x)) -ge -1 ] && [ $((x - want_x)) -le 1 ] && [ $((y - want_y)) -ge -1 ] && [ $((y - want_y)) -le 1 ]
}
# Whether window ID sits in the work area's bottom right corner.
in_bottom_right() {   # ID
  local x y w h ax ay aw ah
  read -r x y w h < <(frame "$1")
  read -r ax ay aw ah < <(work_area)
  [ $((x + w)) -eq $((ax + aw)) ] && [ $((y + h)) -eq $((ay + ah)) ]
}

screen_start() {   # WxH
  xvfb_start "$work" "$1x24" || exit 1
  [ -z "$manager" ] || wm_start "$work" || exit 1
}
# A first start: the main window in the opening window's place, the exit
# question and the settings window over it.
first_start() {   # WxH
  step="a first start at $1: the main window in the opening window's place"
  rm -f "$conf"
  start_program
  enter_main
  until_true "the main window is at $(frame "$main"), not centred over the opening window's $opening_frame" \
    centred_over_place "$main" "$opening_frame"
  until_true "the main window at $(frame "$main") is not whole in the work area $(work_area)" inside_work_area "$main"

  step="a first start at $1: the exit question over her window"
  xdotool windowfocus --sync "$main"
  key $(printf 'Tab %.0s' $(seq $((${#tab_stops[@]} - 1)))) Return
  local question
  question=$(wait_question)
  until_true "the question is at $(frame "$question"), not over her window at $(frame "$main")" \
    centred_over "$question" "$main"
  xdotool windowfocus --sync "$question"
  key n
  until_true "the question stayed" gone_window "$question"

  step="a first start at $1: the settings window over her window"
  xdotool windowfocus --sync "$main"
  key ctrl+comma
  local settings
  settings=$(wait_window '^設定$')
  until_true "the settings window is at $(frame "$settings"), not over her window at $(frame "$main")" \
    centred_over "$settings" "$main"
  xdotool windowfocus --sync "$settings"
  key Escape
  until_true "the settings window stayed" gone_window "$settings"
}
gone_window() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

screen_start 1920x1080
first_start 1920x1080
opening_was=$opening_frame main_was=$(frame "$main")
end_program

step="the next start at 1920x1080: each window where it was"
start_program
until_true "the opening window came at $(frame "$opening_id"), not at $opening_was" \
  test "$(frame "$opening_id")" = "$opening_was"
enter_main
until_true "her window came at $(frame "$main"), not at $main_was" test "$(frame "$main")" = "$main_was"

step="her window left half off the screen"
read -r _ _ main_w main_h < <(frame "$main")
xdotool windowmove --sync "$main" $((1920 - main_w / 2)) $((1080 - main_h / 2)) || true
off_screen() { ! inside_work_area "$main"; }
until_true "her window did not move off the screen" off_screen
end_program
grep -q '^Form1=@Point(' "$conf" || fail "no place kept for her window in $conf"
xvfb_stop

step="the next start at 1280x800: the opening window whole on the smaller screen"
screen_start 1280x800
start_program
until_true "the opening window at $(frame "$opening_id") is not whole in the work area $(work_area)" \
  inside_work_area "$opening_id"
step="the next start at 1280x800: her window whole, in the corner nearest where it was"
enter_main
until_true "her window at $(frame "$main") is not in the work area's bottom right corner ($(work_area))" \
  in_bottom_right "$main"
step="the next start at 1280x800: the settings window over her window"
xdotool windowfocus --sync "$main"
key ctrl+comma
settings=$(wait_window '^設定$')
until_true "the settings window is at $(frame "$settings"), not over her window at $(frame "$main")" \
  centred_over "$settings" "$main"
end_program

first_start 1280x800
end_program
echo "ok: $edition's windows opened where she is${manager:+ under $manager}, at 1920x1080 and 1280x800"
