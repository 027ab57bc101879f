#!/usr/bin/env bash
# The coach as a player against the coach of another commit (the one before
# its futures played on), on the same years of every table in data/ and
# tests/fixtures/lab: each share won, and the paired difference with its
# 95 % interval (a year counts 1, 0 or -1). Builds both in Release.
#   bench/coach_paired.sh            GAMES=2000 BEFORE=<commit> bench/coach_paired.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/release_build.sh
GAMES="${GAMES:-2000}"
before="$(BEFORE="${BEFORE:-f0e3d6d}" bench/build_before.sh)"
release_build coach-paired zelmora
now="$BUILD_DIR/zelmora"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A table where one trade's 1,000 units bind: the sample with Ｃ株 at a fiftieth of its prices.
python3 - data/sample.txt "$work/sample_cheap_c.txt" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="cp932", newline="").read()
# Quoted fields, five an event (four prices, then a description that may span lines).
fields = re.findall(r'"((?:[^"]|"")*)"', text, re.S)
for k in range(3, len(fields), 5):
    if k % 5 == 3 and fields[k].lstrip("-").isdigit() and fields[k] != "-1":
        fields[k] = str(max(1, int(fields[k]) // 50))
open(sys.argv[2], "w", encoding="cp932", newline="").write("".join('"%s"\r\n' % f for f in fields))
PY
echo "| table | coach before | coach now | now less before (95 %) |"
echo "| --- | --- | --- | --- |"
for table in data/*.txt tests/fixtures/lab/*.txt "$work/sample_cheap_c.txt"; do
  "$before" --simulate "$table" --games "$GAMES" --policy coach --per-game --json >"$work/before" 2>/dev/null || true
  "$now" --simulate "$table" --games "$GAMES" --policy coach --per-game --json >"$work/now" 2>/dev/null || true
  python3 - "$table" "$work/before" "$work/now" <<'PY'
import json, math, sys
def wins(path):
    out = {}
    for line in open(path, encoding="utf-8"):
        if line.startswith('{"game"'):
            g = json.loads(line)
            out[g["game"]] = 1 if g["winner"] == 0 else 0
    return out
b, n = wins(sys.argv[2]), wins(sys.argv[3])
games = sorted(set(b) & set(n))
if not games:
    print("| %s | - | - | no games |" % sys.argv[1]); sys.exit()
d = [n[g] - b[g] for g in games]
mean = sum(d) / len(d)
var = sum((x - mean) ** 2 for x in d) / len(d)
half = 1.96 * math.sqrt(var / len(d))
print("| %s | %.1f %% | %.1f %% | %+.1f ± %.1f points |" % (sys.argv[1].split("/tmp/")[-1].split("/")[-1] if "/tmp/" in sys.argv[1] else sys.argv[1], 100 * sum(b[g] for g in games) / len(games),
      100 * sum(n[g] for g in games) / len(games), 100 * mean, 100 * half))
PY
done
