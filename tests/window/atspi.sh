#!/usr/bin/env bash
# The real program as a screen reader sees it: under Xvfb, in a D-Bus
# session of its own with the accessibility bus, an AT-SPI client
# (atspi_tree.py) reads its tree and listens for her lines while the keys it
# asks for are pressed into the real window.
# usage: atspi.sh PROGRAM EDITION PROBE   (EDITION: mirel1 or mirel)
set -euo pipefail
source "$(dirname "$0")/../support/require_commands.sh"
require_commands dbus-run-session:dbus-daemon python3:python3
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "missing Python module: pyatspi (package python3-pyatspi); scripts/install-deps.sh installs it" >&2; exit 1; }
if [ -z "${MIREL_ATSPI_SESSION:-}" ]; then
  # A private session bus: the accessibility bus comes up on it when asked.
  exec env MIREL_ATSPI_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi
program=$1
edition=$2
probe=$3
step_seconds=${MIREL_WALK_STEP_SECONDS:-20}
source "$(dirname "$0")/geometry.sh"
if [ "$edition" = mirel1 ]; then full=1; else full=0; fi

source "$(dirname "$0")/xvfb.sh"
window_test_frame "atspi-$edition"
xvfb_start "$work" || exit 1
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/app.log" 2>&1 &
app=$!

# The client asks for keys with "key: KEYS" and goes on at the next line.
step="the program read over AT-SPI"
coproc client { /usr/bin/python3 "$(dirname "$0")/atspi_tree.py" "$edition" "$main_caption" "$opening" "$full" 2>&1; }
end=""
while IFS= read -r line <&"${client[0]}"; do
  case $line in
    "key: "*)
      # Into the main window once it shows, else the opening window.
      window=$(xdotool search --onlyvisible --name "^$main_caption\$" 2>/dev/null | head -1 || true)
      [ -n "$window" ] || window=$(xdotool search --onlyvisible --name "^$opening\$" 2>/dev/null | head -1 || true)
      [ -n "$window" ] || fail "no window to press ${line#key: } into"
      xdotool windowfocus --sync "$window"
      xdotool key --delay 30 ${line#key: }
      echo >&"${client[1]}" ;;
    "end: "*) end=${line#end: } ;;
    *) echo "$line" ;;
  esac
done
[ "$end" = ok ] || fail "the client found faults (${end:-it stopped early})"

step="the end after はい"
deadline=$((SECONDS + step_seconds))
while kill -0 "$app" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "the program did not end after はい"
  sleep 0.05
done
rc=0; wait "$app" || rc=$?
app=""
[ "$rc" = 0 ] || fail "the program ended with $rc"
echo "ok: $edition read by a screen reader's interface"
