#!/usr/bin/env python3
"""The English translation against the sources.

  check_translations.py texts SOURCE_LIST
      No text with a character outside ASCII is left outside tr(),
      QCoreApplication::translate(), QT_TR_NOOP() or QT_TRANSLATE_NOOP()
      (comments aside, and the few texts below that stay as they are).
  check_translations.py ts LUPDATE SOURCE_LIST TS_FILE
      lupdate run over the sources finds the same texts as the .ts holds,
      none missing and none left over; every one is translated, with the
      same %1, %2 ... as its source.

SOURCE_LIST is a file naming one source a line.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Texts that are not shown in the language of the program, each with why.
KEPT = {
    ("core/Ranking.cpp", "の時/"): "the ranking file's own words, the same in every language",
    ("core/Simulation.cpp", "名無し様"): "the lab's player, whose name is never shown",
    ("lab/AdviseCommand.cpp", "名無し様"): "the lab's player, whose name is never shown",
    ("lab/ReviewCommand.cpp", "名無し様"): "the lab's player, whose name is never shown",
    ("windows/MarketMenu.cpp", "言語 / Language"): "the language menu reads in both languages",
    ("windows/MarketMenu.cpp", "日本語"): "each language is named in itself",
}

STRING = re.compile(r'(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*"')
WRAPPERS = ("tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP")


def without_comments(text):
    """The text with every comment blanked out, strings and line numbers kept."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '"' or (c == "'" and not text[i - 1 : i].isalnum()):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i : j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def wrapped(before):
    """Whether a literal whose preceding text is before stands in a translation call."""
    s = before.rstrip()
    # Adjacent literals make one text.
    while True:
        m = re.search(r'"(?:[^"\\\n]|\\.)*"$', s)
        if not m:
            break
        s = s[: m.start()].rstrip()
    # translate("Context", "text"), QT_TRANSLATE_NOOP("Context", "text")
    m = re.search(r'(\w+)\s*\(\s*"(?:[^"\\\n]|\\.)*"\s*,$', s)
    if m and m.group(1) in ("translate", "QT_TRANSLATE_NOOP"):
        return True
    m = re.search(r"(\w+)\s*\($", s)
    return bool(m) and m.group(1) in WRAPPERS


def check_texts(sources, root):
    left = []
    for path in sources:
        rel = os.path.relpath(path, root)
        text = without_comments(open(path, encoding="utf-8").read())
        for m in STRING.finditer(text):
            literal = m.group(0)
            body = literal[literal.index('"') + 1 : -1]
            if all(ord(ch) < 0x80 for ch in body) or (rel, body) in KEPT:
                continue
            if not wrapped(text[: m.start()]):
                line = text.count("\n", 0, m.start()) + 1
                left.append(f"{rel}:{line}: {literal} is shown without translation")
    return left


def messages(ts):
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            # A disambiguation makes a text of its own.
            found[(name, message.findtext("source") + ("  [" + message.findtext("comment") + "]" if message.findtext("comment") else ""))] = translation
    return found


def placeholders(text):
    return sorted(set(re.findall(r"%\d", text or "")))


def check_ts(lupdate, sources, ts):
    with tempfile.TemporaryDirectory() as tmp:
        fresh_ts = os.path.join(tmp, "fresh.ts")
        listed = os.path.join(tmp, "sources.lst")
        with open(listed, "w", encoding="utf-8") as f:
            f.write("\n".join(sources) + "\n")
        run = subprocess.run([lupdate, "-silent", "-locations", "none", "@" + listed, "-ts", fresh_ts],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stderr.strip()}"]
        fresh = messages(fresh_ts)
    kept = messages(ts)
    problems = []
    for context, source in sorted(set(fresh) - set(kept)):
        problems.append(f"missing from the .ts: [{context}] {source!r}")
    for context, source in sorted(set(kept) - set(fresh)):
        problems.append(f"in the .ts but no longer in the sources: [{context}] {source!r}")
    for (context, source), translation in sorted(kept.items()):
        if (context, source) not in fresh:
            continue
        kind = translation.get("type") if translation is not None else "missing"
        if kind or not (translation.text or "").strip():
            problems.append(f"not translated ({kind or 'empty'}): [{context}] {source!r}")
        elif placeholders(source) != placeholders(translation.text):
            problems.append(f"placeholders differ: [{context}] {source!r} -> {translation.text!r}")
    return problems


def main(argv):
    if len(argv) >= 3 and argv[1] == "texts":
        sources = open(argv[2], encoding="utf-8").read().split()
        root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
        problems = check_texts(sources, root)
    elif len(argv) == 5 and argv[1] == "ts":
        problems = check_ts(argv[2], open(argv[3], encoding="utf-8").read().split(), argv[4])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    for p in problems:
        print(p)
    print(f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
