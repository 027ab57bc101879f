#!/usr/bin/env bash
# Builds the program and its measuring programs in Release (build-bench/),
# runs every measurement under Xvfb and prints a table, each figure beside
# its reference from the same run.
#   bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-bench}"
SECONDS_CPU="${SECONDS_CPU:-10}"

if [ "${1:-}" != --measure ]; then
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
  cmake --build "$BUILD_DIR" -j"$(nproc)" --target bench >"$BUILD_DIR/bench-build.log" 2>&1 \
    || { tail -30 "$BUILD_DIR/bench-build.log"; exit 1; }
  # A display of its own, so every run sees the same empty X server.
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --measure
fi

p="$BUILD_DIR/bench/probes"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$(mktemp -d)"
out="$(mktemp)"
trap 'rm -rf "$out" "$XDG_RUNTIME_DIR"' EXIT

# Start-up and memory: the two programs taking turns, so both see the same
# warm caches; the median of each.
"$p/bench_launch" 3 "$p/bench_bare" >/dev/null
"$p/bench_launch" 3 "$p/bench_probe" start >/dev/null
for round in 1 2 3; do
  "$p/bench_launch" 7 "$p/bench_bare" | sed "s/^/bare_$round /" >>"$out"
  "$p/bench_launch" 7 "$p/bench_probe" start | sed "s/^/prog_$round /" >>"$out"
  "$p/bench_launch" 7 "$p/bench_bare" text | sed "s/^/text_$round /" >>"$out"
done
cpu_ms=$((SECONDS_CPU * 1000))
"$p/bench_bare" idle "$cpu_ms" 200 10 | sed 's/^/bare_wait /' >>"$out"
"$p/bench_bare" idle "$cpu_ms" 50 300 20 200 300 | sed 's/^/bare_walk /' >>"$out"
"$p/bench_probe" wait >>"$out" 2>/dev/null || true
"$p/bench_probe" walk 3 >>"$out" 2>/dev/null || true
"$p/bench_probe" game 500 >>"$out" 2>/dev/null || true
"$BUILD_DIR/bench/simulation/bench_simulation" >>"$out" 2>/dev/null || true
# The lab's per-game lines go out as they are made: its peak memory stays
# that of the lab without them, whatever the number of games.
lab_rss() { /usr/bin/time -a -o "$out" -f "$1 %M" "$BUILD_DIR/zelmora" --simulate "$BUILD_DIR/sample.txt" "${@:2}" >/dev/null 2>&1 || true; }
lab_rss lab_json_rss_kb_1e6 --games 1000000 --json
lab_rss lab_per_game_rss_kb_1e6 --games 1000000 --per-game
lab_rss lab_per_game_rss_kb_1e7 --games 10000000 --per-game

get() { awk -v k="$1" '{ v=$NF; $NF=""; sub(/ +$/, ""); if ($0 == k) print v }' "$out" | tail -1; }
# The median of the three rounds' medians.
med3() { for r in 1 2 3; do get "$1_$r $2"; done | sort -g | sed -n 2p; }
note() { awk -v k="$1" '$1 == k { $1=""; sub(/^ /, ""); print; exit }' "$out"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b == 0) print "-"; else printf "%.2f x", a / b }'; }
atLeast() { awk -v x="$1" -v lim="$2" 'BEGIN { if (x == "") print "not measured"; else if (x + 0 >= lim + 0) print "met"; else print "MISSED" }'; }
verdict() { awk -v x="$1" -v lim="$2" 'BEGIN { if (x == "") print "not measured"; else if (x + 0 <= lim + 0) print "met"; else print "MISSED" }'; }
num() { [ -n "$1" ] && printf "$2" "$1" || echo "-"; }

bare_start=$(med3 bare start_ms); prog_start=$(med3 prog start_ms)
bare_rss=$(med3 bare rss_kb); prog_rss=$(med3 prog rss_kb)
text_start=$(med3 text start_ms); text_rss=$(med3 text rss_kb)
start_x=$(awk -v a="$prog_start" -v b="$bare_start" 'BEGIN { print a / b }')
rss_x=$(awk -v a="$prog_rss" -v b="$bare_rss" 'BEGIN { print a / b }')
square=$(get walk_square_s)
square_err=$([ -z "$square" ] || awk -v s="$square" 'BEGIN { d = (s - 1.5) / 1.5 * 100; if (d < 0) d = -d; print d }')
bare_square=$(get "bare_walk idle_thirty_s")
game_ms=$(get game_ms); game_steps=$(get game_steps)

row() { printf '| %-46s | %-12s | %-36s | %-10s | %-18s |\n' "$@"; }
row "Measure" "Zelmora" "Reference" "Target" "Result"
row "---" "---" "---" "---" "---"
row "Start to title window shown" "$(num "$prog_start" '%.1f ms')" "bare Qt window $(num "$bare_start" '%.1f ms')" "<= 1.3 x" "$(ratio "$prog_start" "$bare_start"), $(verdict "$start_x" 1.3)"
row "  the same, Qt window with a label and button" "" "$(num "$text_start" '%.1f ms')" "" "$(ratio "$prog_start" "$text_start")"
row "Peak resident memory, title window shown" "$(num "$prog_rss" '%d kB')" "bare Qt window $(num "$bare_rss" '%d kB')" "<= 1.5 x" "$(ratio "$prog_rss" "$bare_rss"), $(verdict "$rss_x" 1.5)"
row "  the same, Qt window with a label and button" "" "$(num "$text_rss" '%d kB')" "" "$(ratio "$prog_rss" "$text_rss")"
row "CPU, trade window waiting" "$(num "$(get wait_trade_cpu)" '%.2f %%')" "bare, 200+10 ms timers $(num "$(get "bare_wait idle_cpu")" '%.2f %%')" "< 1 %" "$(verdict "$(get wait_trade_cpu)" 1)"
row "CPU, trading phase waiting (3 windows)" "$(num "$(get wait_phase_cpu)" '%.2f %%')" "bare, 200+10 ms timers $(num "$(get "bare_wait idle_cpu")" '%.2f %%')" "< 1 %" "$(verdict "$(get wait_phase_cpu)" 1)"
row "CPU, board walk (board and market)" "$(num "$(get walk_cpu)" '%.2f %%')" "bare, the walk's timers $(num "$(get "bare_walk idle_cpu")" '%.2f %%')" "< 3 %" "$(verdict "$(get walk_cpu)" 3)"
row "Mean time per square of 30 ticks, $(num "$(get walk_squares)" '%.0f') squares" "$(num "$square" '%.4f s')" "1.5 s; bare 30 x 50 ms $(num "$bare_square" '%.4f s')" "within 1 %" "$(num "$square_err" '%.2f %%'), $(verdict "$square_err" 1)"
row "Computer players' rules, whole game, no window" "$(num "$game_ms" '%.3f ms')" "$(num "$game_steps" '%.0f') steps x 1 ms tick = $(num "$game_steps" '%.0f') ms" "-" "$(awk -v a="$game_ms" -v b="$game_steps" 'BEGIN { if (a == "" || b == "" || b == 0) print "-"; else printf "%.3f %% of it", 100 * a / b }')"

one_core=$(get sim_one_core_games_s); all_cores=$(get sim_all_cores_games_s); cores=$(get sim_cores)
row "Balance lab, whole games a second, one core" "$(num "$one_core" '%.0f')" "tick-by-tick walk $(num "$(get sim_tick_walk_games_s)" '%.0f')" ">= 100000" "$(ratio "$one_core" "$(get sim_tick_walk_games_s)"), $(atLeast "$one_core" 100000)"
row "  the same, all $(num "$cores" '%.0f') cores" "$(num "$all_cores" '%.0f')" "$(num "$cores" '%.0f') x one core $(awk -v a="$one_core" -v n="$cores" 'BEGIN { if (a == "" || n == "") print "-"; else printf "%.0f", a * n }')" "near linear" "$(awk -v a="$all_cores" -v b="$one_core" -v n="$cores" 'BEGIN { if (a == "" || b == "" || n == "") print "-"; else printf "%.0f %% of linear", 100 * a / (b * n) }')"
row "A month's walk, square by square" "$(num "$(get walk_squares_walks_s)" '%.0f') /s" "tick by tick $(num "$(get walk_ticks_walks_s)" '%.0f') /s" "-" "$(ratio "$(get walk_squares_walks_s)" "$(get walk_ticks_walks_s)")"
lab_json=$(get lab_json_rss_kb_1e6); lab_6=$(get lab_per_game_rss_kb_1e6); lab_7=$(get lab_per_game_rss_kb_1e7)
row "Lab --per-game, peak memory, 10^6 games" "$(num "$lab_6" '%d kB')" "the same games, --json only $(num "$lab_json" '%d kB')" "bounded" "$(awk -v a="$lab_6" -v b="$lab_json" 'BEGIN { if (a == "" || b == "") print "-"; else printf "%+d kB", a - b }')"
row "  the same, 10^7 games" "$(num "$lab_7" '%d kB')" "10^6 games $(num "$lab_6" '%d kB')" "a few MB" "$(awk -v a="$lab_7" -v b="$lab_6" 'BEGIN { if (a == "" || b == "") print "-"; else if (a - b <= 4096) printf "%+d kB, met", a - b; else printf "%+d kB, MISSED", a - b }')"

missing=$(grep '_missing ' "$out" | sed 's/^[a-z_]* //' || true)
if [ -n "$missing" ]; then
  echo
  echo "Not measured, not built yet:"
  echo "$missing" | sed 's/^/  - /'
fi
echo
echo "Platform: $(uname -m), $(nproc) cores, Qt on xcb under Xvfb; the CPU shares over ${SECONDS_CPU} s each."
