#!/usr/bin/env bash
# Builds the program as it stood at another commit, in Release, into
# $BUILD_DIR/before/, and prints the path of its zelmora. By default the
# commit before the lab's runs were computed and its draws made by blocks:
# the program the lab's speed is measured against.
#   bench/build_before.sh            BEFORE=<commit> bench/build_before.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-bench}"
BEFORE="${BEFORE:-c202372a6860003ce0f617f49b0afa5f06f40986}"
commit="$(git rev-parse --verify --quiet "$BEFORE^{commit}")" || { echo "no commit $BEFORE in this clone" >&2; exit 1; }
dir="$BUILD_DIR/before"
case "$dir" in /*) ;; *) dir="$PWD/$dir" ;; esac
# The source as that commit holds it, without a second worktree.
if [ "$(cat "$dir/commit" 2>/dev/null)" != "$commit" ] || [ ! -x "$dir/build/zelmora" ]; then
  rm -rf "$dir"
  mkdir -p "$dir/src"
  git archive "$commit" | tar -x -C "$dir/src"
  { cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$dir/build" -j"${JOBS:-$(nproc)}" --target zelmora; } >"$dir/build.log" 2>&1 ||
    { tail -30 "$dir/build.log" >&2; exit 1; }
  echo "$commit" >"$dir/commit"
fi
echo "$dir/build/zelmora"
