#!/usr/bin/env python3
"""Reads the game's windows through AT-SPI, as a screen reader does.

   read_trade_window.py ja|en

The program stands at the first month's trading. Each control named in
the table below must be there with its name (and description); then "d"
ends the trading, and the walk is said once at each end, not at each
square: the board's status says the die, the market's list the month's
prices and the next trade window the square reached.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LANGUAGE = sys.argv[1]

# window title, role (None: any), name (exact; "..." after a start; "~" before a part), a part of the description
EXPECTED = {
    "en": {
        "trade": "What will you do this month?",
        "market": "This Month's Market",
        "rivals": "The COPs' Moves",
        "board": "Where will prices go?",
        "controls": [
            ("What will you do this month?", pyatspi.ROLE_SCROLL_BAR, "Quantity of USD", "Cash ¥"),
            ("What will you do this month?", pyatspi.ROLE_PUSH_BUTTON, "Trade", "Key: Enter"),
            ("What will you do this month?", pyatspi.ROLE_RADIO_BUTTON, "Buy", "Key: B"),
            ("What will you do this month?", pyatspi.ROLE_RADIO_BUTTON, "Sell", "Key: S"),
            ("What will you do this month?", pyatspi.ROLE_PUSH_BUTTON, "Done", "Key: D"),
            ("What will you do this month?", None, "This month's event: ...", ""),
            ("What will you do this month?", None, "~'s cash ¥", ""),
            ("This Month's Market", None, "Prices of month 0: USD ¥...", ""),
            ("This Month's Market", pyatspi.ROLE_PUSH_BUTTON, "END", "Key: End"),
            ("The COPs' Moves", None, "~COP-1: ", "COP-1 holds"),
        ],
        "walk_end": "Stopped on square",
        "die": "The die shows",
        "prices_after": "Prices of month 1: ",
    },
    "ja": {
        "trade": "今月、あなたはどうしますか？",
        "market": "今月の為替＆株価",
        "rivals": "ＣＯＰの動き",
        "board": "運命の株価は？",
        "controls": [
            ("今月、あなたはどうしますか？", pyatspi.ROLE_SCROLL_BAR, "$為替の数量", "資金 "),
            ("今月、あなたはどうしますか？", pyatspi.ROLE_PUSH_BUTTON, "実行", "キー：Enter"),
            ("今月、あなたはどうしますか？", pyatspi.ROLE_RADIO_BUTTON, "買い", "キー：B"),
            ("今月、あなたはどうしますか？", pyatspi.ROLE_RADIO_BUTTON, "売り", "キー：S"),
            ("今月、あなたはどうしますか？", pyatspi.ROLE_PUSH_BUTTON, "もういい", "キー：D"),
            ("今月、あなたはどうしますか？", None, "今月の出来事：...", ""),
            ("今月、あなたはどうしますか？", None, "~の資金 ", ""),
            ("今月の為替＆株価", None, "0月の価格：$為替 ...", ""),
            ("今月の為替＆株価", pyatspi.ROLE_PUSH_BUTTON, "END", "キー：End"),
            ("ＣＯＰの動き", None, "~ＣＯＰ－1：", "ＣＯＰ－1の持ち株"),
        ],
        "walk_end": "マス目に止まりました",
        "die": "サイコロは",
        "prices_after": "1月の価格：",
    },
}[LANGUAGE]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def application(timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "ZELMORA":
                return app
        time.sleep(0.2)
    fail("the program is not on the accessibility bus")


def frames(app):
    return {f.name: f for f in app if f is not None}


def descendants(acc):
    for child in acc:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def matches(name, wanted):
    if wanted.endswith("..."):
        return name.startswith(wanted[:-3])
    if wanted.startswith("~"):
        return wanted[1:] in name
    return name == wanted


def window_of(acc):
    """The title of the top-level window that holds acc."""
    while acc is not None:
        parent = acc.parent
        if parent is None or parent.getRole() == pyatspi.ROLE_APPLICATION:
            return acc.name
        acc = parent
    return ""


app = application()
deadline = time.time() + 20
while time.time() < deadline and not {EXPECTED["trade"], EXPECTED["market"], EXPECTED["rivals"]} <= set(frames(app)):
    time.sleep(0.2)
windows = frames(app)
for title in (EXPECTED["trade"], EXPECTED["market"], EXPECTED["rivals"]):
    if title not in windows:
        fail("no window %r among %r" % (title, sorted(windows)))

missing = []
for title, role, name, description in EXPECTED["controls"]:
    found = [a for a in descendants(windows[title])
             if (role is None or a.getRole() == role) and matches(a.name, name) and description in a.description]
    if not found:
        seen = ["%s %r %r" % (a.getRoleName(), a.name, a.description) for a in descendants(windows[title])]
        missing.append("%s: %s %r %r\n    seen: %s" % (title, role, name, description, "\n          ".join(seen)))
if missing:
    fail("not read:\n  " + "\n  ".join(missing))
print("read the names of the trade window, the market and the computer players")

# The walk: what the board's status and the market's list say while it goes.
said = []


def on_name_changed(event):
    try:
        # The new name comes with the event: the control may be gone by the time it is read.
        name = event.any_data if isinstance(event.any_data, str) else event.source.name
        said.append((window_of(event.source), event.source.getRole(), name, time.time()))
    except Exception as e:
        print("event unread: %r %r" % (event, e))


pyatspi.Registry.registerEventListener(on_name_changed, "object:property-change:accessible-name")
state = {"board_seen": False, "board_gone": None, "started": time.time()}


def watch():
    titles = set(frames(app))
    if EXPECTED["board"] in titles:
        state["board_seen"] = True
    elif state["board_seen"] and state["board_gone"] is None:
        state["board_gone"] = time.time()
    if state["board_gone"] is not None and time.time() - state["board_gone"] > 1.0 or time.time() - state["started"] > 90:
        pyatspi.Registry.stop()
        return False
    return True


def end_trading():
    # The keys go to the trade window as its month begins; a player presses d there.
    if not windows[EXPECTED["trade"]].getState().contains(pyatspi.STATE_ACTIVE):
        # A busy machine's window manager may take a while to hand it over.
        if time.time() - state["started"] > 60:
            pyatspi.Registry.stop()
            state["not_active"] = True
            return False
        return True
    subprocess.run(["xdotool", "key", "d"], check=True)
    return False


GLib.timeout_add(200, end_trading)
GLib.timeout_add(100, watch)
pyatspi.Registry.start()

if state.get("not_active"):
    fail("the trade window does not have the keys as its month begins")
if not state["board_seen"]:
    fail("d in the trade window did not end the trading: no board")
status = [s for s in said if s[0] == EXPECTED["board"] and s[1] == pyatspi.ROLE_LABEL]
square = [s for s in said if s[0] == EXPECTED["trade"] and EXPECTED["walk_end"] in s[2]]
prices = [s for s in said if s[0] == EXPECTED["market"] and s[2].startswith(EXPECTED["prices_after"])]
print("the board's status said: %r" % [s[2] for s in status])
print("the market's prices said: %r" % [s[2] for s in prices])
print("the trade window said: %r" % [(s[1], s[2], s[3]) for s in square])
# The board closes as its walk ends: what it says then may go with it, so
# the square reached is said again by the next month's trade window.
if not status or len(status) > 2 or EXPECTED["die"] not in status[0][2]:
    fail("the board's status should say the die once as the walk begins, and nothing at its squares")
if len(square) != 1:
    fail("the next trade window should say the square the walk ended on, once")
if len(prices) != 1:
    fail("the market's list should say the month's prices once, when the walk is over")
print("screen reader reads the %s windows: passed" % LANGUAGE)
