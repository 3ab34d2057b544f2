#!/usr/bin/env bash
# Configures and builds into build/ (or $MIREL_BUILD_DIR). Extra arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
build=${MIREL_BUILD_DIR:-$root/build}
# The content generators run during the build; in a sanitizer build their
# exit must not fail on leaks inside the libraries they use.
export ASAN_OPTIONS=${MIREL_BUILD_ASAN_OPTIONS:-detect_leaks=0}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${MIREL_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
# MIREL_BUILD_TARGETS names what to build (default: everything).
targets=()
for t in ${MIREL_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
