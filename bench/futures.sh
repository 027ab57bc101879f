#!/usr/bin/env bash
# The futures' rates beside the lab's, on two cores and on every core (Release, build-bench/).
#   bench/futures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-bench}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target bench_futures >"$BUILD_DIR/futures-build.log" 2>&1 ||
  { tail -30 "$BUILD_DIR/futures-build.log"; exit 1; }
echo "== two cores (taskset -c 0,1)"
taskset -c 0,1 "$BUILD_DIR/bench/futures/bench_futures"
echo "== every core"
"$BUILD_DIR/bench/futures/bench_futures"
