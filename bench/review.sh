#!/usr/bin/env bash
# The review of a year and the coach's years a second, on two cores and on every core (Release, build-bench/).
#   bench/review.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-bench}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$BUILD_DIR" -j4 --target bench_review >"$BUILD_DIR/review-build.log" 2>&1 ||
  { tail -30 "$BUILD_DIR/review-build.log"; exit 1; }
echo "== two cores (taskset -c 0,1)"
taskset -c 0,1 "$BUILD_DIR/bench/review/bench_review"
echo "== every core"
"$BUILD_DIR/bench/review/bench_review"
