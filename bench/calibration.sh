#!/usr/bin/env bash
# Whether the chances come true: years played by the coach and by the player
# who plays on, the chance the coach window shows at months 0, 3, 6 and 9
# against the share of those years won (Release, build-bench/).
#   bench/calibration.sh             YEARS=300 bench/calibration.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-bench}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" --target bench_calibration >"$BUILD_DIR/calibration-build.log" 2>&1 ||
  { tail -30 "$BUILD_DIR/calibration-build.log"; exit 1; }
"$BUILD_DIR/bench/calibration/bench_calibration" "${YEARS:-300}"
