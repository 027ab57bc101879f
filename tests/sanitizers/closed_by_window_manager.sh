#!/usr/bin/env bash
# The program as a desktop runs it: on an X server with a window manager and
# a session bus, the title closed by the window manager's close. With the
# sanitizers built in, any report of theirs makes the exit status non-zero.
#   closed_by_window_manager.sh PROGRAM
set -euo pipefail
program="$1"
work="$(mktemp -d)"
trap 'kill "${xvfb:-}" "${wm:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# The server picks a free display and writes its number once it takes
# connections: a display picked here may be taken, and a socket seen may not
# answer yet.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "FAIL: Xvfb did not start"
  exit 1
fi
display=":$(head -n 1 "$work/display")"
DISPLAY="$display" openbox >/dev/null 2>&1 &
wm=$!

cat > "$work/session.sh" <<INNER
#!/usr/bin/env bash
"$program" --mute > "$work/out.log" 2>&1 &
pid=\$!
for _ in \$(seq 300); do wmctrl -l 2>/dev/null | grep -q "タイトル" && break; sleep 0.1; done
wmctrl -l > "$work/windows.log" 2>&1
wmctrl -c 'タイトル'
wait \$pid
INNER
chmod +x "$work/session.sh"

status=0
DISPLAY="$display" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  timeout 60 dbus-run-session -- "$work/session.sh" || status=$?
if [ "$status" -ne 0 ]; then
  cat "$work/out.log" "$work/windows.log" 2>/dev/null
  echo "FAIL: the program closed by the window manager ended with status $status"
  exit 1
fi
echo "the program closed by the window manager ended with status 0"
