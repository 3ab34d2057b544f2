#!/usr/bin/env bash
# Both programs on Wayland, natively: under a headless weston each program
# (Qt's Wayland platform, no X server anywhere) must connect, show its
# opening window with its caption at its fixed size and draw into it, and
# end cleanly when the session ends it (SIGTERM).
# usage: wayland.sh PROGRAM CAPTION WIDTH HEIGHT [PROGRAM CAPTION WIDTH HEIGHT ...]
set -euo pipefail
work=$(mktemp -d)
chmod 700 "$work"
weston_pid=""
app=""
cleanup() {
  set +e
  [ -n "$app" ] && kill -9 "$app" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  [ -n "${MIREL_WAYLAND_KEEP:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/../support/require_commands.sh"
require_commands weston:weston

export XDG_RUNTIME_DIR=$work
export XDG_CONFIG_HOME=$work/config   # the settings the program keeps stay in the test's folder
export XDG_CACHE_HOME=$work/cache     # and the music it keeps rendered
unset DISPLAY
socket=wayland-mirel
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
       --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
weston_pid=$!
deadline=$((SECONDS + 20))
until [ -S "$work/$socket" ]; do
  kill -0 "$weston_pid" 2>/dev/null || { cat "$work/weston.log" >&2; fail "weston did not start"; }
  [ $SECONDS -lt $deadline ] || fail "weston's socket did not appear"
  sleep 0.05
done
export WAYLAND_DISPLAY=$socket

# Waits until the protocol log holds a line matching the pattern.
wait_for() {   # LOG PATTERN WHAT
  local deadline=$((SECONDS + 30))
  until grep -q -- "$2" "$1"; do
    kill -0 "$app" 2>/dev/null || { tail -20 "$1" >&2; fail "the program ended before $3"; }
    [ $SECONDS -lt $deadline ] || { tail -20 "$1" >&2; fail "no $3 within 30 s"; }
    sleep 0.1
  done
}

while [ $# -ge 4 ]; do
  program=$1 caption=$2 width=$3 height=$4
  shift 4
  name=$(basename "$program")
  log=$work/$name.log
  QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client SDL_AUDIODRIVER=dummy "$program" >"$work/$name.out" 2>"$log" &
  app=$!
  wait_for "$log" "xdg_toplevel@[0-9]*\.set_title(\"$caption\")" "the opening window ($caption)"
  wait_for "$log" "set_max_size($width, $height)" "a fixed size of ${width}x$height"
  grep -q "set_min_size($width, $height)" "$log" || fail "$name: the opening window's smallest size is not ${width}x$height"
  wait_for "$log" "wl_surface@[0-9]*\.attach(wl_buffer@" "a picture drawn into the window"
  sleep 1   # the first window is up; the sound starts after it
  kill -TERM "$app"
  rc=0
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then fail "$name did not end within 10 s of SIGTERM"; fi
  wait "$app" || rc=$?
  app=""
  [ "$rc" = 0 ] || { tail -20 "$log" >&2; cat "$work/$name.out" >&2; fail "$name ended with $rc, want 0"; }
  if grep -q "Could not load the Qt platform plugin\|Failed to create wl_display" "$log" "$work/$name.out"; then
    fail "$name did not run on Wayland"
  fi
  echo "ok: $name showed \"$caption\" at ${width}x$height on Wayland and ended cleanly"
done
