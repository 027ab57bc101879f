#!/usr/bin/env bash
# The field of a year on two cores, and over 2,000 years whether a score on it measures play (Release, build-bench/).
#   bench/field.sh [YEARS]
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/release_build.sh
release_build field bench_field
echo "== two cores (taskset -c 0,1)"
taskset -c 0,1 "$BUILD_DIR/bench/field/bench_field" "${1:-2000}" time-only
echo "== every core"
"$BUILD_DIR/bench/field/bench_field" "${1:-2000}"
