#!/usr/bin/env bash
# Installs what is missing, builds with the tests, and runs every test; then
# builds again with AddressSanitizer and UndefinedBehaviorSanitizer (clang)
# and runs every test there too, with a short run of each fuzz target. Any
# failure or any sanitizer report fails the script.
#   ZELMORA_SKIP_SANITIZE=1 ./test.sh   only the plain build
#   JOBS=4 ./test.sh                    at most 4 jobs building and testing (default: every core)
set -euo pipefail
cd "$(dirname "$0")"
export JOBS="${JOBS:-$(nproc)}"
./tools/setup.sh test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$JOBS"

if [ "${ZELMORA_SKIP_SANITIZE:-0}" = 1 ]; then
  exit 0
fi

# Qt, fontconfig and FluidSynth are not instrumented: the suppressions name
# leaks inside them only.
supp="$PWD/tests/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$supp/ubsan.supp:print_stacktrace=1:halt_on_error=1"
CC=clang CXX=clang++ BUILD_DIR=build-asan \
  CMAKE_EXTRA="-DZELMORA_SANITIZE=ON -DZELMORA_FUZZ=ON" ./tools/setup.sh test
if ctest --test-dir build-asan --output-on-failure -j"$JOBS"; then
  exit 0
fi

# LeakSanitizer's own tracer now and then crashes at a test's exit on a busy
# machine, after every check has passed. Such a test, and only such, runs once
# more; any other failure stands.
results=build-asan/Testing/Temporary
mapfile -t failed < <(cut -d: -f2- "$results/LastTestsFailed.log" 2>/dev/null)
[ ${#failed[@]} -gt 0 ] || exit 1
for name in "${failed[@]}"; do
  # The test's output in ctest's log, between its start and end lines.
  output="$(awk -v start="\"$name\" start time:" -v end="\"$name\" end time:" \
    'index($0, start) == 1 { on = 1 } on { print } index($0, end) == 1 { on = 0 }' "$results/LastTest.log")"
  if ! grep -Eq "Tracer caught signal|LeakSanitizer has encountered a fatal error" <<<"$output" ||
     grep -q "^FAIL! " <<<"$output"; then
    echo "$name failed (not LeakSanitizer's tracer)" >&2
    exit 1
  fi
done
echo "LeakSanitizer's tracer crashed in: ${failed[*]}; running them once more"
ctest --test-dir build-asan --output-on-failure -j"$JOBS" --rerun-failed
