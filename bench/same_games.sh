#!/usr/bin/env bash
# The lab's games against the program before: every table of the tests,
# data/sample.txt and the benchmark's two made tables, every policy, GAMES
# games each (10^5 unless told), the per-game lines and the exit status
# compared byte for byte without their codes (a code carries the version of
# the code, not of the game). The summary and the messages around them are
# not: they grow with the program (a verdict, labels). Builds both in Release.
#   bench/same_games.sh              GAMES=1000 BEFORE=<commit> JOBS=4 bench/same_games.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/release_build.sh
GAMES="${GAMES:-100000}"
before="$(bench/build_before.sh)"
release_build same-games zelmora bench_simulation
now="$BUILD_DIR/zelmora"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$BUILD_DIR/bench/simulation/bench_simulation" --write-tables "$work/made"

run() { # program table policy out
  local status=0
  "$1" --simulate "$2" --games "$GAMES" --policy "$3" --per-game --json >"$4.out" 2>/dev/null || status=$?
  echo "$status" >"$4.status"
}
same=0
differ=0
for table in tests/fixtures/*.txt tests/fixtures/lab/*.txt data/sample.txt "$work"/made/*.txt; do
  for policy in yen hold:0 hold:1 hold:2 hold:3; do
    run "$before" "$table" "$policy" "$work/before"
    run "$now" "$table" "$policy" "$work/now"
    lines=$(grep -c '^{"game"' "$work/now.out" || true)
    grep '^{"game"' "$work/before.out" | sed -E 's/"code":("[^"]*"|null),//' >"$work/before.games" || true
    grep '^{"game"' "$work/now.out" | sed -E 's/"code":("[^"]*"|null),//' >"$work/now.games" || true
    if cmp -s "$work/before.games" "$work/now.games" && cmp -s "$work/before.status" "$work/now.status"; then
      same=$((same + 1))
      printf 'same    %-40s %-7s %7d lines, status %s\n' "${table#"$work"/}" "$policy" "$lines" "$(cat "$work/now.status")"
    else
      differ=$((differ + 1))
      printf 'DIFFER  %-40s %-7s\n' "$table" "$policy"
      cmp "$work/before.games" "$work/now.games" | head -1 || true
    fi
  done
done
echo "$same the same, $differ different ($GAMES games each, before: $(cat "$BUILD_DIR/before/commit"))"
[ "$differ" = 0 ]
