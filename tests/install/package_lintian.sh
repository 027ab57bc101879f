#!/usr/bin/env bash
# Builds the Debian package from the build (into a temporary folder) and
# holds it to lintian, which must report no error, and to its Depends.
#   package_lintian.sh BUILD_DIR RUNTIME_PACKAGE...
set -euo pipefail
build="$1"
shift
cpack="${CPACK:-cpack}"
for tool in "$cpack" dpkg-deb lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack"; }
deb="$(ls "$tmp"/zelmora_*.deb)"

depends="$(dpkg-deb -f "$deb" Depends)"
for p in "$@"; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done
dpkg-deb -c "$deb" >"$tmp/contents"
grep -q ' ./usr/games/zelmora$' "$tmp/contents" || fail "no /usr/games/zelmora in the package"

lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1 || true
cat "$tmp/lintian.log"
! grep -q '^E: ' "$tmp/lintian.log" || fail "lintian reports errors"
echo "package OK"
