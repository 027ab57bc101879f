#!/usr/bin/env bash
# The table tuner on two cores (Release, build-bench/): the default targets
# on the sample and two tables of the lab's fixtures, each proposal
# confirmed on 10^6 fresh years a way of playing; the time of the whole run
# (search, then the confirmations) and what the answer reaches.
#   bench/tune.sh [SECONDS]   the search's time limit (default 40, so that the confirmations fit in 60 s)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/release_build.sh
release_build tune zelmora
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
printf '| %-16s | %7s | %11s | %7s | %-26s | %-26s | %-22s | %s\n' table seconds evaluations squares "keeps trading before/after" "never trades before/after" "COP spread before/after" "unreached"
for table in data/sample.txt tests/fixtures/lab/events_rough.txt tests/fixtures/lab/events_one_way.txt; do
  start=$(date +%s.%N)
  taskset -c 0,1 "$BUILD_DIR/zelmora" --simulate "$table" --tune --games 1000000 --threads 2 --seconds "${1:-40}" --json >"$out"
  end=$(date +%s.%N)
  python3 - "$out" "$(basename "$table")" "$(echo "$end - $start" | bc)" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
b = d["before"]
a = d["proposals"][-1] if d["proposals"] else None
c = a["confirmed"] if a else b
pct = lambda s, h: "%.1f ±%.2f" % (100 * s, 100 * h)
print("| %-16s | %7.1f | %11d | %7s | %-26s | %-26s | %-22s | %s" % (
    sys.argv[2], float(sys.argv[3]), d["evaluations"], a["squares"] if a else 0,
    pct(b["good"], b["goodHalfWidth"]) + " / " + pct(c["good"], c["goodHalfWidth"]),
    pct(b["idle"], b["idleHalfWidth"]) + " / " + pct(c["idle"], c["idleHalfWidth"]),
    "%.2f / %.2f" % (100 * b["computerSpread"], 100 * c["computerSpread"]),
    ", ".join(d["unreached"]) or "none"))
if a:
    print("|   edits: " + "; ".join("square %d asset %d %s -> %s" % (e["square"], e["asset"], e["before"].strip(), e["after"]) for e in a["edits"]))
PY
done
