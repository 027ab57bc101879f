#!/usr/bin/env bash
# The field of a year on two cores, and over 2,000 years whether a score on it measures play (Release, build-bench/).
#   bench/field.sh [YEARS]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-bench}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$BUILD_DIR" -j4 --target bench_field >"$BUILD_DIR/field-build.log" 2>&1 ||
  { tail -30 "$BUILD_DIR/field-build.log"; exit 1; }
echo "== two cores (taskset -c 0,1)"
taskset -c 0,1 "$BUILD_DIR/bench/field/bench_field" "${1:-2000}" time-only
echo "== every core"
"$BUILD_DIR/bench/field/bench_field" "${1:-2000}"
