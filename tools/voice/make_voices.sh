#!/usr/bin/env bash
# Regenerates Mirel's voice clips in assets/voice/ from tools/voice/clips.tsv.
#
# Needs espeak-ng (Japanese voice) and sox; the build does not, because the
# clips are committed:  apt-get install -y espeak-ng sox
#
# Every clip is spoken by the same voice (Japanese, bright female variant),
# then trimmed of leading and trailing silence, given short fades, normalised
# to -3 dBFS and written as mono 22050 Hz 16-bit PCM WAV. The output is the
# same byte for byte on every run with the same espeak-ng and sox.
#
# Usage: tools/voice/make_voices.sh [output-dir]   (default: assets/voice)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
table="$here/clips.tsv"
out=${1:-$root/assets/voice}

voice="ja+f5"        # Japanese with a female variant
default_pitch=95     # 0..99; about 320 Hz with this variant, a young girl's voice
default_speed=160    # words per minute
peak_db=-3           # normalisation target
fade=0.008           # seconds of fade-in and fade-out
min_len=0.45         # sanity bounds for a clip's length, seconds
max_len=2.6

for tool in espeak-ng sox; do
  command -v "$tool" >/dev/null || { echo "make_voices: $tool is not installed" >&2; exit 1; }
done
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail=0
count=0
while IFS=$'\t' read -r number file kana pitch speed note; do
  [[ -z "$number" || "$number" == \#* ]] && continue
  pitch=${pitch:-$default_pitch}
  speed=${speed:-$default_speed}

  # Only kana and a few punctuation marks: anything else (kanji, "・", "～",
  # latin letters) makes the Japanese voice spell it out in another language.
  if printf '%s' "$kana" | LC_ALL=C.UTF-8 grep -qP '[^\x{3041}-\x{3096}\x{30A1}-\x{30FA}\x{30FC}、。！？]'; then
    echo "make_voices: clip $number: script holds more than kana: $kana" >&2
    fail=1; continue
  fi
  # The phoneme listing shows "(en)" or similar when the voice switched language.
  phonemes=$(espeak-ng -q -x -v "$voice" "$kana")
  if [[ "$phonemes" == *"("* ]]; then
    echo "make_voices: clip $number: voice left Japanese: $phonemes" >&2
    fail=1; continue
  fi

  raw="$tmp/$number.wav"
  trimmed="$tmp/$number-trimmed.wav"
  espeak-ng -v "$voice" -p "$pitch" -s "$speed" -w "$raw" "$kana"
  # Two passes: the fade-out needs the length, which is unknown while trimming.
  sox -D "$raw" -r 22050 -c 1 -b 16 -e signed-integer "$trimmed" \
      highpass 80 \
      silence 1 0.01 -45d reverse silence 1 0.01 -45d reverse
  sox -D "$trimmed" -r 22050 -c 1 -b 16 -e signed-integer "$out/$file" \
      fade t "$fade" -0 "$fade" \
      norm "$peak_db"

  len=$(sox --i -D "$out/$file")
  peak=$(sox "$out/$file" -n stat 2>&1 |
         awk '/Maximum amplitude/ {hi = $3} /Minimum amplitude/ {lo = -$3} END {print (hi > lo ? hi : lo)}')
  if ! awk -v l="$len" -v lo="$min_len" -v hi="$max_len" -v p="$peak" \
       'BEGIN { exit !(l >= lo && l <= hi && p > 0.6 && p < 0.75) }'; then
    echo "make_voices: clip $number ($file): length ${len}s, peak $peak out of range" >&2
    fail=1
  fi
  printf '%3s  %-13s %5.2fs  peak %.3f  %s\n' "$number" "$file" "$len" "$peak" "$kana"
  count=$((count + 1))
done < "$table"

echo "make_voices: $count clips written to $out"
exit $fail
