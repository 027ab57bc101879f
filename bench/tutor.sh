#!/usr/bin/env bash
# The tutor's answer to a press on two cores, and its warnings checked on ten times the futures on every core (Release, build-bench/).
#   bench/tutor.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/release_build.sh
release_build tutor bench_tutor
echo "== two cores (taskset -c 0,1)"
taskset -c 0,1 "$BUILD_DIR/bench/tutor/bench_tutor" latency
echo "== two cores, one thread (what the game leaves itself on two cores: one core for the windows)"
taskset -c 0,1 "$BUILD_DIR/bench/tutor/bench_tutor" latency 1
echo "== every core"
"$BUILD_DIR/bench/tutor/bench_tutor" reversals
