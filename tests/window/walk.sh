#!/usr/bin/env bash
# A walk through the real program in a real X server (Xvfb) with real mouse
# events: the opening window (caption, size, gone after the click), the
# main window at its size, every menu button with an entry of its list, the
# zoom button with both mouse buttons, both scroll bars in a close shot, a
# touch on her head, restart, and the exit button's question: answered No
# over her exit face, then Yes (the program ends with status 0, and its
# main window is not shown again on the way).
#
# The scenario driver runs the same steps first and is the oracle: after
# each step the screen must show the command list in the colours and with
# the number of entries of the driver's dump, and her view as the driver's
# picture of it (the face is left out: it follows random draws and blinks).
# Every check polls the screen until it holds or the step's time is up; a
# failure names the step, what was seen and what was wanted, and keeps a
# screenshot.
#
# usage: walk.sh PROGRAM EDITION PROBE   (EDITION: mirel1 or mirel)
# MIREL_WALK_SHOTS=DIR keeps failure screenshots there (default: the current
# folder) and a picture of the main window after the costume change;
# MIREL_WALK_KEEP=1 keeps the working folder (driver script, dumps, views).
set -euo pipefail
program=$1
edition=$2
probe=$3
bin=$(dirname "$program")
step_seconds=${MIREL_WALK_STEP_SECONDS:-20}   # the longest a step may take to show
started=$SECONDS

source "$(dirname "$0")/geometry.sh"
speech_back=255,192,192   # the speech label's background in every state
if [ "$edition" = mirel1 ]; then backdrop=$bin/back_mirel1.jpg; else backdrop=255,128,0; fi

work=$(mktemp -d)
shots=${MIREL_WALK_SHOTS:-$PWD}   # where failures keep their screenshot
app=""
source "$(dirname "$0")/xvfb.sh"
cleanup() {
  set +e   # everything here runs, whatever has already gone
  if [ -n "$app" ]; then kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; fi
  xvfb_stop
  if [ -n "${MIREL_WALK_KEEP:-}" ]; then echo "kept $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

# ---------------------------------------------------------------- the steps
# One list of steps serves both runs: in the oracle run `act` writes the
# driver's command, in the real run it moves the mouse and `expect_*` check
# the screen against the driver's dump of that step.

mode=oracle
n=0            # the step number: line n of the dumps, view-n.png

act() {   # NAME DRIVER-COMMAND REAL-ACTION...
  local name=$1 driver=$2; shift 2
  n=$((n + 1)); step_name=$name
  if [ "$mode" = oracle ]; then
    printf '%s\ndump\npng Picture2 %s\n' "$driver" "$work/view-$n.png" >>"$work/oracle.txt"
  else
    echo "step $n: $name ($((SECONDS - started)) s)"
    "$@"
  fi
}

# Polls a probe check until it holds; on timeout reports the step, the
# last thing seen, and keeps a screenshot.
expect() {   # WHAT PROBE-ARGS...
  [ "$mode" = real ] || return 0
  local what=$1; shift
  local deadline=$((SECONDS + step_seconds)) seen status
  while :; do
    status=0; seen=$("$probe" "$@" 2>&1) || status=$?
    if [ $status = 0 ]; then echo "  $what: $seen"; return 0; fi
    if [ $status != 1 ] || [ $SECONDS -ge $deadline ] || ! kill -0 "$app" 2>/dev/null; then
      fail "$what: $seen"
    fi
    sleep 0.05
  done
}

fail() {
  local file="$shots/window-$edition-step$n.png"
  "$probe" shot root "$file" 2>/dev/null || file="(no screenshot: $file could not be written)"
  echo "FAIL step $n ($step_name): $1" >&2
  echo "screenshot: $file" >&2
  echo "program output:" >&2; sed 's/^/  /' "$work/app.log" >&2 || true
  # The platonic wardrobe follows the clock: a walk that crossed the hour
  # compared with the wrong list, and is walked once more.
  if [ "$edition" = mirel ] && [ "$(date +%H)" != "$oracle_hour" ] && [ -z "${MIREL_WALK_AGAIN:-}" ]; then
    echo "the hour changed during the walk; walking again" >&2
    cleanup; trap - EXIT
    MIREL_WALK_AGAIN=1 exec bash "$0" "$program" "$edition" "$probe"
  fi
  exit 1
}

dump() { "$probe" json "$work/dumps.txt" "$n" "$@"; }

# The command list shows the driver's colours and entries (ROWS overrides
# the number of rows wanted: "N" or "N+").
expect_list() {   # [ROWS]
  [ "$mode" = real ] || return 0
  local back fore items count rows
  { read -r back; read -r fore; IFS= read -r items; } < <(dump controls.List1.backColor controls.List1.foreColor \
                                                           controls.List1.items)
  count=0; [ -n "$items" ] && count=$(tr '\t' '\n' <<<"$items" | grep -c .)
  rows=${1:-$count}
  [ "$count" -gt 5 ] && [ -z "${1:-}" ] && rows=5+   # more than fit in the box
  expect "command list" list "$main" $list1 "$back" "$fore" "$rows"
}

# Her view as the driver drew it, the face left out.
expect_view() {
  [ "$mode" = real ] || return 0
  local shot viewx viewy face
  { read -r shot; read -r viewx; read -r viewy; } < <(dump state.shotmode state.viewx state.viewy)
  case $shot in
    0) face="93 60 74 65" ;;                                   # long shot: two thirds
    1) face="$((80 - viewx)) $((90 - viewy)) 110 100" ;;       # middle shot: 1:1 from x 60
    *) face="" ;;                                               # bust-up: the picture as loaded
  esac
  expect "view (shot mode $shot)" same "$main" $picture2 "$work/view-$n.png" $face
}

remember_view() {   # NAME: keeps what the view shows now
  [ "$mode" = real ] || return 0
  "$probe" shot "$main" "$work/$1.png" $picture2
}

remember_speech() { [ "$mode" = real ] || return 0; "$probe" shot "$main" "$work/$1.png" $label1; }

expect_view_changed() {   # NAME: the view differs from the one remembered
  expect "view differs from $1" differs "$main" $picture2 "$work/$1.png" 0.02
}

expect_speech_back() { expect "speech label background" mode "$main" $(inset $label1) $speech_back 0.4; }

# The button shows the picture FACE over the window's backdrop; its last
# row and column are left out (the neighbouring controls overlap them).
expect_button() {   # RECT FACE
  local r=($1)
  expect "button face $2" same "$main" "${r[0]}" "${r[1]}" $((r[2] - 1)) $((r[3] - 1)) "$bin/$2" "over:$backdrop"
}

inset() { echo $(($1 + 2)) $(($2 + 2)) $(($3 - 4)) $(($4 - 4)); }

# ------------------------------------------------------------ mouse actions
click() {   # RECT [BUTTON]: a click in the middle of a control
  local r=($1)
  xdotool mousemove --window "$main" $((r[0] + r[2] / 2)) $((r[1] + r[3] / 2)) click "${2:-1}" \
    mousemove --window "$main" 4 4
}

click_at() {   # X Y [BUTTON] in window coordinates
  xdotool mousemove --window "$main" "$1" "$2" click "${3:-1}" mousemove --window "$main" 4 4
}

# Chooses the entry TEXT of the command list: its place comes from the
# driver's list of the step before, its row from the screen.
choose_entry() {   # TEXT
  local index rows y
  index=$("$probe" json "$work/dumps.txt" $((n - 1)) controls.List1.items | grep -nxF -- "$1" | cut -d: -f1 || true)
  [ -n "$index" ] || fail "the driver's list has no entry '$1'"
  local back fore
  { read -r back; read -r fore; } < <("$probe" json "$work/dumps.txt" $((n - 1)) controls.List1.backColor \
                                      controls.List1.foreColor)
  rows=$("$probe" rows "$main" $list1 "$back" "$fore")
  y=$(sed -n "${index}p" <<<"$rows")
  [ -n "$y" ] || fail "entry $index '$1' is not among the $(grep -c . <<<"$rows" || true) rows shown"
  local r=($list1)
  click_at $((r[0] + 40)) "$y"
}

entry_at() {   # STEP INDEX: text of entry INDEX (1-based) of the list in dump STEP of the oracle
  "$probe" json "$work/dumps.txt" "$1" controls.List1.items | sed -n "${2}p"
}

scroll_down() { local r=($vscroll); click_at $((r[0] + r[2] / 2)) $((r[1] + r[3] - 5)); }
scroll_right() { local r=($hscroll); click_at $((r[0] + r[2] - 5)) $((r[1] + r[3] / 2)); }
touch_at() { local r=($picture2); click_at $((r[0] + $1)) $((r[1] + $2)); }

size_of() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}'; }

# The opening window with its caption and size; a click on it brings up
# the main window at its size and the opening window goes.
open_main() {
  local id size
  id=$(wait_window "^$opening\$")
  size=$(size_of "$id")
  [ "$size" = 640x476 ] || fail "the opening window is $size, want 640x476"
  second_start
  xdotool mousemove --window "$id" 300 200 click 1
  main=$(wait_window "^$main_caption\$")
  size=$(size_of "$main")
  [ "$size" = "$main_size" ] || fail "the main window is $size, want $main_size"
  if xdotool search --onlyvisible --name "^$opening\$" >/dev/null 2>&1; then
    fail "the opening window is still shown beside the main window"
  fi
}

# One heroine at a time: a second start raises the first and ends at once,
# and no second opening window shows.
second_start() {
  local rc=0 count
  timeout 30 "$program" >"$work/second.log" 2>&1 || rc=$?
  [ "$rc" = 0 ] || fail "a second start ended with $rc, want 0 after raising the first: $(cat "$work/second.log")"
  count=$(xdotool search --onlyvisible --name "^$opening\$" 2>/dev/null | wc -l)
  [ "$count" = 1 ] || fail "after a second start $count opening windows show, want 1"
  kill -0 "$app" 2>/dev/null || fail "the first program ended at the second start"
}

# While the question is open she already shows her exit face and the line
# again, as the driver drew them; No closes the question and nothing else.
answer_no_over_exit_face() {
  click "$command4"
  local question
  question=$(wait_question)
  [ -n "$question" ] || fail "the exit question did not appear"
  # The question box lies over the lower part of her view; her face is in
  # the top 190 rows of every middle shot.
  local r=($picture2)
  expect "her exit face while the question is open" same "$main" "${r[0]}" "${r[1]}" "${r[2]}" 190 \
    "$work/view-$n.png"
  xdotool mousemove --window "$question" 10 10 key alt+n
  local deadline=$((SECONDS + step_seconds))
  while xdotool search --onlyvisible --name "ミレルっち" 2>/dev/null | grep -vxq "$main"; do
    [ $SECONDS -lt $deadline ] || fail "the exit question stayed after No"
    sleep 0.05
  done
}

# After Yes the program ends, and its main window is not shown again on
# the way (xev reports every map and unmap of the window).
answer_yes_and_end() {
  click "$command4"
  local question
  question=$(wait_question)
  [ -n "$question" ] || fail "the exit question did not appear"
  xev -id "$main" -event structure >"$work/xev.log" 2>&1 &
  local xev=$!
  sleep 0.3
  xdotool mousemove --window "$question" 10 10 key alt+y
  local deadline=$((SECONDS + step_seconds))
  while kill -0 "$app" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the program did not end after Yes"
    sleep 0.05
  done
  wait "$app" || fail "the program ended with status $?"
  app=""
  kill "$xev" 2>/dev/null; wait "$xev" 2>/dev/null || true
  if grep -q "^MapNotify" "$work/xev.log"; then
    fail "the main window was shown again after Yes"
  fi
}

# ------------------------------------------------------------------ the walk
walk() {
  act "open the main window" "click Form3" open_main
  expect_speech_back
  expect_list
  expect_view
  remember_view start

  act "talk menu" "click Command2" click "$command2"
  expect_list
  act "choose daily talk" "choose 日常会話" choose_entry "日常会話"
  expect_list 0
  expect_speech_back

  act "wardrobe menu" "click Command3" click "$command3"
  expect_list 1+
  # The second entry: a costume other than the one she wears from the start.
  costume=$(entry_at $n 2)
  act "choose $costume" "choose $costume" choose_entry "$costume"
  expect_list 0
  expect_view
  expect_view_changed start
  remember_view dressed
  if [ "$mode" = real ] && [ -n "${MIREL_WALK_SHOTS:-}" ]; then
    "$probe" shot "$main" "$shots/window-$edition-dressed.png"
  fi

  if [ "$edition" = mirel1 ]; then
    act "action menu" "click Command5" click "$command5"
    expect_list
    act "select menu" "click Command9" click "$command9"
    expect_list
    # Before the first memory save the memory button is not there.
    expect "no memory button yet" differs "$main" $command8 "$bin/btn_memory.png" 0.2
    act "choose memory save" "choose メモリセーブ" choose_entry "メモリセーブ"
    expect_list 0
    expect_button "$command8" btn_memory.png
    act "memory button" "click Command8" click "$command8"
    expect_view
    expect_view_changed dressed
    act "special menu" "click Command6" click "$command6"
    expect_list
    act "visit Yuzuha" "choose ゆずはちゃん【友達】" choose_entry "ゆずはちゃん【友達】"
    expect_list 0
    expect_view
    act "special menu while she visits" "click Command6" click "$command6"
    expect_list
    act "back" "choose 戻る" choose_entry "戻る"
    expect_list 0
    expect_view
  else
    act "select menu" "click Command9" click "$command9"
    expect_list
    act "choose just a pause" "choose ポーズしただけ" choose_entry "ポーズしただけ"
    expect_list 0
  fi

  # Zoom in with the left button: the bust-up, the menu buttons disabled.
  remember_view before-zoom
  act "zoom (left button)" "mousedown Command1 1" click "$command1" 1
  expect_view
  expect_view_changed before-zoom
  expect_button "$command2" btn_talk_disabled.png
  expect_button "$command3" btn_wardrobe_disabled.png
  act "scroll down" "scroll VScroll1 20" scroll_down
  expect_view
  act "scroll right" "scroll HScroll1 2" scroll_right
  expect_view
  # The right button goes on to the middle shot and enables the menus.
  act "zoom (right button)" "mousedown Command1 2" click "$command1" 3
  expect_view
  expect_button "$command2" btn_talk.png

  remember_view before-touch
  act "touch her head" "mousedown Picture2 1 115 60" touch_at 115 60
  expect "view changes at the touch" differs "$main" $picture2 "$work/before-touch.png" 0.002
  expect_speech_back

  remember_speech before-restart
  act "restart" "click Command7" click "$command7"
  expect "speech changes at the restart" differs "$main" $label1 "$work/before-restart.png" 0.01
  expect_view
  expect_list 0

  act "exit question, answered No" "answer no
click Command4" answer_no_over_exit_face
  expect_view

  act "exit with Yes" "answer yes
click Command4" answer_yes_and_end
}

# ------------------------------------------- the program starts meanwhile
# The X server and the program start while the driver runs the oracle.
export XDG_RUNTIME_DIR=$work
export XDG_CONFIG_HOME=$work/config   # the settings the program keeps stay in the test's folder
export XDG_CACHE_HOME=$work/cache     # and the music it keeps rendered
chmod 700 "$work"
xvfb_start "$work" || exit 1
QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app=$!

# --------------------------------------------------------- the oracle run
main=""
oracle_hour=$(date +%H)
printf 'clock %s\nstart\n' "$(date +%Y-%m-%dT%H:%M:%S)" >"$work/oracle.txt"
# The oracle's steps are written as the walk goes: `entry_at` reads the
# dump of a step before it, so the driver runs once per such read.
oracle_dumps() { QT_QPA_PLATFORM=offscreen "$program-script" <"$work/oracle.txt" >"$work/dumps.txt" 2>"$work/oracle.log" || {
  echo "the scenario driver failed:" >&2; cat "$work/oracle.log" >&2; exit 1; }; }
entry_at() {   # the oracle run reads its own dumps so far
  oracle_dumps
  "$probe" json "$work/dumps.txt" "$1" controls.List1.items | sed -n "${2}p"
}
walk
oracle_dumps
unset -f entry_at
entry_at() { "$probe" json "$work/dumps.txt" "$1" controls.List1.items | sed -n "${2}p"; }

# ----------------------------------------------------------- the real run
mode=real; n=0
walk
echo "ok: $edition walked $n steps in $((SECONDS - started)) s"
