#!/usr/bin/env bash
# She stands on a Wayland desktop: weston, with its X11 back end in a
# private Xvfb, composes the program's surfaces (Qt's Wayland platform; the
# program itself has no X display) into its own X window, which shows what
# it composed, and passes the keys sent to that window on to them. Over
# weston's plain background a start with --desktop and Enter on the opening
# window bring her figure: a surface clear around her, so the background
# shows beside her feet where a surface without alpha would show a sky.
# The program keeps its settings in the test's own folder.
# usage: desktop_wayland.sh PROGRAM EDITION PROBE   (EDITION: mirel1 or mirel)
set -euo pipefail
program=$1
edition=$2
probe=$3
step_seconds=${MIREL_WALK_STEP_SECONDS:-20}
source "$(dirname "$0")/geometry.sh"
source "$(dirname "$0")/xvfb.sh"
require_commands weston:weston
window_test_frame "desktop-wayland-$edition"
export HOME=$work/home
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
weston_pid=""
trap 'helper_stop weston_pid; window_test_end' EXIT

# A plain background, nothing else on weston's output: no panel, no
# animations.
background=46,139,87
cat >"$work/weston.ini" <<EOF
[core]
idle-time=0

[shell]
background-color=0xff2e8b57
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF
socket=wayland-mirel
output_w=1600 output_h=1000
# Weston's window on the X server: its output.
output() { xwininfo -root -tree | awk '/"Weston Compositor/ {print $1; exit}'; }
weston_up() { [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$(output)" ]; }
shows() { "$probe" mode "$(output)" 0 0 $output_w $output_h "$@"; }
something_shows() { ! shows $background 0.99; }

xvfb_start "$work" 1920x1080x24 || exit 1
step="weston on the X server"
helper_start "$work" weston weston_pid weston_up weston --backend=x11-backend.so --use-pixman \
  --socket="$socket" --config="$work/weston.ini" --width=$output_w --height=$output_h || exit 1
until_true "weston's output does not show its background ($(shows $background 0.99))" shows $background 0.99

step="--desktop on Wayland: the opening window"
(
  unset DISPLAY
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket exec "$program" --desktop
) >>"$work/app.log" 2>&1 &
app=$!
until_true "no window shows on weston's output" something_shows
# The pointer off weston's window (its cursor is no figure); the keys to it.
xdotool mousemove $((output_w + 100)) $((output_h + 40))
xdotool windowfocus --sync "$(output)"
sleep 0.5   # the opening window has the keys once it has been drawn
key Return

step="--desktop on Wayland: her figure, clear around her"
until_true "her figure does not stand over the background: $("$probe" standing "$(output)" 0 0 $output_w $output_h \
  $background 404)" "$probe" standing "$(output)" 0 0 $output_w $output_h $background 404
echo "weston's output: $("$probe" standing "$(output)" 0 0 $output_w $output_h $background 404)"
"$probe" shot "$(output)" "$work/output.png"   # kept with MIREL_WALK_KEEP=1
grep -q "Could not load the Qt platform plugin\|Failed to create wl_display" "$work/app.log" &&
  fail "the program did not run on Wayland"
end_program
echo "ok: $edition stood on a Wayland desktop, clear around her"
