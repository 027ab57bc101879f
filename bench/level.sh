#!/usr/bin/env bash
# The level of the lab's players: each reviews YEARS years of the sample
# (seeds 1 to YEARS) with --review --json, and the mean cost of a decision
# not obvious is pooled over them, with its interval and rung, as the
# ladder's boundaries were set on (Release, build-bench/).
#   bench/level.sh [YEARS]   (default 40)
set -euo pipefail
cd "$(dirname "$0")/.."
YEARS="${1:-40}"
BUILD_DIR="${BUILD_DIR:-build-bench}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j4 --target zelmora >"$BUILD_DIR/level-build.log" 2>&1 ||
  { tail -30 "$BUILD_DIR/level-build.log"; exit 1; }
program="$BUILD_DIR/zelmora"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$program" --simulate data/sample.txt --games "$YEARS" --per-game 2>/dev/null |
  python3 -c 'import json, sys; [print(json.loads(l)["code"]) for l in sys.stdin if l.startswith("{")]' >"$out/codes"
for policy in coach playon all:2 all:0 hold:1 yen; do
  while read -r code; do
    "$program" --simulate data/sample.txt --review "$code" --policy "$policy" --json --threads 4 >"$out/$policy-$code.json"
  done <"$out/codes"
done
python3 - "$out" <<'PY'
import glob, json, math, sys
out = sys.argv[1]
bounds = [0.5, 1.5, 2.5, 4.5, 7]
names = ["Master", "Expert", "Advanced", "Intermediate", "Beginner", "Novice"]
print("| Policy | Years | Decisions not obvious | Obvious months | Mean cost | 95 % interval | Rung | Months 0-3 | 4-7 | 8-11 |")
print("| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |")
for policy in ["coach", "playon", "all:2", "all:0", "hold:1", "yen"]:
    costs, parts, obvious, years = [], [[], [], []], 0, 0
    for f in glob.glob(f"{out}/{policy}-*.json"):
        years += 1
        for m in json.load(open(f))["months"]:
            if m["obvious"]:
                obvious += 1
                continue
            costs.append(m["cost"])
            parts[m["month"] // 4].append(m["cost"])
    n = len(costs)
    mean = sum(costs) / n
    spread = max(math.sqrt(sum((c - mean) ** 2 for c in costs) / (n - 1)), 2)
    half = 1.96 * spread / math.sqrt(n)
    rung = names[sum(mean >= b for b in bounds)]
    each = ["%.2f" % (sum(p) / len(p)) if p else "-" for p in parts]
    print(f"| {policy} | {years} | {n} | {obvious} | {mean:.2f} | {max(0, mean - half):.2f} to {mean + half:.2f} | {rung} | " + " | ".join(each) + " |")
PY
