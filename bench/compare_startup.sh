#!/usr/bin/env bash
# Start-up time, memory and idle CPU of both editions, side by side with a
# bare Qt Widgets window (bench/window/bare_window.cpp) measured in the same
# run, under a private Xvfb. Prints a markdown table with the goals.
#
#   bash bench/compare_startup.sh [BUILD_DIR]      (default: build)
#
# The build directory needs the targets mirel, mirel1, mirel-script,
# mirel1-script, bare_window and x_probe (a plain `cmake --build` makes them
# all). Takes about 20 minutes (13 with the knobs below at 3, 20 and 30).
# Environment knobs: MIREL_BENCH_RUNS (start-ups per program, 5),
# MIREL_BENCH_RSS_AT (seconds, 30), MIREL_BENCH_CPU_SECONDS (60),
# MIREL_BENCH_DESKTOP (1; 0 leaves out the desktop mode's rows, about 7
# minutes).
#
# What is measured
# - start → first window: from the moment the script forks the program to
#   the MapNotify of its first top-level window, as read by `x_probe watch`
#   (an X client that listens for map events on the root window; error about
#   1 ms: the fork and the delivery of one event). Median of the runs, after
#   one unrecorded warm-up start per program.
# - opening click → main window: the click is sent through XTest
#   (`x_probe click`) as soon as the opening window is mapped, and timed from
#   the moment the X server has taken it to the MapNotify of the main window.
#   Then the same with a person's click, MIREL_BENCH_CLICK_AFTER_MS (800)
#   after the opening window has mapped: by then the program has readied the
#   main window behind the opening one.
# - RSS: VmRSS from /proc/PID/status, MIREL_BENCH_RSS_AT seconds after the
#   start (the editions have been in the main window since their click).
# - CPU left alone: utime+stime from /proc/PID/stat (10 ms ticks) over
#   MIREL_BENCH_CPU_SECONDS, as % of one core; first with the music on (as
#   the program starts), then with the music switched off through the
#   system menu of the real window ("演奏ＯＦＦ"). Per-thread figures and
#   wake-ups (context switches) follow the table.
# - The desktop mode (`--desktop`, with settings of its own so that the
#   window mode's starts stay in the window), side by side with the window
#   mode of the same edition: start → her figure mapped (the start to the
#   opening window and the opening click at its map to her figure, against
#   the same two in the window mode), RSS, and CPU left alone with music on.
#   Her figure stands on the same screen (1024x768: shrunk to its height).
#
# Every program is measured twice: at a first start, with nothing kept in
# its cache folder (the music is synthesized, and kept in the background),
# and at a later start, with every tune kept (the music streams from the
# cache and the synthesizer is not loaded). Before each first start the
# cache folder is emptied; before the later starts the program runs once
# until all its tunes are kept.
#
# Sound goes to SDL's disk driver writing to /dev/null: a real-time output
# without a sound card (the mixer thread runs and sleeps as it would on a
# device). Then, when PulseAudio is installed (scripts/install-deps.sh does
# it), both editions run once more through a private PulseAudio daemon with
# a null sink (tests/support/sound_server.sh, started and stopped here): the
# CPU with music of the program and of the server (less the server's own
# idle cost, measured first with no client) and the program's wake-ups.
# Last, when build/bench/bench_sound is there, the voice clip's first sound
# from an open and from a closed output and the CPU and wake-ups with music,
# on the disk driver and through the server (read from its monitor).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
[[ $build = /* ]] || build=$root/$build
runs=${MIREL_BENCH_RUNS:-5}
click_after_ms=${MIREL_BENCH_CLICK_AFTER_MS:-800}
rss_at=${MIREL_BENCH_RSS_AT:-30}
cpu_seconds=${MIREL_BENCH_CPU_SECONDS:-60}
desktop_names=""
[ "${MIREL_BENCH_DESKTOP:-1}" = 0 ] || desktop_names="mirel1@desktop mirel@desktop"

probe=$build/bench/x_probe
bare=$build/bench/bare_window
for f in "$build/bin/mirel1" "$build/bin/mirel" "$build/bin/mirel-sound.so" "$build/bin/mirel1-script" "$build/bin/mirel-script" "$bare" "$probe"; do
  if [ ! -x "$f" ]; then
    echo "missing $f; build first: cmake --build $build --target mirel1 mirel mirel1-script mirel-script bare_window x_probe" >&2
    exit 1
  fi
done
for tool in Xvfb python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (bash scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
export LC_ALL=C.UTF-8

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=""
watcher=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  [ -n "${sound_server_pid:-}" ] && kill "$sound_server_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -1 "$work/display")

# Every top-level map on the display arrives on this descriptor as it happens.
exec {maps}< <(exec "$probe" watch)
watcher=$!
read -r -t 10 -u "$maps" line && [ "$line" = ready ] || { echo "x_probe did not start" >&2; exit 1; }

now_us() { local t=$EPOCHREALTIME; echo "${t//[^0-9]/}"; }

# Waits for the window named $1 to be mapped; prints "<time> <id>".
wait_map() {
  local name=$1 t id rest
  while read -r -t 30 -u "$maps" t id rest; do
    [ "$rest" = "$name" ] && { echo "$t $id"; return 0; }
  done
  echo "window '$name' was not mapped (log: $(tail -3 "$work/app.log" 2>/dev/null))" >&2
  return 1
}

launch() {   # program → sets app, t0; in the desktop mode when $desktop is set
  t0=$(now_us)
  if [ -n "${desktop:-}" ]; then
    XDG_CONFIG_HOME=$work/desktop-config "$1" --desktop >"$work/app.log" 2>&1 &
  else
    "$1" >"$work/app.log" 2>&1 &
  fi
  app=$!
}

stop_app() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
  # Drop map events of the program that is gone.
  while read -r -t 0.3 -u "$maps" _; do :; done
}

caption_of() {   # edition, form → caption, from the scenario driver
  "$build/bin/$1-script" <<<"start
click Form3
dump" 2>/dev/null | python3 -c "import json,sys; print(json.load(sys.stdin)['windows']['$2']['caption'])"
}

# Geometry "x y w h" of the system menu button and the command list of the
# main window (the layout in src/core/form1.cpp).
control_rect() {   # edition, control
  case $1.$2 in
    mirel1.Command9) echo 360 352 89 25 ;;
    mirel1.List1) echo 368 224 321 124 ;;
    mirel.Command9) echo 472 176 121 73 ;;
    mirel.List1) echo 296 264 305 124 ;;
  esac
}

# CPU ticks (utime+stime) of the process.
ticks() { awk '{print $14+$15}' "/proc/$1/stat"; }
# Per thread: "tid name ticks voluntary+involuntary switches".
thread_sample() {
  local pid=$1 task
  for task in /proc/"$pid"/task/*; do
    local tid=${task##*/} comm stat cs
    # A thread may end while it is read (the audio thread when the output
    # closes): it is left out.
    comm=$(tr ' ' '_' 2>/dev/null <"$task/comm") || continue
    stat=$(sed 's/.*) //' "$task/stat" 2>/dev/null | awk '{print $12+$13}') || continue
    cs=$(awk '/ctxt_switches/{s+=$2} END{print s}' "$task/status" 2>/dev/null) || continue
    [ -n "$comm" ] && [ -n "$stat" ] && [ -n "$cs" ] || continue
    echo "$tid $comm $stat $cs"
  done
}
clk_tck=$(getconf CLK_TCK)

# Measures CPU over cpu_seconds; prints the % of one core; per-thread lines to $2.
measure_cpu() {
  local pid=$1 out=$2 a b ta tb
  thread_sample "$pid" >"$work/threads.before"
  a=$(ticks "$pid"); ta=$(now_us)
  sleep "$cpu_seconds"
  b=$(ticks "$pid"); tb=$(now_us)
  thread_sample "$pid" >"$work/threads.after"
  awk -v s="$(( (tb - ta) / 1000 ))" -v hz="$clk_tck" '
    NR==FNR { t[$1]=$3; c[$1]=$4; next }
    { dt=$3-t[$1]; dc=$4-c[$1];
      if (dt>0 || dc>0) printf "    %-16s %6.3f %%  %7.1f wake-ups/s\n", $2, dt/hz*100000/s, dc*1000/s }' \
    "$work/threads.before" "$work/threads.after" >"$out"
  awk -v d="$((b - a))" -v hz="$clk_tck" -v ms="$(( (tb - ta) / 1000 ))" 'BEGIN{printf "%.3f", d/hz*100000/ms}'
}

rss_kb() { awk '/VmRSS/{print $2}' "/proc/$1/status"; }
median() { sort -n | awk '{v[NR]=$1} END{ if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2 }'; }

# The system menu entry "演奏ＯＦＦ": its place among the entries of the list.
declare -A music_entry=([mirel1]=6 [mirel]=3) menu_entries=([mirel1]=8 [mirel]=5)
declare -A opening=([mirel1]="オープニング" [mirel]="タイトル")
declare -A start_ms click_ms late_click_ms rss cpu_on cpu_off

# What to start for NAME (bare, an edition, or EDITION@desktop): sets prog,
# first and main (the windows to wait for), edition and desktop.
describe() {   # NAME
  edition=${1%@desktop} desktop=""
  [ "$edition" = "$1" ] || desktop=1
  if [ "$1" = bare ]; then prog=$bare; first=bare-window; main=""
  else prog=$build/bin/$edition; first=${opening[$edition]}; main=${main_caption[$edition]}; fi
}

# One start: sets result to "start click" in 0.1 ms (click empty without a
# main window); the click comes `click_delay` seconds after the first map.
one_start() {   # program first-window [main-window [click_delay]]
  local prog=$1 first=$2 main=${3:-} delay=${4:-0} tm id tc tmain mid
  launch "$prog"
  read -r tm id < <(wait_map "$first")
  result=$(( (tm - t0) / 100 ))
  if [ -n "$main" ]; then
    [ "$delay" = 0 ] || sleep "$delay"
    tc=$("$probe" click "$id" 300 200)
    read -r tmain mid < <(wait_map "$main")
    result="$result $(( (tmain - tc) / 100 ))"
  fi
}

declare -A main_caption
main_caption[mirel1]=$(caption_of mirel1 Form1)
main_caption[mirel]=$(caption_of mirel Form1)

# The music kept by the program: nothing before a first start; all tunes
# before a later one (a start until the cache holds every tune).
forget_music() { rm -rf "${XDG_CACHE_HOME:?}/$1"; }
kept_count() { find "$XDG_CACHE_HOME/$1/music" -name '*.pcm' 2>/dev/null | wc -l; }
tune_count=$(find "$build/bin" -maxdepth 1 -name 'bgm*.mid' | wc -l)
keep_all_music() {   # edition
  local name=$1 id desktop=""
  forget_music "$name"
  launch "$build/bin/$name"
  read -r _ id < <(wait_map "${opening[$name]}")
  "$probe" click "$id" 300 200 >/dev/null
  for _ in $(seq 240); do [ "$(kept_count "$name")" -ge "$tune_count" ] && break; sleep 0.5; done
  stop_app
  [ "$(kept_count "$name")" -ge "$tune_count" ] || { echo "$name kept $(kept_count "$name") of $tune_count tunes" >&2; exit 1; }
}
before_start() {   # edition mode
  [ "$1" = bare ] && return 0
  if [ "$2" = first ]; then forget_music "$1"; fi
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
for mode in first kept; do
for name in bare mirel1 mirel $desktop_names; do
  [ "$name" = bare ] && [ "$mode" = kept ] && continue
  describe "$name"
  # The desktop mode's starts use the music its edition has kept.
  [ "$mode" = kept ] && [ -z "$desktop" ] && keep_all_music "$name"
  key=$name; [ "$name" = bare ] || key=$name.$mode
  : >"$work/starts.$key"
  for i in $(seq 0 "$runs"); do
    before_start "$edition" "$mode"
    one_start "$prog" "$first" "$main"
    stop_app
    if [ "$i" -gt 0 ]; then echo "$result" >>"$work/starts.$key"; fi   # run 0 warms the caches
  done
  start_ms[$key]=$(awk '{print $1}' "$work/starts.$key" | median)
  [ -n "$main" ] && click_ms[$key]=$(awk '{print $2}' "$work/starts.$key" | median)
  echo "$key: start → first window $(awk '{printf "%s ", $1/10}' "$work/starts.$key")ms${main:+; click → main $(awk '{printf "%s ", $2/10}' "$work/starts.$key")ms}" >&2
  [ -n "$main" ] && [ -z "$desktop" ] || continue
  : >"$work/late_clicks.$key"
  for i in $(seq 1 "$runs"); do
    before_start "$edition" "$mode"
    one_start "$prog" "$first" "$main" "$(awk -v ms="$click_after_ms" 'BEGIN{print ms/1000}')"
    stop_app
    echo "$result" >>"$work/late_clicks.$key"
  done
  late_click_ms[$key]=$(awk '{print $2}' "$work/late_clicks.$key" | median)
  echo "$key: click $click_after_ms ms after the first window → main $(awk '{printf "%s ", $2/10}' "$work/late_clicks.$key")ms" >&2
done

# The long runs: memory, then CPU with music on and off.
for name in bare mirel1 mirel $desktop_names; do
  [ "$name" = bare ] && [ "$mode" = kept ] && continue
  describe "$name"
  key=$name; [ "$name" = bare ] || key=$name.$mode
  before_start "$edition" "$mode"
  launch "$prog"
  read -r _ id < <(wait_map "$first")
  if [ -n "$main" ]; then
    "$probe" click "$id" 300 200 >/dev/null
    read -r _ id < <(wait_map "$main")
  fi
  wait_s=$(( rss_at - ($(now_us) - t0) / 1000000 ))
  if [ "$wait_s" -gt 0 ]; then sleep "$wait_s"; fi
  rss[$key]=$(rss_kb "$app")
  cpu_on[$key]=$(measure_cpu "$app" "$work/threads.$key.on")
  if [ -n "$main" ] && [ "$mode" = kept ] && [ -z "$desktop" ]; then
    read -r x y w h < <(control_rect "$name" Command9)
    "$probe" click "$id" $((x + w / 2)) $((y + h / 2)) >/dev/null
    sleep 1
    read -r x y w h < <(control_rect "$name" List1)
    # The left part of the list only: a scroll bar would join all rows.
    mapfile -t bands < <("$probe" rows "$id" $((x + 3)) $((y + 3)) 60 $((h - 6)))
    want=${music_entry[$name]}
    if [ "${#bands[@]}" -lt "$want" ] || [ "${#bands[@]}" -gt "${menu_entries[$name]}" ]; then
      echo "$name: the system menu shows ${#bands[@]} entries, expected up to ${menu_entries[$name]}" >&2
      exit 1
    fi
    read -r top bottom <<<"${bands[$((want - 1))]}"
    "$probe" click "$id" $((x + 30)) $(((top + bottom) / 2)) >/dev/null
    sleep 1
    left=$("$probe" rows "$id" $((x + 3)) $((y + 3)) 60 $((h - 6)) | wc -l)
    [ "$left" -eq 0 ] || { echo "$name: the menu choice was not taken" >&2; exit 1; }
    sleep 4
    cpu_off[$name]=$(measure_cpu "$app" "$work/threads.$name.off")
  fi
  stop_app
  echo "$key: RSS ${rss[$key]} kB, CPU ${cpu_on[$key]} %${cpu_off[$name]:+ (music off ${cpu_off[$name]} %)}" >&2
done
done

# ---- through a real sound server ------------------------------------------------
declare -A server_on server_share server_wakeups
server_idle=""
# Wake-ups a second of all the process's threads over the span of the last
# measure_cpu (from its per-thread lines).
wakeups_of() { awk '{ s += $(NF-1) } END { printf "%.1f", s }' "$1"; }
if command -v pulseaudio >/dev/null && command -v pactl >/dev/null; then
  source "$root/tests/support/sound_server.sh"
  sound_server_start "$work"
  server_seconds=$(( cpu_seconds / 3 ))
  a=$(ticks "$sound_server_pid"); sleep "$server_seconds"; b=$(ticks "$sound_server_pid")
  server_idle=$(awk -v d="$((b - a))" -v hz="$clk_tck" -v s="$server_seconds" 'BEGIN{printf "%.3f", d/hz*100/s}')
  desktop=""
  for name in mirel1 mirel; do
    launch "$build/bin/$name"
    read -r _ id < <(wait_map "${opening[$name]}")
    "$probe" click "$id" 300 200 >/dev/null
    read -r _ id < <(wait_map "${main_caption[$name]}")
    sleep 10   # past the opening clips: music alone
    sa=$(ticks "$sound_server_pid"); ta=$(now_us)
    server_on[$name]=$(measure_cpu "$app" "$work/threads.$name.server")
    sb=$(ticks "$sound_server_pid"); tb=$(now_us)
    server_share[$name]=$(awk -v d="$((sb - sa))" -v hz="$clk_tck" -v ms="$(( (tb - ta) / 1000 ))" -v idle="$server_idle" \
      'BEGIN{printf "%.3f", d/hz*100000/ms - idle}')
    server_wakeups[$name]=$(wakeups_of "$work/threads.$name.server")
    stop_app
    echo "$name through the sound server: CPU ${server_on[$name]} %, the server's share ${server_share[$name]} %" >&2
  done
  if [ -x "$build/bench/bench_sound" ]; then
    filter='VoiceToFirstSound|CpuOverTwoSeconds'
    echo "bench_sound on the disk driver:" >"$work/bench_sound.txt"
    MIREL_BENCH_CPU_MS=10000 "$build/bench/bench_sound" --benchmark_filter="$filter" 2>/dev/null | grep -E '^BM_' >>"$work/bench_sound.txt" || true
    echo "bench_sound through the sound server (first sound read from its monitor):" >>"$work/bench_sound.txt"
    MIREL_BENCH_SERVER=1 MIREL_BENCH_SERVER_PID=$sound_server_pid MIREL_BENCH_CPU_MS=10000 "$build/bench/bench_sound" --benchmark_filter="$filter" 2>/dev/null |
      grep -E '^BM_' >>"$work/bench_sound.txt" || true
  fi
  sound_server_stop
fi
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# ---- the table ---------------------------------------------------------------
pass() { awk -v v="$1" -v g="$2" 'BEGIN{print (v <= g) ? "PASS" : "MISS"}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2f×", a/b}'; }
ms() { awk -v v="$1" 'BEGIN{printf "%.1f ms", v/10}'; }
mb() { awk -v v="$1" 'BEGIN{printf "%.1f MB", v/1024}'; }

echo
echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the end; sound: SDL disk driver to /dev/null; $runs start-ups each (median)."
echo
echo "| what | bare window | mirel1 | ratio | goal | | mirel | ratio | goal | |"
echo "|---|---|---|---|---|---|---|---|---|---|"
declare -A mode_name=([first]="first start, nothing kept" [kept]="later start, all kept")
declare -A window_start desktop_start start_ratio rss_ratio cpu_more
for mode in first kept; do
  b=${start_ms[bare]}
  printf '| %s: start → first window mapped | %s | %s | %s | ≤ 1.3× | %s | %s | %s | ≤ 1.3× | %s |\n' "${mode_name[$mode]}" \
    "$(ms "$b")" "$(ms "${start_ms[mirel1.$mode]}")" "$(ratio "${start_ms[mirel1.$mode]}" "$b")" \
    "$(pass "$(awk -v a="${start_ms[mirel1.$mode]}" -v b="$b" 'BEGIN{print a/b}')" 1.3)" \
    "$(ms "${start_ms[mirel.$mode]}")" "$(ratio "${start_ms[mirel.$mode]}" "$b")" \
    "$(pass "$(awk -v a="${start_ms[mirel.$mode]}" -v b="$b" 'BEGIN{print a/b}')" 1.3)"
  printf '| %s: opening click at its map → main window mapped | – | %s | | | | %s | | | |\n' "${mode_name[$mode]}" \
    "$(ms "${click_ms[mirel1.$mode]}")" "$(ms "${click_ms[mirel.$mode]}")"
  printf '| %s: opening click %d ms after its map → main window mapped | – | %s | | ≤ 100 ms | %s | %s | | ≤ 100 ms | %s |\n' \
    "${mode_name[$mode]}" "$click_after_ms" \
    "$(ms "${late_click_ms[mirel1.$mode]}")" "$(pass "${late_click_ms[mirel1.$mode]}" 1000)" \
    "$(ms "${late_click_ms[mirel.$mode]}")" "$(pass "${late_click_ms[mirel.$mode]}" 1000)"
  b=${rss[bare]}
  printf '| %s: RSS after %d s | %s | %s | %s | ≤ 2.0× | %s | %s | %s | ≤ 2.0× | %s |\n' "${mode_name[$mode]}" "$rss_at" \
    "$(mb "$b")" "$(mb "${rss[mirel1.$mode]}")" "$(ratio "${rss[mirel1.$mode]}" "$b")" \
    "$(pass "$(awk -v a="${rss[mirel1.$mode]}" -v b="$b" 'BEGIN{print a/b}')" 2.0)" \
    "$(mb "${rss[mirel.$mode]}")" "$(ratio "${rss[mirel.$mode]}" "$b")" \
    "$(pass "$(awk -v a="${rss[mirel.$mode]}" -v b="$b" 'BEGIN{print a/b}')" 2.0)"
  goal=0.7; [ "$mode" = kept ] && goal=0.3
  printf '| %s: CPU left alone %d s, music on | %s %% | %s %% | | ≤ %s %% | %s | %s %% | | ≤ %s %% | %s |\n' "${mode_name[$mode]}" "$cpu_seconds" \
    "${cpu_on[bare]}" "${cpu_on[mirel1.$mode]}" "$goal" "$(pass "${cpu_on[mirel1.$mode]}" "$goal")" \
    "${cpu_on[mirel.$mode]}" "$goal" "$(pass "${cpu_on[mirel.$mode]}" "$goal")"
  [ -n "$desktop_names" ] || continue
  # The desktop mode against the window mode of the same edition.
  both() { echo $(($1 + $2)); }
  for e in mirel1 mirel; do
    window_start[$e]=$(both "${start_ms[$e.$mode]}" "${click_ms[$e.$mode]}")
    desktop_start[$e]=$(both "${start_ms[$e@desktop.$mode]}" "${click_ms[$e@desktop.$mode]}")
    start_ratio[$e]=$(awk -v a="${desktop_start[$e]}" -v b="${window_start[$e]}" 'BEGIN{print a/b}')
    rss_ratio[$e]=$(awk -v a="${rss[$e@desktop.$mode]}" -v b="${rss[$e.$mode]}" 'BEGIN{print a/b}')
    cpu_more[$e]=$(awk -v a="${cpu_on[$e@desktop.$mode]}" -v b="${cpu_on[$e.$mode]}" 'BEGIN{printf "%+.3f", a-b}')
  done
  printf '| %s, desktop mode: start → her figure mapped (window mode %s, %s) | – | %s | %s | ≤ 1.1× | %s | %s | %s | ≤ 1.1× | %s |\n' \
    "${mode_name[$mode]}" "$(ms "${window_start[mirel1]}")" "$(ms "${window_start[mirel]}")" \
    "$(ms "${desktop_start[mirel1]}")" "$(ratio "${desktop_start[mirel1]}" "${window_start[mirel1]}")" \
    "$(pass "${start_ratio[mirel1]}" 1.1)" \
    "$(ms "${desktop_start[mirel]}")" "$(ratio "${desktop_start[mirel]}" "${window_start[mirel]}")" \
    "$(pass "${start_ratio[mirel]}" 1.1)"
  printf '| %s, desktop mode: RSS after %d s (of the window mode'"'"'s) | – | %s | %s | ≤ 1.1× | %s | %s | %s | ≤ 1.1× | %s |\n' \
    "${mode_name[$mode]}" "$rss_at" \
    "$(mb "${rss[mirel1@desktop.$mode]}")" "$(ratio "${rss[mirel1@desktop.$mode]}" "${rss[mirel1.$mode]}")" \
    "$(pass "${rss_ratio[mirel1]}" 1.1)" \
    "$(mb "${rss[mirel@desktop.$mode]}")" "$(ratio "${rss[mirel@desktop.$mode]}" "${rss[mirel.$mode]}")" \
    "$(pass "${rss_ratio[mirel]}" 1.1)"
  printf '| %s, desktop mode: CPU left alone %d s, music on (more than the window mode) | – | %s %% | %s %% | ≤ +0.05 %% | %s | %s %% | %s %% | ≤ +0.05 %% | %s |\n' \
    "${mode_name[$mode]}" "$cpu_seconds" \
    "${cpu_on[mirel1@desktop.$mode]}" "${cpu_more[mirel1]}" "$(pass "${cpu_more[mirel1]}" 0.05)" \
    "${cpu_on[mirel@desktop.$mode]}" "${cpu_more[mirel]}" "$(pass "${cpu_more[mirel]}" 0.05)"
done
printf '| later start: CPU left alone %d s, music off | – | %s %% | | ≤ 0.15 %% | %s | %s %% | | ≤ 0.15 %% | %s |\n' "$cpu_seconds" \
  "${cpu_off[mirel1]}" "$(pass "${cpu_off[mirel1]}" 0.15)" "${cpu_off[mirel]}" "$(pass "${cpu_off[mirel]}" 0.15)"
if [ -n "${server_on[mirel1]:-}" ]; then
  printf '| through the sound server (later start): CPU with music, the program | – | %s %% | | ≤ 0.7 %% | %s | %s %% | | ≤ 0.7 %% | %s |\n' \
    "${server_on[mirel1]}" "$(pass "${server_on[mirel1]}" 0.7)" "${server_on[mirel]}" "$(pass "${server_on[mirel]}" 0.7)"
  printf '| through the sound server: the server'"'"'s share (its own idle %s %% taken off) | – | %s %% | | | | %s %% | | | |\n' \
    "$server_idle" "${server_share[mirel1]}" "${server_share[mirel]}"
  printf '| through the sound server: the program'"'"'s wake-ups with music | – | %s /s | | | | %s /s | | | |\n' \
    "${server_wakeups[mirel1]}" "${server_wakeups[mirel]}"
fi
echo
echo "Load average: $(cut -d' ' -f1-3 <<<"$load_after") at the end (1, 5, 15 min)."
echo
echo "CPU per thread while left alone (% of one core, wake-ups = context switches):"
for f in bare.on mirel1.first.on mirel1.kept.on mirel1.off mirel1.server mirel.first.on mirel.kept.on mirel.off mirel.server \
         mirel1@desktop.first.on mirel1@desktop.kept.on mirel@desktop.first.on mirel@desktop.kept.on; do
  [ -f "$work/threads.$f" ] || continue
  case $f in bare.on) echo "  bare window:" ;; *.server) echo "  ${f%.*}, music on, through the sound server (later start):" ;;
    *@desktop.*) echo "  ${f%%@*} in the desktop mode, ${mode_name[$(cut -d. -f2 <<<"$f")]}, music on:" ;;
    *.first.on) echo "  ${f%%.*}, first start, music on:" ;; *.kept.on) echo "  ${f%%.*}, later start, music on:" ;;
    *) echo "  ${f%.*}, later start, music off:" ;; esac
  cat "$work/threads.$f"
done
if [ -f "$work/bench_sound.txt" ]; then
  echo
  cat "$work/bench_sound.txt"
fi
