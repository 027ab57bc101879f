#!/usr/bin/env python3
"""Writes data/sample_en.txt, the English event file that ships beside the program.

Run it after changing the table below:  python3 tools/sample/make_sample_en.py

Each row is (dollar, stock A, stock B, stock C, first line, second line), as
in make_sample.py, whose table this one is not a translation of. ASCII only,
which code page 932 holds as it is. The board's bubble and the trade window's
box hold about 25 characters a line.
"""
from make_sample import write

EVENTS = [
    (150, 5000, 2500, 500, "Welcome to Zelmora!", "Trade well, get rich"),
    (-1, 5600, -1, -1, "Stock A unveils a robot", "Buyers queue for shares"),
    (158, -1, -1, -1, "The yen slips a little", "The dollar buys 158"),
    (-1, -1, 2800, 640, "Factories hum again", "Stocks B and C climb"),
    (-1, -1, -1, -1, "A sleepy month", "Traders watch and wait"),
    (172, 6400, -1, -1, "Exports boom abroad", "A weak yen lifts A"),
    (-1, -1, 1700, -1, "Fire at Stock B's plant", "Its shares tumble"),
    (-1, -1, -1, 1200, "Stock C wins a big order", "Or so the rumour says"),
    (130, 4500, -1, -1, "The yen leaps upward", "Exporter A suffers"),
    (-1, -1, 2100, -1, "Stock B has a rescue plan", "Bargain hunters buy"),
    (-1, -1, -1, 360, "The rumour was false", "Stock C crashes hard"),
    (118, 3800, 1900, 290, "Panic on world markets", "Everything falls"),
    (-1, -1, -1, -1, "Calm before a storm?", "Nothing moves at all"),
    (146, 5700, 3000, 720, "Rescue money pours in", "The market bounces"),
    (-1, 8400, -1, -1, "Stock A buys a rival", "A record high for A"),
    (-1, -1, 4300, -1, "Stock B's new medicine", "is approved: B soars"),
    (182, -1, -1, -1, "The dollar won't stop", "It reaches 182 yen"),
    (-1, 6300, -1, 940, "Stock A's books look odd", "Money flees into C"),
    (-1, -1, -1, -1, "A long holiday", "The exchange is shut"),
    (108, -1, -1, -1, "The dollar collapses!", "Down to 108 yen"),
    (-1, 2900, 2700, -1, "Stock A's boss arrested", "The market shudders"),
    (-1, -1, -1, 1450, "Stock C finds new power", "A record high for C"),
    (124, 3500, -1, -1, "The dollar recovers a bit", "Stock A stops falling"),
    (-1, -1, 1400, -1, "Side effects reported", "Stock B sinks low"),
    (-1, -1, -1, 610, "Stock C holders cash in", "Selling feeds selling"),
    (160, 5000, 2500, 500, "The market settles", "Prices near the start"),
    (-1, 7100, -1, -1, "Stock A starts afresh", "Hopeful buying"),
    (196, -1, -1, -1, "The yen hits a low", "The dollar is 196"),
    (-1, -1, 3600, 820, "Good times are here", "Stocks B and C rise"),
    (-1, -1, -1, -1, "The market gods nap", "No prices change"),
    (138, 8900, -1, -1, "Everyone wants Stock A", "The dollar eases to 138"),
    (-1, -1, 1050, 160, "A deep slump arrives", "B and C hit bottom"),
    (104, 2300, -1, -1, "A weak dollar drags A", "Buy low, if you dare"),
    (-1, -1, 4900, 1320, "Big tax cuts announced", "Stocks B and C jump"),
    (-1, -1, -1, -1, "A quiet month off", "Prices stand still"),
    (150, 5000, 2500, 500, "Back to square one", "Opening prices again"),
    (-1, -1, -1, -1, "Round the board again", "Start from square 1"),
]


def check():
    assert len(EVENTS) == 37, "event 0 and one event for each of the 36 squares and the last"
    for row in EVENTS:
        for line in row[4:]:
            assert line.isascii() and '"' not in line and len(line) <= 25, line
    assert all(p > 0 for p in EVENTS[0][:4]), "the opening prices are above 0"


def fields():
    for row in EVENTS:
        yield from (str(p) for p in row[:4])
        yield row[4] + "\r\n" + row[5]


def main():
    check()
    # ASCII, which code page 932 writes as it is.
    write(fields(), "sample_en.txt")


if __name__ == "__main__":
    main()
