#!/usr/bin/env bash
# Installs the build into a temporary root (DESTDIR, prefix /usr) and runs
# the installed copy: every file where the install rules put it, --version,
# --where for an installed and for a copied folder, and the title window up
# with its help found.
#   installed_copy.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"

tmp="$(mktemp -d)"
fail() { echo "FAIL: $*" >&2; exit 1; }
# Ends the program started in the background, if it still runs, and waits
# until it has gone.
stop() {
  [ -n "${pid:-}" ] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}
# No program from the temporary folder runs on: one that outlived its kill
# (the kill hit a shell around it) would run on after the test, its files
# removed under it.
none_left() {
  local left
  left="$(pgrep -f "^[^ ]*$tmp/" || true)"
  [ -z "$left" ] && return 0
  ps -o pid=,args= -p "${left//$'\n'/,}" >&2 || true
  kill $left 2>/dev/null || true
  fail "left running after its test: $1"
}
trap 'stop; chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT

root="$tmp/root"
DESTDIR="$root" "${CMAKE:-cmake}" --install "$build" --prefix /usr >"$tmp/install.log" ||
  { cat "$tmp/install.log"; fail "cmake --install"; }
usr="$root/usr"
program="$usr/bin/zelmora"
data="$usr/share/zelmora"

for f in bin/zelmora share/zelmora/music0.mid share/zelmora/music1.mid share/zelmora/music2.mid \
  share/zelmora/music3.mid share/zelmora/Zelmhelp.hlp share/zelmora/sample.txt \
  share/applications/zelmora.desktop share/metainfo/io.github.zelmora.zelmora.metainfo.xml \
  share/man/man6/zelmora.6.gz share/doc/zelmora/copyright share/doc/zelmora/changelog.gz; do
  [ -s "$usr/$f" ] || fail "not installed: $f"
done
[ -x "$program" ] || fail "the program is not executable"
# Each icon is drawn at the size of its folder: width and height from the PNG header.
for size in 16 22 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/zelmora.png"
  [ -s "$icon" ] || fail "no icon $size"
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')
  [ "$w $h" = "$size $size" ] || fail "icon ${size}x${size} is $w x $h"
done
# The metainfo's launchable and icon are found in the tree.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
fi

export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
home="$tmp/home"
mkdir "$home"
run() { env HOME="$home" XDG_DATA_HOME="$home/data" "$@"; }

out="$(run "$program" --version)"
[ "$out" = "ZELMORA $version" ] || fail "--version said '$out'"

set +e
run "$program" --no-such-option >"$tmp/out" 2>"$tmp/err"
rc=$?
set -e
[ "$rc" = 2 ] || fail "an unknown option ended with $rc, not 2"
[ ! -s "$tmp/out" ] || fail "an unknown option wrote to standard output"
grep -q -- "zelmora --help" "$tmp/err" || fail "an unknown option did not name --help"

# where COMMAND...: the --where lines of the command as "key folder" (in English).
where() { run "$@" --where --lang en | sed 's/: / /'; }
expect_where() {
  local got="$1" data_folder="$2" ranking_folder="$3"
  local want
  want="$(printf 'music %s\nhelp %s\nsample %s\nranking %s' "$data_folder" "$data_folder" "$data_folder" "$ranking_folder")"
  [ "$got" = "$want" ] || fail "--where said:
$got
expected:
$want"
}

# Installed: the data from share/zelmora, the ranking in the per-user
# folder, which --where only names.
expect_where "$(where "$program")" "$data" "$home/data/ZELMORA"
[ ! -e "$home/data" ] || fail "--where made the per-user folder"

# A copied folder keeps everything beside the program while it may write
# there, and its ranking goes to the per-user folder once it may not.
copy="$tmp/copy"
mkdir "$copy"
cp "$program" "$data"/* "$copy/"
expect_where "$(where "$copy/zelmora")" "$copy" "$copy"
chmod a-w "$copy"
if [ "$(id -u)" != 0 ]; then
  expect_where "$(where "$copy/zelmora")" "$copy" "$home/data/ZELMORA"
elif command -v setpriv >/dev/null; then
  # Root writes through the mode bits: ask as nobody.
  chmod 755 "$tmp"
  mkdir -m 700 "$tmp/runtime-nobody"
  chown 65534 "$tmp/runtime-nobody"
  # Nobody may not read the sanitizers' suppressions where the tests run
  # from (a checkout in a private folder): it reads copies here.
  readable_suppressions() { # the value of variable $1, its suppressions file copied into $tmp
    local value="${!1:-}" file
    file="$(sed -n 's/.*suppressions=\([^:]*\).*/\1/p' <<<"$value")"
    if [ -n "$file" ] && [ -r "$file" ]; then
      cp "$file" "$tmp/$1.supp"
      chmod 644 "$tmp/$1.supp"
      value="${value//"$file"/"$tmp/$1.supp"}"
    fi
    printf '%s' "$value"
  }
  expect_where "$(UBSAN_OPTIONS="$(readable_suppressions UBSAN_OPTIONS)" LSAN_OPTIONS="$(readable_suppressions LSAN_OPTIONS)" \
    XDG_RUNTIME_DIR="$tmp/runtime-nobody" where setpriv --reuid=65534 --regid=65534 --clear-groups "$copy/zelmora")" \
    "$copy" "$home/data/ZELMORA"
else
  echo "SKIP: the read-only copied folder (root without setpriv)"
fi
chmod u+w "$copy"

# Started, it stays up with its title window.
# exec, so that the pid is the program's own and the kill below ends it.
(exec env HOME="$home" XDG_DATA_HOME="$home/data" "$program" >"$tmp/offscreen.log" 2>&1) &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || { cat "$tmp/offscreen.log"; fail "the installed copy ended within 2 s offscreen"; }
stop
none_left "the installed copy offscreen"

# On an X server the title window shows and F1 opens the installed help.
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
  cat >"$tmp/on_x.sh" <<'SCRIPT'
set -u
"$1" >"$2" 2>&1 &
pid=$!
# Ended and waited for before xvfb-run takes the X server away.
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
title="$(timeout 20 xdotool search --sync --onlyvisible --name '^タイトル$' | head -1)"
[ -n "$title" ] || { echo "no title window"; exit 1; }
xdotool key --window "$title" F1
timeout 20 xdotool search --sync --onlyvisible --name '^ZELMORA ルール$' >/dev/null ||
  { echo "F1 opened no help"; exit 1; }
kill -0 "$pid" || { echo "the program ended"; exit 1; }
SCRIPT
  QT_QPA_PLATFORM=xcb run xvfb-run -a bash "$tmp/on_x.sh" "$program" "$tmp/x.log" ||
    { cat "$tmp/x.log"; fail "the installed copy on Xvfb"; }
  none_left "the installed copy on Xvfb"
else
  echo "SKIP: the title window on Xvfb (xvfb-run or xdotool missing)"
fi
echo "installed copy OK"
