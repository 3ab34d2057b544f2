#!/usr/bin/env bash
# The installed programs and the Debian package, never installed on this
# machine: `cmake --install` into a throwaway prefix, then cpack's .deb
# unpacked with dpkg-deb -x into a throwaway root. Both trees are checked for
# the layout (programs in lib/mirel/ with every content file of the build,
# links in bin/, launcher entries, icons). Then each unpacked program is
# started from its bin/ link in a real X server (Xvfb), as a user who cannot
# write the program folder: it must reach its opening window and its main
# window without a missing-file warning, and a "セーブ" in the full edition
# must land in the user's data folder.
#
# usage: test_package.sh BUILD_DIR CPACK_COMMAND
set -euo pipefail
build=$1
cpack=$2

work=$(mktemp -d)
chmod 755 "$work"   # the unprivileged user below must reach the unpacked root
xvfb=""; app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  if [ -n "${MIREL_PACKAGE_KEEP:-}" ]; then echo "kept $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# CPack's Debian generator runs file, dpkg-shlibdeps and dpkg-deb itself.
source "$(dirname "$0")/../support/require_commands.sh"
require_commands file:file dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev \
  desktop-file-validate:desktop-file-utils appstreamcli:appstream \
  Xvfb:xvfb xwininfo:x11-utils setpriv:util-linux python3:python3

programs=(mirel1 mirel)

# ---------------------------------------------------------------- layout

# Content files of the build's program folder (all but programs, a save file
# and hidden files), listed before installing: each one still there
# afterwards must have been installed.
content=$(cd "$build/bin" && find . -maxdepth 1 -type f ! -perm -u+x ! -name mirel.dat ! -name '.*' -printf '%f\n' | sort)
[ "$(wc -l <<<"$content")" -gt 100 ] || fail "the build's program folder holds only: $content"

png_size() {   # file → WIDTHxHEIGHT of a PNG (from its header)
  [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "not-a-PNG"; return; }
  od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}

desktop_key() { sed -n "s/^$2=//p" "$1" | head -1; }

check_layout() {   # prefix
  local p=$1 dir=$1/lib/mirel
  for prog in "${programs[@]}"; do
    [ -L "$p/bin/$prog" ] || fail "$p/bin/$prog is not a link"
    [ "$(readlink "$p/bin/$prog")" = "../lib/mirel/$prog" ] || fail "$p/bin/$prog points to $(readlink "$p/bin/$prog")"
    [ -f "$dir/$prog" ] && [ -x "$dir/$prog" ] || fail "no program $dir/$prog"

    local entry=$p/share/applications/$prog.desktop
    [ -f "$entry" ] || fail "no launcher entry $entry"
    desktop-file-validate "$entry" || fail "$entry does not validate"
    local exec icon
    exec=$(desktop_key "$entry" Exec)
    icon=$(desktop_key "$entry" Icon)
    [ "$exec" = "$prog" ] && [ -x "$p/bin/$exec" ] || fail "$entry: Exec=$exec is not the installed $prog"
    [ "$icon" = "$prog" ] || fail "$entry: Icon=$icon, expected the program's own icon"
    local png=$p/share/icons/hicolor/256x256/apps/$icon.png
    [ -f "$png" ] || fail "no icon $png"
    [ "$(png_size "$png")" = 256x256 ] || fail "$png is $(png_size "$png")"

    # What software centres read: valid, and launching this program.
    local metainfo=$p/share/metainfo/org.example.$prog.metainfo.xml
    [ -f "$metainfo" ] || fail "no metainfo $metainfo"
    appstreamcli validate --no-net "$metainfo" || fail "$metainfo does not validate"
    grep -q "<launchable type=\"desktop-id\">$prog.desktop</launchable>" "$metainfo" ||
      fail "$metainfo does not launch $prog.desktop"
  done
  cmp -s "$p/share/icons/hicolor/256x256/apps/mirel1.png" "$p/share/icons/hicolor/256x256/apps/mirel.png" &&
    fail "the two programs share one icon"
  [ -x "$p/bin/mirel-csv-check" ] || fail "no $p/bin/mirel-csv-check"
  grep -qx 'License: MIT' "$p/share/doc/mirel/copyright" 2>/dev/null ||
    fail "no MIT licence in $p/share/doc/mirel/copyright"

  # Nothing else in bin/ and no development program beside the programs.
  [ "$(ls "$p/bin" | sort | tr '\n' ' ')" = "mirel mirel-csv-check mirel1 " ] ||
    fail "$p/bin holds: $(ls "$p/bin")"
  [ "$(find "$dir" -type f -perm -u+x -printf '%f\n' | sort | tr '\n' ' ')" = "mirel mirel1 " ] ||
    fail "programs in $dir: $(find "$dir" -type f -perm -u+x -printf '%f ')"
  local missing=""
  while read -r f; do
    [ -e "$build/bin/$f" ] && [ ! -f "$dir/$f" ] && missing+=" $f"
  done <<<"$content"
  [ -z "$missing" ] || fail "content not installed in $dir:$missing"
  [ ! -e "$dir/mirel.dat" ] || fail "a save file was installed"
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }
check_layout "$work/prefix"
echo "ok: cmake --install laid out $(ls "$work/prefix/lib/mirel" | wc -l) files in lib/mirel"

# ---------------------------------------------------------------- package

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/pkg/*.deb)
[ "$(wc -l <<<"$deb")" = 1 ] || fail "cpack made: $deb"
[ "$(dpkg-deb -f "$deb" Package)" = mirel ] || fail "package name $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0 ] || fail "package version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6gui6 libqt6widgets6 libsdl2-mixer-2.0-0 libfluidsynth3 timgm6mb-soundfont fonts-ipafont-gothic; do
  grep -q "\b$need\b" <<<"$depends" || fail "Depends lacks $need: $depends"
done
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$' || true)
[ -z "$outside" ] || fail "the package puts files outside /usr: $outside"

root=$work/root
dpkg-deb -x "$deb" "$root"
check_layout "$root/usr"
echo "ok: $(basename "$deb") ($(du -k "$deb" | cut -f1) kB), Depends: $depends"

# ---------------------------------------------------------------- running

# The programs run as a user who cannot write their folder, as after a
# system-wide install: root runs them as nobody; anyone else gets the
# unpacked tree made read-only.
as_user=()
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
  chown -R root:root "$root"
else
  chmod -R a-w "$root"
fi
home=$work/home; runtime=$work/run
mkdir -p "$home" "$runtime"; chmod 700 "$runtime"
[ "$(id -u)" = 0 ] && chown "$(id -u nobody):$(id -g nobody)" "$home" "$runtime"
if "${as_user[@]}" touch "$root/usr/lib/mirel/probe" 2>/dev/null; then
  fail "the program folder is writable for the user who runs the programs"
fi

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=:$(head -1 "$work/display")

wait_for_window() {   # caption log → window id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  cat "$2" >&2; fail "window '$1' did not appear"
}

# A missing picture, conversation file or sound reports itself on stderr
# under its category; the message pattern prints the category.
missing_file_warnings() { grep -E '^mirel\.(pictures|files|sound):' "$1" || true; }

start_installed() {   # program log → starts it in the background from another folder
  (cd / && exec "${as_user[@]}" env HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$runtime" \
     QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy QT_MESSAGE_PATTERN='%{category}: %{message}' \
     "$root/usr/bin/$1") >"$2" 2>&1 &
  app=$!
}

main_caption() {   # program → caption of its main window, from the build's scenario driver
  QT_QPA_PLATFORM=offscreen "$build/bin/$1-script" <<<"start
click Form3
dump" 2>/dev/null | python3 -c 'import json,sys; print(json.load(sys.stdin)["windows"]["Form1"]["caption"])'
}

for prog in "${programs[@]}"; do
  log=$work/$prog.log
  if [ "$prog" = mirel1 ]; then opening="オープニング"; else opening="タイトル"; fi
  caption=$(main_caption "$prog")
  start_installed "$prog" "$log"
  id=$(wait_for_window "$opening" "$log")
  xdotool mousemove --window "$id" 300 200 click 1
  main=$(wait_for_window "$caption" "$log")

  if [ "$prog" = mirel1 ]; then
    # The Select menu (Command9), then "セーブ" in its list: a right click on
    # the first entry ("メモリセーブ") makes it current without choosing it,
    # Down moves to "セーブ" and Return chooses it.
    xdotool mousemove --window "$main" 404 364 click 1
    sleep 1
    xdotool mousemove --window "$main" 420 230 click 3
    sleep 1
    xdotool key Down Return
    save=$home/data/mirel1/mirel.dat
    for _ in $(seq 100); do [ -s "$save" ] && break; sleep 0.1; done
    [ -s "$save" ] || { cat "$log" >&2; fail "no save file in $home/data/mirel1"; }
    # One line of nine numbers ended by CR LF.
    [ "$(wc -l <"$save")" = 1 ] && [ "$(tail -c2 "$save" | od -An -tx1 | tr -d ' \n')" = 0d0a ] &&
      [ "$(grep -oE -- '-?[0-9]+' "$save" | wc -l)" = 9 ] || fail "the save file reads: $(cat -A "$save")"
    echo "ok: the installed mirel1 saved to \$XDG_DATA_HOME/mirel1/mirel.dat: $(tr -d '\r' <"$save")"
  fi

  sleep 1
  kill "$app"; wait "$app" 2>/dev/null || true; app=""
  warnings=$(missing_file_warnings "$log")
  [ -z "$warnings" ] || { cat "$log" >&2; fail "$prog warned of missing files: $warnings"; }
  echo "ok: the installed $prog reached its opening and main windows with all its files"
done
