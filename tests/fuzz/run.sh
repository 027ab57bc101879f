#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds (default 60), all at
# once, over the seeds here and what earlier runs found (kept in the build
# tree). A target that finds a fault leaves the input in
# build-asan/tests/fuzz/artifacts/<target>/ and makes the script fail.
#   tests/fuzz/run.sh [seconds] [target...]
set -uo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
shift || true
BUILD_DIR="${BUILD_DIR:-build-asan}"

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=ON -DZELMORA_SANITIZE=ON -DZELMORA_FUZZ=ON >/dev/null || exit 1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in tests/fuzz/fuzz_*.cpp; do
    n="$(basename "$src" .cpp)"
    targets+=("${n#fuzz_}")
  done
fi
cmake --build "$BUILD_DIR" -j"$(nproc)" --target "${targets[@]/#/fuzz_}" >"$BUILD_DIR/fuzz-build.log" 2>&1 \
  || { tail -30 "$BUILD_DIR/fuzz-build.log"; exit 1; }

out="$BUILD_DIR/tests/fuzz"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t" "$out/artifacts/$t"
  # Inputs up to the readers' limit of 1 MiB, let grow from the start: by
  # default libFuzzer lengthens them only slowly.
  args=(-max_total_time="$seconds" -max_len=1048576 -len_control=0 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$out/artifacts/$t/")
  [ -f "tests/fuzz/$t.dict" ] && args+=(-dict="tests/fuzz/$t.dict")
  "$out/fuzz_$t" "${args[@]}" "$out/corpus/$t" "tests/fuzz/corpus/$t" >"$out/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    printf '%-10s ok    %s\n' "$t" "$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/$t.log" | grep -o '[0-9]*$') runs"
  else
    printf '%-10s FAULT see %s\n' "$t" "$out/$t.log"
    status=1
  fi
done
exit $status
