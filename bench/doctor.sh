#!/usr/bin/env bash
# The table doctor on two cores (Release, build-bench/): the time to weigh
# every square and asset of the sample, and the widest 95 % interval of a
# seat's win share, on the same years and as on years of their own.
#   bench/doctor.sh [YEARS...]
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/release_build.sh
release_build doctor zelmora
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
printf '%8s %9s %22s %22s %12s\n' years seconds "squares paired/unpaired" "assets paired/unpaired" "median ratio"
for years in "${@:-5000 10000 20000}"; do
  start=$(date +%s.%N)
  taskset -c 0,1 "$BUILD_DIR/zelmora" --simulate data/sample.txt --doctor --games "$years" --threads 2 --json >"$out"
  end=$(date +%s.%N)
  python3 - "$out" "$years" "$(echo "$end - $start" | bc)" <<'PY'
import json, statistics, sys
d = json.load(open(sys.argv[1]))
def widest(ws, key):
    return max(s[key] for w in ws if not w["unchanged"] for s in w["seats"])
sq = [w for w in d["squares"] if not w["unchanged"]]
ratio = statistics.median(s["halfWidth"] / s["unpairedHalfWidth"] for w in sq for s in w["seats"] if s["unpairedHalfWidth"] > 0)
print("%8s %9.2f %10.2f / %-9.2f %10.2f / %-9.2f %12.2f" % (sys.argv[2], float(sys.argv[3]),
      100 * widest(sq, "halfWidth"), 100 * widest(sq, "unpairedHalfWidth"),
      100 * widest(d["assets"], "halfWidth"), 100 * widest(d["assets"], "unpairedHalfWidth"), ratio))
PY
done
