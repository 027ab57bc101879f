#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not the tests), and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh play
exec ./build/zelmora "$@"
