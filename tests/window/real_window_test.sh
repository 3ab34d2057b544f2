#!/usr/bin/env bash
# Starts a program in a real X server (Xvfb): the opening window appears with
# its caption and size, a click brings up the main window at its size, and
# the exit button asks and the program ends on Yes.
set -euo pipefail
program=$1
edition=$2
probe=$3   # reads the scenario driver's dump (tests/window/window_probe.cpp)
if [ "$edition" = mirel1 ]; then
  opening="オープニング"; main_w=765; main_h=586; exit_x=668; exit_y=532
else
  opening="タイトル"; main_w=611; main_h=586; exit_x=564; exit_y=540
fi

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work; chmod 700 "$work"
# Xvfb picks a free display number and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=""
cleanup() { kill $app "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -1 "$work/display") QT_QPA_PLATFORM=xcb

"$program" >"$work/app.log" 2>&1 &
app=$!

wait_for_window() {   # name → window id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "window '$1' did not appear" >&2; cat "$work/app.log" >&2; return 1
}
size_of() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}'; }

id=$(wait_for_window "$opening")
[ "$(size_of "$id")" = "640x476" ] || { echo "opening window is $(size_of "$id")" >&2; exit 1; }

xdotool mousemove --window "$id" 300 200 click 1
"$program-script" >"$work/dump" 2>/dev/null <<<"start
click Form3
dump"
main_caption=$("$probe" json "$work/dump" 1 windows.Form1.caption)
main=$(wait_for_window "$main_caption")
[ "$(size_of "$main")" = "${main_w}x${main_h}" ] || { echo "main window is $(size_of "$main")" >&2; exit 1; }
if xdotool search --onlyvisible --name "^$opening\$" >/dev/null 2>&1; then
  echo "the opening window is still shown" >&2; exit 1
fi

# The exit button asks its question; Alt+Y answers Yes.
xdotool mousemove --window "$main" "$exit_x" "$exit_y" click 1
question=""
for _ in $(seq 50); do
  question=$(xdotool search --onlyvisible --name "ミレルっち" 2>/dev/null | grep -v "^$main\$" | head -1 || true)
  [ -n "$question" ] && break
  sleep 0.1
done
[ -n "$question" ] || { echo "the exit question did not appear" >&2; exit 1; }
xdotool mousemove --window "$question" 10 10 key alt+y
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "the program did not end" >&2; exit 1; fi
echo "ok: $edition opened, showed the main window ${main_w}x${main_h} and ended"
