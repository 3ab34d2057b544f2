#!/usr/bin/env bash
# Builds with the sanitizers on (MIREL_SANITIZE=0 turns them off) and runs the
# whole test suite, then the fuzz harnesses (scripts/fuzz.sh). Tests that
# need a display start their own Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=${MIREL_SANITIZE:-1}
if [ "$sanitize" = 1 ]; then
  export MIREL_BUILD_DIR=${MIREL_BUILD_DIR:-$root/build-test}
  flags=(-DMIREL_SANITIZE=ON)
else
  export MIREL_BUILD_DIR=${MIREL_BUILD_DIR:-$root/build}
  flags=(-DMIREL_SANITIZE=OFF)
fi
bash "$root/scripts/build.sh" "${flags[@]}"
# Unformatted code fails the run (scripts/format.sh formats it; the build
# script installed clang-format).
bash "$root/scripts/format.sh" --check
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
# intercept_tls_get_addr=0: the leak checker's own record of dynamic TLS can
# hold a stale entry once Qt's plugins come and go, and its walk over it
# then crashes after every test passed ("Tracer caught signal 11").
export ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0"
runtime=$(mktemp -d); chmod 700 "$runtime"; export XDG_RUNTIME_DIR=$runtime
cd "$MIREL_BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" --timeout 300
# Then the libFuzzer harnesses in their own clang build (build-fuzz/), each
# for MIREL_FUZZ_SECONDS (default 60; 0 skips them): about 6 minutes with
# the build.
fuzz_seconds=${MIREL_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" != 0 ]; then
  bash "$root/scripts/fuzz.sh" "$fuzz_seconds"
fi
