#!/usr/bin/env bash
# The tutor's answer to a press on two cores, and its warnings checked on ten times the futures on every core (Release, build-bench/).
#   bench/tutor.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-bench}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-8}" --target bench_tutor >"$BUILD_DIR/tutor-build.log" 2>&1 ||
  { tail -30 "$BUILD_DIR/tutor-build.log"; exit 1; }
echo "== two cores (taskset -c 0,1)"
taskset -c 0,1 "$BUILD_DIR/bench/tutor/bench_tutor" latency
echo "== two cores, one thread (what the game leaves itself on two cores: one core for the windows)"
taskset -c 0,1 "$BUILD_DIR/bench/tutor/bench_tutor" latency 1
echo "== every core"
"$BUILD_DIR/bench/tutor/bench_tutor" reversals
