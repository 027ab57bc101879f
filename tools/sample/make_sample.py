#!/usr/bin/env python3
"""Writes data/sample.txt, the event file that ships beside the program.

Run it after changing the table below:  python3 tools/sample/make_sample.py

Each row is (dollar, stock A, stock B, stock C, first line, second line).
A price is the new price itself; -1 keeps last month's price.
The board's bubble shows a square's description while the token stands on the
square before it, so a line must read well as a preview too. The bubble holds
about 14 full-width characters a line and two lines under the square number.
"""
import os
import sys
import unicodedata

OPENING = (150, 5000, 2500, 500, "ようこそゼルモラ市場へ！", "元手を増やして金の王者に")

SQUARES = [
    (-1, 5400, -1, -1, "Ａ社が新製品を発表！", "Ａ株に買いが集まる"),
    (155, -1, -1, -1, "円がじわりと値下がり", "ドルは155円へ"),
    (-1, -1, 2900, 620, "景気回復の兆し", "Ｂ株とＣ株が上向く"),
    (-1, -1, -1, -1, "静かなひと月", "相場は様子見ムード"),
    (168, 6200, -1, -1, "輸出好調で円安が進む", "Ａ社の業績も絶好調"),
    (-1, -1, 1800, -1, "Ｂ社の工場で大事故！", "Ｂ株が急落"),
    (-1, -1, -1, 1100, "Ｃ社に大型受注の噂", "Ｃ株が倍の値に急騰"),
    (132, 4600, -1, -1, "円が急騰、ドル安へ", "輸出のＡ社は苦しい"),
    (-1, -1, 2200, -1, "Ｂ社が再建計画を発表", "Ｂ株に買い戻し"),
    (-1, -1, -1, 380, "Ｃ社の噂はデマだった", "Ｃ株は大暴落"),
    (120, 3900, 2000, 300, "世界的な金融不安", "何もかも値下がり"),
    (-1, -1, -1, -1, "嵐の前の静けさ？", "相場は動かず"),
    (145, 5600, 3100, 700, "各国が景気対策を発表", "相場は一斉に反発"),
    (-1, 8200, -1, -1, "Ａ社が海外企業を買収", "Ａ株が高値を更新"),
    (-1, -1, 4200, -1, "Ｂ社の新薬が承認される", "Ｂ株がストップ高"),
    (180, -1, -1, -1, "ドル高が止まらない", "1ドル180円に"),
    (-1, 6500, -1, 900, "Ａ社に粉飾決算の疑い", "お金はＣ株へ逃げる"),
    (-1, -1, -1, -1, "連休で市場はお休み", "値動きなし"),
    (110, -1, -1, -1, "ドルが大暴落！", "1ドル110円に"),
    (-1, 3000, 2600, -1, "Ａ社の社長が逮捕", "株式市場に激震"),
    (-1, -1, -1, 1400, "Ｃ社が新エネルギー開発", "Ｃ株が最高値に"),
    (125, 3600, -1, -1, "ドルが少し値を戻す", "Ａ株も下げ止まる"),
    (-1, -1, 1500, -1, "Ｂ社の新薬に副作用", "Ｂ株は安値に沈む"),
    (-1, -1, -1, 600, "Ｃ株に利益確定の売り", "売りが売りを呼ぶ"),
    (160, 5000, 2500, 500, "市場が落ち着きを取り戻す", "どれも元の値に近づく"),
    (-1, 7000, -1, -1, "Ａ社が新体制で再出発", "Ａ株に期待の買い"),
    (195, -1, -1, -1, "円が歴史的な安値に", "ドルは195円"),
    (-1, -1, 3500, 800, "好景気がやってきた", "Ｂ株とＣ株が上がる"),
    (-1, -1, -1, -1, "相場の神様が昼寝中", "値動きなし"),
    (140, 8800, -1, -1, "Ａ社の株が大人気", "ドルは140円に下がる"),
    (-1, -1, 1100, 150, "大不況がやってきた", "Ｂ株とＣ株が最安値"),
    (105, 2400, -1, -1, "ドル安にＡ株も崩れる", "底値で買うなら今だ"),
    (-1, -1, 4800, 1300, "政府が大型減税を発表", "Ｂ株とＣ株が急騰"),
    (-1, -1, -1, -1, "ひと休みの月", "相場は静かに動かず"),
    (150, 5000, 2500, 500, "すべてが振り出しに", "値段が最初に戻る"),
]

# Shown as the preview while the token stands on square 35.
LOOP = ("ふりだしに戻って", "また1マス目から")

RANGES = [(100, 200), (2000, 9000), (1000, 5000), (100, 1500)]
LINE_WIDTH = 14  # full-width characters; half-width ones count half


def width(text):
    return sum(1.0 if unicodedata.east_asian_width(c) in "WF" else 0.5 for c in text)


def check():
    assert len(SQUARES) == 35, len(SQUARES)
    for n, row in enumerate([OPENING] + SQUARES):
        for j, price in enumerate(row[:4]):
            lo, hi = RANGES[j]
            assert price == -1 and n > 0 or lo <= price <= hi, (n, j, price)
    for n, row in enumerate([OPENING] + SQUARES + [(0, 0, 0, 0) + LOOP]):
        for line in row[4:]:
            assert '"' not in line and "\r" not in line and "\n" not in line, (n, line)
            assert 0 < width(line) <= LINE_WIDTH, (n, line, width(line))


def fields():
    out = []
    for row in [OPENING] + SQUARES:
        out += [str(p) for p in row[:4]] + ["\r\n".join(row[4:])]
    out += ["-1"] * 4 + ["\r\n".join(LOOP)]
    assert len(out) == 185
    return out


def write(fields, name):
    """Writes the fields as an event file: each between double quotes, then
    CR LF, in code page 932; to data/name, or to the path the command line gives."""
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", name)
    with open(target, "wb") as out:
        out.write("".join('"' + f + '"\r\n' for f in fields).encode("cp932"))


def main():
    check()
    write(fields(), "sample.txt")


if __name__ == "__main__":
    main()
