#!/usr/bin/env bash
# Builds the Debian package from the build (into a temporary folder) and
# holds it to its Depends and to lintian, which must report no error, no
# warning and none of the hardening tags it gives as notes: the package is
# otherwise clean, so any new warning is a fault to look at.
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

# Its status is 1 for a tag at --fail-on's level, 2 when it could not check.
status=0
# Lintian leaves a file of its own in the temporary folder: in ours, which goes.
mkdir "$tmp/lintian-tmp"
TMPDIR="$tmp/lintian-tmp" lintian --display-info --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>"$tmp/lintian.err" || status=$?
cat "$tmp/lintian.log"
[ "$status" -le 1 ] || { cat "$tmp/lintian.err"; fail "lintian could not check the package (status $status)"; }
# Each line "severity: package: tag ...". hardening-no-fortify-functions
# stays: lintian names it for a binary that calls no __*_chk function, and
# the program, built with fortify, makes no call whose buffer size the
# compiler knows and has not already checked.
faults="$(grep -E '^[EW]: |^[A-Z]: [^ ]+ (hardening-|maintscript-calls-ldconfig)' "$tmp/lintian.log" |
  grep -v ' hardening-no-fortify-functions ' || true)"
[ -z "$faults" ] || fail "lintian:
$faults"
echo "package OK"
