#!/usr/bin/env bash
# Converts the conversation files kept here in UTF-8 into the files the
# programs read: Windows Japanese code page (CP932), CRLF line ends, written
# to assets/text/. Checks every record on the way:
#   "line text",code   one record per line
#   - no double quote and no half-width comma inside the text,
#   - at most two full-width spaces (the speech label's line breaks),
#   - at most 60 characters, code 0..113, at most 101 records,
#   - the text survives the trip to CP932 and back unchanged.
#
# Usage: tools/text/make_text.sh [output-dir]   (default: assets/text)
set -euo pipefail
export LC_ALL=C.UTF-8

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-$root/assets/text}
mkdir -p "$out"

# master file (UTF-8, here)  ->  conversation file (CP932, in $out)
files=(
  "setsumei.utf8.csv"    "【説明】.csv"
  "hitorigoto.utf8.csv"  "ミレルのひとりごと.csv"
)

fail=0
for ((i = 0; i < ${#files[@]}; i += 2)); do
  master="$here/${files[i]}"
  target="$out/${files[i+1]}"
  n=0
  while IFS= read -r line || [[ -n "$line" ]]; do
    n=$((n + 1))
    if [[ ! "$line" =~ ^\"([^\",]*)\",([0-9]+)$ ]]; then
      echo "make_text: ${files[i]}:$n: not a \"text\",code record: $line" >&2
      fail=1; continue
    fi
    text=${BASH_REMATCH[1]}
    code=$((10#${BASH_REMATCH[2]}))
    breaks=$(printf '%s' "$text" | { grep -o '　' || true; } | wc -l)
    if ((code > 113 || ${#text} > 60 || breaks > 2)); then
      echo "make_text: ${files[i]}:$n: code $code, ${#text} chars, $breaks breaks: $text" >&2
      fail=1
    fi
  done < "$master"
  if ((n > 101)); then
    echo "make_text: ${files[i]}: $n records, at most 101 are read" >&2
    fail=1
  fi
  if ! sed 's/$/\r/' "$master" | iconv -f UTF-8 -t CP932 > "$target"; then
    echo "make_text: ${files[i]}: holds characters that CP932 lacks" >&2
    fail=1
  elif ! iconv -f CP932 -t UTF-8 "$target" | tr -d '\r' | cmp -s - "$master"; then
    echo "make_text: ${files[i+1]}: text does not survive CP932" >&2
    fail=1
  fi
  echo "make_text: ${files[i+1]}: $n records"
done
exit $fail
