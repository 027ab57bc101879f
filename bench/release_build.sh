# Sourced by the benchmarks: builds the given targets in Release into
# $BUILD_DIR (build-bench unless told), the log kept there and its tail
# shown when the build fails. JOBS build jobs, all the cores unless told.
#   release_build LOGNAME TARGET...
BUILD_DIR="${BUILD_DIR:-build-bench}"
release_build() {
  local log="$BUILD_DIR/$1-build.log"
  shift
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
  cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" --target "$@" >"$log" 2>&1 ||
    { tail -30 "$log"; exit 1; }
}
