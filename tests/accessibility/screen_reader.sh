#!/usr/bin/env bash
# The trade window as a screen reader reads it: the program on an X server
# with a window manager and a session bus, its accessibility always on, read
# through AT-SPI by read_trade_window.py in both languages.
#   screen_reader.sh PROBE
set -euo pipefail
probe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'kill "${wm:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
DISPLAY="$display" openbox >/dev/null 2>&1 &
wm=$!

for language in ja en; do
  mkdir -p "$work/$language/game" "$work/$language/run"
  chmod 700 "$work/$language/run"
  cat > "$work/$language/session.sh" <<INNER
#!/usr/bin/env bash
"$probe" "$work/$language/game" $language > "$work/$language/probe.log" 2>&1 &
pid=\$!
status=0
# Debian's own Python, where python3-pyatspi is, whatever python3 comes first on PATH.
/usr/bin/python3 "$here/read_trade_window.py" $language || status=\$?
kill \$pid 2>/dev/null || true
wait \$pid 2>/dev/null || true
exit \$status
INNER
  chmod +x "$work/$language/session.sh"
  status=0
  DISPLAY="$display" HOME="$work/$language" XDG_CONFIG_HOME="$work/$language/config" \
    XDG_DATA_HOME="$work/$language/data" XDG_RUNTIME_DIR="$work/$language/run" \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    timeout 120 dbus-run-session -- "$work/$language/session.sh" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "--- the program's output:"
    cat "$work/$language/probe.log" 2>/dev/null || true
    echo "FAIL: the screen reader's view of the $language windows (status $status)"
    exit 1
  fi
done
echo "the screen reader reads the trade window in both languages"
