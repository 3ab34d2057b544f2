#!/usr/bin/env bash
# The program on dense screens. The scenario driver at the scale factors
# 1, 1.5 and 2 gives the same dumps and the same view at every step: what
# the rules see does not depend on the screen. Then the real program under
# Xvfb at QT_SCALE_FACTOR 2 and 1.5: its windows come at their size times
# the factor, and her view is drawn from the pictures' twins: as close to
# the fine image the driver composes at factor 2 as the screen allows, and
# far closer than her plain view enlarged pixel for pixel (what a program
# without the twins shows there). The figures are printed.
#
# usage: hidpi.sh PROGRAM EDITION PROBE   (EDITION: mirel1 or mirel)
# MIREL_WALK_SHOTS=DIR keeps the screenshots of the view there.
set -euo pipefail
program=$1
edition=$2
probe=$3
step_seconds=${MIREL_WALK_STEP_SECONDS:-20}
source "$(dirname "$0")/geometry.sh"

source "$(dirname "$0")/xvfb.sh"
window_test_frame "hidpi-$edition"

# ------------------------------------------------- the driver at each scale
# The clock is fixed: the platonic wardrobe follows the hour.
driver_script() {   # SCALE
  printf '%s\n' 'clock 2026-12-13T12:00:00' start dump 'click Form3' dump "png Picture2 $work/view-$1-1.png"
  [ "$1" = 2 ] && echo "finepng Picture2 $work/fine.png"
  local n=1 command
  for command in 'click Command1' 'click Command2' 'mousedown Picture2 1 120 80' 'wait 15000' 'click Command1'; do
    n=$((n + 1))
    printf '%s\n' "$command" dump "png Picture2 $work/view-$1-$n.png"
  done
}
step="the driver at every scale"
for scale in 1 1.5 2; do
  driver_script $scale >"$work/script-$scale.txt"
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$program-script" "$work/script-$scale.txt" \
    >"$work/dumps-$scale.txt" 2>"$work/driver-$scale.log" || { cat "$work/driver-$scale.log" >&2; fail "the driver failed"; }
done
for scale in 1.5 2; do
  cmp -s "$work/dumps-1.txt" "$work/dumps-$scale.txt" || fail "the dumps at scale $scale differ from those at 1"
  for view in "$work"/view-1-*.png; do
    cmp -s "$view" "${view/view-1-/view-$scale-}" || fail "$(basename "$view") differs at scale $scale"
  done
done
echo "the driver: $(wc -l <"$work/dumps-1.txt") dumps and $(ls "$work"/view-1-*.png | wc -l) views the same at 1, 1.5 and 2"

# ------------------------------------------------------ the real program
size_of() { xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
times() { awk -v v="$1" -v s="$2" 'BEGIN {printf "%d", v * s + 0.5}'; }   # VALUE SCALE, rounded
opening_size=$("$probe" json "$work/dumps-1.txt" 1 windows.Form3.size | tr ',' x)

xvfb_start "$work" 2560x2048x24 || exit 1
for scale in 2 1.5; do
  step="start at scale $scale"
  QT_SCALE_FACTOR=$scale "$program" >"$work/app-$scale.log" 2>&1 &
  app=$!
  id=$(wait_window "$opening")
  want="$(times "${opening_size%x*}" $scale)x$(times "${opening_size#*x}" $scale)"
  [ "$(size_of "$id")" = "$want" ] || fail "the opening window is $(size_of "$id"), want $want"
  xdotool mousemove --window "$id" 100 100 click 1
  step="the main window at scale $scale"
  main=$(wait_window "$main_caption")
  want="$(times "${main_size%x*}" $scale)x$(times "${main_size#*x}" $scale)"
  [ "$(size_of "$main")" = "$want" ] || fail "the main window is $(size_of "$main"), want $want"

  # Her view, the face left out (it follows random draws and blinks).
  step="her view at scale $scale"
  read -r x y w h <<<"$picture2"
  region="$(times "$x" $scale) $(times "$y" $scale) $(times "$w" $scale) $(times "$h" $scale)"
  deadline=$((SECONDS + step_seconds))
  until "$probe" shot "$main" "$work/seen-$scale.png" $region &&
        seen=$("$probe" sharp "$work/seen-$scale.png" "$work/fine.png" "$work/view-1-1.png" $scale 93 60 74 65); do
    [ $SECONDS -lt $deadline ] || fail "her view is not drawn from the fine pictures: $seen"
    sleep 0.2
  done
  echo "scale $scale: $seen"
  [ -z "${MIREL_WALK_SHOTS:-}" ] || cp "$work/seen-$scale.png" "$MIREL_WALK_SHOTS/hidpi-$edition-$scale.png"

  step="the end at scale $scale"
  kill -TERM "$app"
  status=0; wait "$app" || status=$?
  app=""
  [ $status = 0 ] || fail "ended with status $status"
done
echo "PASS"
