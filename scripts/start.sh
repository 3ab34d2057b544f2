#!/usr/bin/env bash
# Builds and starts the full edition (mirel1), or the platonic edition with
# "scripts/start.sh mirel".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-mirel1}
# Only the program and what it reads at run time: no tests, no benchmarks.
MIREL_BUILD_TARGETS=$program bash "$root/scripts/build.sh"
exec "${MIREL_BUILD_DIR:-$root/build}/bin/$program"
