#!/usr/bin/env bash
# The review of a year and the coach's years a second, on two cores and on every core (Release, build-bench/).
#   bench/review.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/release_build.sh
release_build review bench_review
echo "== two cores (taskset -c 0,1)"
taskset -c 0,1 "$BUILD_DIR/bench/review/bench_review"
echo "== every core"
"$BUILD_DIR/bench/review/bench_review"
