# Sourced by the real-window tests: a private X server, and the waits for
# the programs' windows on it. Xvfb picks a free display and writes its
# number; the server counts as started once a client can talk to it (else
# it is tried again), and stopping waits until it has gone, so the next
# test never meets a server that is still shutting down. The server never
# resets when its last client leaves (-noreset): a reset refuses the
# connections that come meanwhile, and a program started just after the
# readiness probe or after the previous program ended would meet one.
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_commands.sh"
require_commands Xvfb:xvfb xwininfo:x11-utils xdotool:xdotool
xvfb_pid=""

xvfb_start() {   # WORKDIR [WxHxDEPTH]: exports DISPLAY
  local dir=$1 screen=${2:-1280x1024x24} try deadline number
  for try in 1 2 3; do
    rm -f "$dir/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    deadline=$((SECONDS + 15))
    while [ $SECONDS -lt $deadline ] && kill -0 "$xvfb_pid" 2>/dev/null; do
      number=$(head -1 "$dir/display" 2>/dev/null || true)
      if [ -n "$number" ] && DISPLAY=:$number xwininfo -root >/dev/null 2>&1; then
        export DISPLAY=:$number
        return 0
      fi
      sleep 0.05
    done
    echo "Xvfb (try $try) did not answer:" >&2
    cat "$dir/xvfb.log" >&2
    xvfb_stop
  done
  return 1
}

xvfb_stop() {
  compositor_stop
  wm_stop
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

# Starts a helper of the server, COMMAND (its output to WORKDIR/NAME.log,
# its pid in the variable PIDVAR), and waits until the function READY
# holds; a helper that ends before or takes longer than 15 s fails.
helper_start() {   # WORKDIR NAME PIDVAR READY COMMAND...
  local dir=$1 name=$2 var=$3 ready=$4 deadline=$((SECONDS + 15))
  shift 4
  "$@" >"$dir/$name.log" 2>&1 &
  printf -v "$var" %s $!
  until "$ready" >/dev/null 2>&1; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 "${!var}" 2>/dev/null; then
      echo "$name did not start:" >&2
      cat "$dir/$name.log" >&2
      return 1
    fi
    sleep 0.05
  done
}
helper_stop() {   # PIDVAR
  local pid=${!1}
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  printf -v "$1" %s ""
}

# A real window manager on the server (openbox, with Debian's settings): it
# frames, places and moves the windows as on a desktop. It counts as
# started once it has named itself on the root window.
wm_pid=""
wm_start() {   # WORKDIR
  require_commands openbox:openbox xprop:x11-utils
  helper_start "$1" openbox wm_pid wm_named openbox --sm-disable
}
wm_named() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wm_stop() { helper_stop wm_pid; }

# A compositing manager on the server (xcompmgr, plain compositing without
# shadows): windows with an alpha channel blend with what lies below. It
# counts as started once it owns the compositing manager's selection.
# Needs $probe.
compositor_pid=""
compositor_start() {   # WORKDIR
  require_commands xcompmgr:xcompmgr
  helper_start "$1" xcompmgr compositor_pid compositing xcompmgr -n
}
compositing() { "$probe" composited; }
compositor_stop() { helper_stop compositor_pid; }

# The frame of a short real-window test: a private folder `work` (also the
# runtime folder), `app` and `step` for the program and the step under way,
# an end that stops both servers and removes the folder (kept with
# MIREL_WALK_KEEP=1), and `fail`, which keeps a screenshot SHOT.png in
# $MIREL_WALK_SHOTS (or the current folder). Needs $probe.
window_test_frame() {   # SHOT
  work=$(mktemp -d)
  chmod 700 "$work"
  export XDG_RUNTIME_DIR=$work
  export XDG_CONFIG_HOME=$work/config   # the settings the program keeps stay here
  export XDG_CACHE_HOME=$work/cache     # and the music it keeps rendered
  app="" step="" shot_file=${MIREL_WALK_SHOTS:-$PWD}/$1.png
  trap window_test_end EXIT
}
window_test_end() {
  set +e
  if [ -n "$app" ]; then kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; fi
  xvfb_stop
  [ -n "${MIREL_WALK_KEEP:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
fail() {
  "$probe" shot root "$shot_file" 2>/dev/null || true
  echo "FAIL ($step): $1; screenshot $shot_file" >&2
  [ -n "${work:-}" ] && [ -f "$work/app.log" ] && tail -5 "$work/app.log" >&2
  exit 1
}

# Keys to the window that has the focus.
key() { xdotool key --delay 30 "$@"; }
# Polls COMMAND until it succeeds (what it says on stderr meanwhile is
# dropped); after $step_seconds `fail`s with WHAT.
until_true() {   # WHAT COMMAND...
  local what=$1 deadline=$((SECONDS + step_seconds)); shift
  until "$@" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "$what"
    sleep 0.1
  done
}
# Starts $program on X with ARGUMENTs (its output to $work/app.log) and
# waits for its opening window: $app, $opening_id. Needs $opening.
start_program() {   # [ARGUMENT...]
  QT_QPA_PLATFORM=xcb "$program" "$@" >>"$work/app.log" 2>&1 &
  app=$!
  opening_id=$(wait_window "^$opening\$")
}
# Enter on the opening window, and the window it leads to: $main (the main
# window, or her figure in the desktop mode; the caption is the same), and
# $opening_frame, where the opening window was.
enter_main() {
  opening_frame=$(frame "$opening_id")
  xdotool windowfocus --sync "$opening_id"
  key Return
  main=$(wait_window "^$main_caption\$")
}
# Ends the program by SIGTERM, as the session's end does; it must end well.
end_program() {
  kill -TERM "$app"
  wait "$app" || fail "the program ended with $?"
  app=""
}

# A window's frame, "X Y W H": the window itself and the margins the window
# manager's frame adds around it (_NET_FRAME_EXTENTS: left, right, top,
# bottom; none without a window manager).
frame() {
  local x y w h l=0 r=0 t=0 b=0 extents
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                              /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}')
  extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
  [ -z "$extents" ] || read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
# Both need $app (the program's pid), $step_seconds and a `fail` of the
# sourcing script; wait_question also $main (the main window's id).
wait_window() {   # NAME-REGEX → window id
  local deadline=$((SECONDS + step_seconds)) id
  while [ $SECONDS -lt $deadline ]; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app" 2>/dev/null || break
    sleep 0.05
  done
  fail "window '$1' did not appear"
}

wait_question() {   # → window id of the exit question
  local deadline=$((SECONDS + step_seconds)) question=""
  while [ $SECONDS -lt $deadline ] && [ -z "$question" ]; do
    question=$(xdotool search --onlyvisible --name "ミレルっち" 2>/dev/null | grep -vx "$main" | head -1 || true)
    [ -n "$question" ] || sleep 0.05
  done
  [ -n "$question" ] || fail "the exit question did not appear"
  echo "$question"
}
