#!/usr/bin/env bash
# The real program playing through a real sound server under Xvfb: a
# private PulseAudio daemon with a null sink (tests/support/sound_server.sh),
# started and stopped here. The music plays on a stream of its own, and the
# server's monitor hears it; a clip opens a second stream beside it, which
# closes again once the clip has ended, while the music's stream goes on
# untouched (the same stream throughout: the music was never reopened).
# Prints the CPU the program and the server used over a few seconds of music
# (for the record; the goals are measured by bench/compare_startup.sh).
# usage: sound_server.sh PROGRAM EDITION PROBE   (EDITION: mirel1 or mirel)
set -euo pipefail
program=$1
edition=$2
probe=$3
step_seconds=${MIREL_WALK_STEP_SECONDS:-20}
source "$(dirname "$0")/geometry.sh"

source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/../support/sound_server.sh"
require_commands python3:python3
window_test_frame "sound-server-$edition"
end() {
  set +e
  if [ -n "$app" ]; then kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; app=""; fi
  sound_server_stop
  window_test_end
}
trap end EXIT

streams() { sound_server_streams | sort -n | tr '\n' ' ' | sed 's/ $//'; }
# Waits until the server's streams are exactly WANTED (indexes, or "N
# streams" for any N), then prints them.
wait_streams() {   # WHAT
  local deadline=$((SECONDS + step_seconds)) now
  while [ $SECONDS -lt $deadline ]; do
    now=$(streams)
    case $1 in
      *" streams") [ -n "$now" ] && [ "$(wc -w <<<"$now")" -eq "${1%% *}" ] && { echo "$now"; return 0; } ;;
      *) [ "$now" = "$1" ] && { echo "$now"; return 0; } ;;
    esac
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    sleep 0.05
  done
  fail "the server's streams are '$now', not $1"
}

xvfb_start "$work" || exit 1
sound_server_start "$work" || exit 1

step="the opening window by Enter"
start_program
enter_main
xdotool windowfocus --sync "$main"

step="the music on a stream of its own"
# The module and the bank load after the first window: slow under load.
step_seconds=60 wait_streams "1 streams" >/dev/null
# A second of what the null sink played, from its monitor, until the music
# is heard (the bank may still be loading when the first stream opens).
loudest=0
for _ in 1 2 3 4 5; do
  timeout 5 parec --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 -d null.monitor 2>/dev/null |
    head -c 176400 >"$work/heard.raw" || true
  loudest=$(python3 -c '
import sys, array
a = array.array("h"); a.frombytes(open(sys.argv[1], "rb").read()[:176400 // 2 * 2])
print(max((abs(x) for x in a), default=0))' "$work/heard.raw")
  [ "$loudest" -gt 500 ] && break
done
[ "$loudest" -gt 500 ] || fail "the server's monitor heard no music (loudest sample $loudest)"

step="the CPU over 5 s of music"
app_before=$(cpu_ticks "$app"); server_before=$(cpu_ticks "$sound_server_pid")
sleep 5
echo "music through the server: $edition $(( $(cpu_ticks "$app") - app_before ))0 ms," \
     "the server $(( $(cpu_ticks "$sound_server_pid") - server_before ))0 ms of CPU in 5 s"

# By now the clips' output, open since the start, has closed (a second
# after it fell quiet): the one stream left is the music's.
step="the music's stream alone"
music=$(wait_streams "1 streams")

step="a clip on a second stream beside the music"
key space
key Down Return
both=$(wait_streams "2 streams")
grep -qw "$music" <<<"$both" || fail "the music's stream $music went when the clip started ($both)"

step="the clip's stream closes, the music's stays"
wait_streams "$music" >/dev/null
echo "PASS: $edition through the sound server (music stream $music, clip streams beside it)"
