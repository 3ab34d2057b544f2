#!/usr/bin/env bash
# Builds the libFuzzer harnesses (tests/fuzz) with clang into build-fuzz/
# (or $MIREL_FUZZ_BUILD_DIR) and runs each for a bounded time, starting from
# a fresh copy of its seed corpus. Exits non-zero when any harness finds a
# crash, a leak, an undefined behaviour, an oversized allocation or a slow
# input; the inputs that did it are kept in the folder it names.
# Usage: bash scripts/fuzz.sh [seconds per harness, default 60]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${MIREL_FUZZ_BUILD_DIR:-$root/build-fuzz}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DMIREL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

# Seed corpora: the conversation files of the tests and the program, and
# small committed pictures, cursors, save files and sound banks.
seeds_conversation=("$root"/tests/data/conversation/*.csv "$root"/assets/text/*.csv)
seeds_save_file=("$root"/tests/fuzz/seeds/save_file/*)
seeds_cursor=("$root"/tests/fuzz/seeds/cursor/*)
seeds_picture=("$root"/tests/fuzz/seeds/picture/*)
seeds_bank=("$root"/tests/fuzz/seeds/bank/*)

export QT_QPA_PLATFORM=offscreen
# Leaks count as findings; the suppressions cover system libraries only.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1"

work=$build/fuzz-run
rm -rf "$work"
names=(conversation save_file cursor picture bank)

# One harness from a fresh copy of its seed corpus; its exit code goes to
# $dir/rc. -timeout: one input may take at most 10 s; -malloc_limit_mb: a
# single allocation above 100 MB is a finding (decoders are limited to 32 MB).
fuzz_one() {
  local name=$1 dir=$work/$1 seeds_var="seeds_${1}[@]" rc
  mkdir -p "$dir/corpus" "$dir/findings"
  cp "${!seeds_var}" "$dir/corpus/"
  set +e
  "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=100 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/findings/" \
      "$dir/corpus" >"$dir/log" 2>&1
  rc=$?
  set -e
  echo "$rc" >"$dir/rc"
}

# The harnesses run side by side, one per core.
running=0
for name in "${names[@]}"; do
  if [ "$running" -ge "$(nproc)" ]; then wait -n; running=$((running - 1)); fi
  fuzz_one "$name" &
  running=$((running + 1))
done
wait

failed=()
for name in "${names[@]}"; do
  dir=$work/$name
  rc=$(cat "$dir/rc")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log")
  cov=$(grep -E '^#[0-9]+' "$dir/log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' || true)
  if [ "$rc" -ne 0 ]; then
    echo "fuzz_$name: FINDING (exit $rc) after ${runs:-?} runs; inputs in $dir/findings, log $dir/log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$dir/log" | head -5 || true
    failed+=("$name")
  else
    echo "fuzz_$name: ${runs:-?} runs in ${seconds}s, ${cov:-?}"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (reproduce: $build/tests/fuzz/fuzz_<name> <input>)"
  exit 1
fi
