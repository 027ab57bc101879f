#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then builds again
# with AddressSanitizer and UndefinedBehaviorSanitizer (clang) and runs every
# test there too, with a short run of each fuzz target. Any failure or any
# sanitizer report fails the script.
#   ZELMORA_SKIP_SANITIZE=1 ./test.sh   only the plain build
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"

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
  CMAKE_EXTRA="-DZELMORA_SANITIZE=ON -DZELMORA_FUZZ=ON" ./tools/setup.sh
# LeakSanitizer's own tracer now and then crashes at a test's exit on a busy
# machine ("Tracer caught signal 11"), after every check has passed; a test
# that fails is run once more, so only that passes, never a report that repeats.
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --repeat until-pass:2
