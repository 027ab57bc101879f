#!/usr/bin/env bash
# Builds the program and its measuring programs in Release (build-bench/),
# runs every measurement under Xvfb and prints a table, each figure beside
# its reference from the same run. The balance lab is measured beside the
# program before its speed-up too (bench/build_before.sh builds that one).
#   bench/run.sh        everything
#   bench/run.sh lab    the balance lab's rows only (no display needed)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/release_build.sh
SECONDS_CPU="${SECONDS_CPU:-10}"
LAB_GAMES="${LAB_GAMES:-300000}"
LAB_ROUNDS="${LAB_ROUNDS:-5}"

if [ "${1:-}" != --measure ]; then
  release_build bench bench
  bench/build_before.sh >/dev/null
  if [ "${1:-}" = lab ]; then
    exec "$0" --measure lab
  fi
  # A display of its own, so every run sees the same empty X server.
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --measure
fi
only_lab=$([ "${2:-}" = lab ] && echo 1 || echo 0)

p="$BUILD_DIR/bench/probes"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$(mktemp -d)"
out="$(mktemp)"
trap 'rm -rf "$out" "$XDG_RUNTIME_DIR"' EXIT

if [ "$only_lab" = 0 ]; then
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
fi
"$BUILD_DIR/bench/simulation/bench_simulation" >>"$out" 2>/dev/null || true

# The lab as a whole process, this program and the one before in turn, on
# one core and on every core: the best of LAB_ROUNDS, less the time of a run
# of one game (the start and the reading of the file), so that only games
# count. On one core the time is the process's CPU time, which a neighbour's
# load lengthens less than the clock's; on every core it is the clock's.
before="$BUILD_DIR/before/build/zelmora"
tables="$BUILD_DIR/tables"
"$BUILD_DIR/bench/simulation/bench_simulation" --write-tables "$tables"
run_s() { # program table games [threads]: seconds of one run, by the clock or (with threads) of CPU
  local TIMEFORMAT t
  TIMEFORMAT='%3R %3U %3S'
  t=$( { time "$1" --simulate "$2" --games "$3" ${4:+--threads "$4"} --json >/dev/null 2>&1; } 2>&1 ) || return 1
  awk -v t="$t" -v cpu="${4:+1}" 'BEGIN { split(t, f, " "); printf "%.3f\n", cpu ? f[2] + f[3] : f[1] }'
}
lab_rate() { # key table games [threads]: games a second of both programs
  local prog bin s best_now="" best_before=""
  # The two in turn, round by round, so that a neighbour's load falls on both.
  for round in $(seq "$LAB_ROUNDS"); do
    for prog in now before; do
      bin=$([ $prog = now ] && echo "$BUILD_DIR/zelmora" || echo "$before")
      s=$(run_s "$bin" "$2" "$3" ${4:-}) || continue
      if [ $prog = now ]; then
        best_now=$(awk -v x="$s" -v b="$best_now" 'BEGIN { if (b == "" || x < b) print x; else print b }')
      else
        best_before=$(awk -v x="$s" -v b="$best_before" 'BEGIN { if (b == "" || x < b) print x; else print b }')
      fi
    done
  done
  for prog in now before; do
    bin=$([ $prog = now ] && echo "$BUILD_DIR/zelmora" || echo "$before")
    best=$([ $prog = now ] && echo "$best_now" || echo "$best_before")
    s=$(run_s "$bin" "$2" 1 ${4:-}) || s=0
    [ -n "$best" ] && awk -v k="$1_$prog" -v g="$3" -v t="$best" -v z="$s" 'BEGIN { printf "%s %.1f\n", k, g / (t - z) }' >>"$out"
  done
}
cores_now=$(nproc)
for t in sample every_square large_prices; do
  file=$([ $t = sample ] && echo "$BUILD_DIR/data/sample.txt" || echo "$tables/$t.txt")
  lab_rate "proc_${t}_one_core" "$file" "$LAB_GAMES" 1
  lab_rate "proc_${t}_all_cores" "$file" $((LAB_GAMES * cores_now))
done
# Ten million per-game lines on every core into a pipe, against the same games without them.
for prog in now before; do
  bin=$([ $prog = now ] && echo "$BUILD_DIR/zelmora" || echo "$before")
  t0=$EPOCHREALTIME
  "$bin" --simulate "$BUILD_DIR/data/sample.txt" --games 10000000 --json >/dev/null 2>&1 || true
  t1=$EPOCHREALTIME
  bytes=$("$bin" --simulate "$BUILD_DIR/data/sample.txt" --games 10000000 --per-game --json 2>/dev/null | wc -c)
  t2=$EPOCHREALTIME
  awk -v p="$prog" -v a="$t0" -v b="$t1" -v c="$t2" -v n="$bytes" \
    'BEGIN { printf "lines_json_s_%s %.3f\nlines_per_game_s_%s %.3f\nlines_mb_s_%s %.1f\n", p, b - a, p, c - b, p, n / 1e6 / (c - b) }' >>"$out"
done
if [ "$only_lab" = 0 ]; then
# The lab's per-game lines go out as they are made: its peak memory stays
# that of the lab without them, whatever the number of games.
lab_rss() { /usr/bin/time -a -o "$out" -f "$1 %M" "$BUILD_DIR/zelmora" --simulate "$BUILD_DIR/data/sample.txt" "${@:2}" >/dev/null 2>&1 || true; }
lab_rss lab_json_rss_kb_1e6 --games 1000000 --json
lab_rss lab_per_game_rss_kb_1e6 --games 1000000 --per-game
lab_rss lab_per_game_rss_kb_1e7 --games 10000000 --per-game
fi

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
if [ "$only_lab" = 0 ]; then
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

row "A month's walk, square by square" "$(num "$(get walk_squares_walks_s)" '%.0f') /s" "tick by tick $(num "$(get walk_ticks_walks_s)" '%.0f') /s" "-" "$(ratio "$(get walk_squares_walks_s)" "$(get walk_ticks_walks_s)")"
lab_json=$(get lab_json_rss_kb_1e6); lab_6=$(get lab_per_game_rss_kb_1e6); lab_7=$(get lab_per_game_rss_kb_1e7)
row "Lab --per-game, peak memory, 10^6 games" "$(num "$lab_6" '%d kB')" "the same games, --json only $(num "$lab_json" '%d kB')" "bounded" "$(awk -v a="$lab_6" -v b="$lab_json" 'BEGIN { if (a == "" || b == "") print "-"; else printf "%+d kB", a - b }')"
row "  the same, 10^7 games" "$(num "$lab_7" '%d kB')" "10^6 games $(num "$lab_6" '%d kB')" "a few MB" "$(awk -v a="$lab_7" -v b="$lab_6" 'BEGIN { if (a == "" || b == "") print "-"; else if (a - b <= 4096) printf "%+d kB, met", a - b; else printf "%+d kB, MISSED", a - b }')"
fi

# The balance lab: this program (in process, and as a whole process) beside
# the program before its speed-up (as a whole process) and beside the bare
# cost of its draws.
labrow() { printf '| %-44s | %-12s | %-34s | %-16s | %-22s |\n' "$@"; }
[ "$only_lab" = 1 ] || echo
labrow "Balance lab, games a second" "Zelmora" "Reference" "Target" "Result"
labrow "---" "---" "---" "---" "---"
cores=$(get sim_cores)
pct() { awk -v a="$1" -v b="$2" -v n="$3" 'BEGIN { if (a == "" || b == "" || n == "" || b == 0) print "-"; else printf "%.0f %% of linear", 100 * a / (b * n) }'; }
for t in sample every_square large_prices; do
  name=$(case $t in sample) echo "data/sample.txt" ;; every_square) echo "prices set on every square" ;; *) echo "very large prices" ;; esac)
  one=$(get "proc_${t}_one_core_now"); one_b=$(get "proc_${t}_one_core_before")
  all=$(get "proc_${t}_all_cores_now"); all_b=$(get "proc_${t}_all_cores_before")
  sim_one=$(get "sim_${t}_one_core_games_s"); sim_all=$(get "sim_${t}_all_cores_games_s")
  bare=$(get "sim_${t}_bare_draws_games_s"); draws=$(get "sim_${t}_draws_a_game")
  target=$([ $t = sample ] && echo ">= 3 x before" || echo "-")
  verdict_x=$([ $t = sample ] && echo ", $(atLeast "$(awk -v a="$one" -v b="$one_b" 'BEGIN { if (b > 0) print a / b }')" 3)" || echo "")
  labrow "$name, one core" "$(num "$one" '%.0f')" "before $(num "$one_b" '%.0f')" "$target" "$(ratio "$one" "$one_b")$verdict_x"
  labrow "  the same, all $(num "$cores" '%.0f') cores" "$(num "$all" '%.0f')" "before $(num "$all_b" '%.0f')" "" "$(ratio "$all" "$all_b")"
  labrow "  in process, one core" "$(num "$sim_one" '%.0f')" "its draws alone $(num "$bare" '%.0f')" "" "$(ratio "$sim_one" "$bare") ($(num "$draws" '%.0f') draws)"
  scale=$(awk -v a="$sim_all" -v b="$sim_one" -v n="$cores" 'BEGIN { if (a == "" || b == "" || n == "") print ""; else print a / (b * n) }')
  labrow "  in process, all cores" "$(num "$sim_all" '%.0f')" "$(num "$cores" '%.0f') x one core $(awk -v a="$sim_one" -v n="$cores" 'BEGIN { if (a == "") print "-"; else printf "%.0f", a * n }')" ">= 0.85 of linear" "$(pct "$sim_all" "$sim_one" "$cores"), $(atLeast "$scale" 0.85)"
  [ $t = sample ] && labrow "    busy arithmetic, no memory, all cores" "" "" "" "$(num "$(get sim_machine_scaling_pct)" '%.0f %% of linear')"
done
labrow "Lab in process, one core, tick-by-tick walk" "$(num "$(get sim_tick_walk_games_s)" '%.0f')" "the lab's at once $(num "$(get sim_sample_one_core_games_s)" '%.0f')" "-" "$(ratio "$(get sim_sample_one_core_games_s)" "$(get sim_tick_walk_games_s)") faster at once"
labrow "10^7 --per-game lines, all cores, to a pipe" "$(num "$(get lines_per_game_s_now)" '%.2f s')" "no lines $(num "$(get lines_json_s_now)" '%.2f s')" "not the limit" "$(ratio "$(get lines_per_game_s_now)" "$(get lines_json_s_now)"), $(num "$(get lines_mb_s_now)" '%.0f') MB/s"
labrow "  the same, before" "$(num "$(get lines_per_game_s_before)" '%.2f s')" "no lines $(num "$(get lines_json_s_before)" '%.2f s')" "" "$(ratio "$(get lines_per_game_s_before)" "$(get lines_json_s_before)"), $(num "$(get lines_mb_s_before)" '%.0f') MB/s"

missing=$(grep '_missing ' "$out" | sed 's/^[a-z_]* //' || true)
if [ -n "$missing" ]; then
  echo
  echo "Not measured, not built yet:"
  echo "$missing" | sed 's/^/  - /'
fi
echo
if [ "$only_lab" = 0 ]; then
  echo "Platform: $(uname -m), $(nproc) cores, Qt on xcb under Xvfb; the CPU shares over ${SECONDS_CPU} s each."
else
  echo "Platform: $(uname -m), $(nproc) cores."
fi
echo "Before: $(cat "$BUILD_DIR/before/commit"); the lab's whole processes $LAB_GAMES games on one core, $((LAB_GAMES * $(nproc))) on all, the best of $LAB_ROUNDS rounds in turn."
