#!/usr/bin/env bash
# The futures' rates beside the lab's, on two cores and on every core (Release, build-bench/).
#   bench/futures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/release_build.sh
release_build futures bench_futures
echo "== two cores (taskset -c 0,1)"
taskset -c 0,1 "$BUILD_DIR/bench/futures/bench_futures"
echo "== every core"
"$BUILD_DIR/bench/futures/bench_futures"
