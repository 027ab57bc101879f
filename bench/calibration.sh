#!/usr/bin/env bash
# Whether the chances come true: years played by the coach and by the player
# who plays on, the chance the coach window shows at months 0, 3, 6 and 9
# against the share of those years won (Release, build-bench/).
#   bench/calibration.sh             YEARS=300 bench/calibration.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/release_build.sh
release_build calibration bench_calibration
"$BUILD_DIR/bench/calibration/bench_calibration" "${YEARS:-300}"
