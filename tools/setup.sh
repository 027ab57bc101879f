#!/usr/bin/env bash
# Installs what the game needs on Debian 12 (nothing when all is there), then
# configures and builds it into build/ (BUILD_DIR).
#   tools/setup.sh play   what playing needs; builds the program and its
#                         chart library (or the target BUILD_TARGET names)
#   tools/setup.sh test   that and what the tests, tools and benchmarks use;
#                         configures with the tests and builds everything
# JOBS limits the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-}"
JOBS="${JOBS:-$(nproc)}"
if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS must be a whole number of 1 or more, not '$JOBS'" >&2
  exit 2
fi

# Building and playing. Qt Charts' CMake package wants the OpenGL one; Qt's
# Linguist tools are for the translations.
PLAY_PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-translations-l10n
  qt6-charts-dev libqt6opengl6-dev
  qt6-tools-dev qt6-l10n-tools
  libfluidsynth-dev fluid-soundfont-gm
  fonts-ipafont-gothic fonts-ipafont-mincho
)
# The sanitizer and fuzz build (clang), the windows on a real X server
# (xvfb-run, xdotool; a window manager and a session bus for the sanitizer
# build's run as a desktop runs it), the accessibility bus and its Python
# reader for the screen reader's view, the music's generator, and the checks
# of the desktop entry, the metainfo and the Debian package.
TEST_PACKAGES=(
  clang libclang-rt-14-dev
  xvfb xauth xdotool openbox wmctrl dbus
  at-spi2-core python3-pyatspi
  python3 time
  desktop-file-utils appstream lintian dpkg-dev fakeroot file
)

case "$mode" in
  play) packages=("${PLAY_PACKAGES[@]}"); testing=(); BUILD_TARGET="${BUILD_TARGET:-zelmora}" ;;
  test) packages=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"); testing=(-DBUILD_TESTING=ON) ;;
  *) echo "usage: tools/setup.sh play|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=()
  if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo); fi
  # Another apt at work (an upgrade on its own, a second set-up) holds the
  # package manager's lock: wait for it rather than fail.
  apt=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  # apt-get update takes the package lists' lock, which that option does not
  # wait for (apt 2.6): try again while another holds it.
  log="$(mktemp)"
  trap 'rm -f "$log"' EXIT
  waited=0
  until "${apt[@]}" update -qq 2>"$log"; do
    if ! grep -q "Could not get lock" "$log" || [ "$waited" -ge 600 ]; then
      cat "$log" >&2
      exit 1
    fi
    [ "$waited" -gt 0 ] || echo "Waiting for another apt to finish with the package lists"
    sleep 5
    waited=$((waited + 5))
  done
  cat "$log" >&2
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${testing[@]}" ${CMAKE_EXTRA:-}
cmake --build "$BUILD_DIR" -j"$JOBS" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
