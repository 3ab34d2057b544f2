#!/usr/bin/env bash
# She stands on the desktop, in real windows under Xvfb without a window
# manager or a compositor, at 1920x1080: a first start shows the main
# window (unshaped); a start with --desktop puts her figure on the bottom
# of the screen at the right, a window whose bounding shape is her outline
# (many rectangles), so the pixels beside her show the desktop and the
# pointer beside her is over what lies below, while on her it is over her;
# a press and a drag moves her; the next plain start comes back on the
# desktop where she was left. The program keeps its settings in the test's
# own folder. With `composited`, a compositing manager runs: her window is
# then a 32-bit one whose edges blend with the desktop (some of its pixels
# partly clear), and the rest holds as without one.
# usage: desktop.sh PROGRAM EDITION PROBE [composited]   (EDITION: mirel1 or mirel)
set -euo pipefail
program=$1
edition=$2
probe=$3
compositor=${4:-}
step_seconds=${MIREL_WALK_STEP_SECONDS:-20}
source "$(dirname "$0")/geometry.sh"
source "$(dirname "$0")/xvfb.sh"
window_test_frame "desktop-$edition${compositor:+-$compositor}"
export HOME=$work/home
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
conf=$XDG_CONFIG_HOME/$edition/$edition.conf

# Her window: the main window, or her figure on the desktop.
start_her() {   # [ARGUMENT]
  start_program "$@"
  enter_main
  her=$main
}
at() { frame "$her"; }
shape() { "$probe" shape "$her"; }
many_rectangles() { [ "$(shape)" -gt 50 ]; }
# Whether the pointer at screen point X,Y is over her window.
over_her() { [ $(( $("$probe" under "$1" "$2") )) -eq $((her)) ]; }
not_over_her() { ! over_her "$@"; }

# Her figure at her height as drawn: the body picture's size.
figure_w=404 figure_h=824
home_x=$((1920 - 16 - figure_w)) home_y=$((1080 - figure_h))
xvfb_start "$work" 1920x1080x24 || exit 1
[ -z "$compositor" ] || compositor_start "$work" || exit 1
"$probe" shot root "$work/desktop-corner.png" "$home_x" "$home_y" 40 40

step="a first start: the main window"
rm -f "$conf"
start_her
read -r _ _ w h < <(at)
[ "${w}x$h" = "$main_size" ] || fail "the first window is ${w}x$h, not the main window's $main_size"
[ "$(shape)" -eq 1 ] || fail "the main window is shaped"
end_program

step="--desktop: she stands on the bottom of the screen at the right"
start_her --desktop
until_true "her figure is at $(at), not at $home_x $home_y $figure_w $figure_h" \
  test "$(at)" = "$home_x $home_y $figure_w $figure_h"
until_true "her window's shape is $(shape) rectangles, not her outline" many_rectangles
if [ -n "$compositor" ]; then
  until_true "her window's edges do not blend with the desktop ($("$probe" alpha "$her"))" "$probe" alpha "$her"
  echo "her window: $("$probe" alpha "$her")"
  # The compositor paints the desktop once windows come: as it shows far
  # from her.
  "$probe" shot root "$work/desktop-corner.png" 100 100 40 40
fi
step="--desktop: beside her the desktop shows, and the pointer is over it"
until_true "the corner of her window does not show the desktop" \
  "$probe" same root "$home_x" "$home_y" 40 40 "$work/desktop-corner.png"
until_true "the pointer beside her head is over her window" not_over_her $((home_x + 5)) $((home_y + 5))
until_true "the pointer on her waist is not over her window" over_her $((home_x + 202)) $((home_y + 420))

step="a press and a drag moves her"
xdotool mousemove $((home_x + 202)) $((home_y + 420)) mousedown 1
for d in 10 40 80 120; do xdotool mousemove $((home_x + 202 - d)) $((home_y + 420 - d)); sleep 0.05; done
xdotool mouseup 1
until_true "she is at $(at) after the drag, not at $((home_x - 120)) $((home_y - 120))" \
  test "$(at)" = "$((home_x - 120)) $((home_y - 120)) $figure_w $figure_h"
end_program
grep -q '^on=true' "$conf" || fail "the desktop mode is not kept in $conf"

step="a plain start after a desktop run: back on the desktop, where she was left"
start_her
until_true "her figure came at $(at), not at $((home_x - 120)) $((home_y - 120))" \
  test "$(at)" = "$((home_x - 120)) $((home_y - 120)) $figure_w $figure_h"
until_true "her window's shape is $(shape) rectangles, not her outline" many_rectangles
end_program
echo "ok: $edition stood on the desktop${compositor:+ (composited)}, shaped to her outline, moved and came back"
