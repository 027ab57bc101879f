#!/usr/bin/env bash
# What three variance reductions would narrow the futures' interval by, on a fixed set of positions (Release, build-bench/).
#   bench/variance.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-bench}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" --target bench_variance >"$BUILD_DIR/variance-build.log" 2>&1 ||
  { tail -30 "$BUILD_DIR/variance-build.log"; exit 1; }
"$BUILD_DIR/bench/variance/bench_variance"
