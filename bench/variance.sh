#!/usr/bin/env bash
# What three variance reductions would narrow the futures' interval by, on a fixed set of positions (Release, build-bench/).
#   bench/variance.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/release_build.sh
release_build variance bench_variance
"$BUILD_DIR/bench/variance/bench_variance"
