#include "Board.h"
#include "Text.h"
#include <QCoreApplication>
#include <algorithm>

// Int(Rnd x 6) + 1; the product is never below 0, where truncating is Int.
int throwDie(Random &rnd) { return int(rnd() * kDieFaces) + 1; }

void setMonthPrices(GameState &m)
{
    const auto &cells = m.events.event[m.square].price;
    // Kept or set by a mask, not a turn: which it is goes as the die falls.
    for (int j = 0; j < kAssets; ++j) {
        const int kept = -int(cells[j].keep);
        m.price[j][m.month] = (m.price[j][m.month - 1] & kept) | (cells[j].value & ~kept);
    }
}

QString bubbleText(const GameState &m)
{
    return QCoreApplication::translate("Board", "%1マス目").arg(decimal(m.square)) + u'\n'
        + m.events.event[m.square + 1].description;
}

QString statusLine(const GameState &m, int stepsLeft)
{
    return QCoreApplication::translate("Board", "今、%1 あと%2マス").arg(decimal(m.square), decimal(stepsLeft));
}

bool reachNextSquare(GameState &m, Walk &w)
{
    m.square = nextSquare(m.square);
    w.stepsLeft -= 1;
    setMonthPrices(m);
    return w.stepsLeft < 0;
}

Tick walkTick(GameState &m, Walk &w)
{
    Tick t;
    w.moveTick += 1;
    if (w.moveTick <= kSlideTicks) {
        w.tokenLeft += kTokenStep;
        t.moved = true;
    }
    if (w.moveTick >= kTicksPerSquare) {
        w.moveTick = 0;
        t.over = reachNextSquare(m, w);
        t.advanced = true;
    }
    if (w.tokenLeft + kTokenWidth >= kStageWidth - kWrapMargin) {
        w.moveTick = kTickAfterWrap;
        w.tokenLeft = 0;
        t.wrapped = true;
    }
    return t;
}

void walkToEnd(GameState &m, Walk &w)
{
    // The walk reaches squares until fewer than none are left, at least one.
    // Each square sets all four prices, from its event or from last month:
    // the last square reached sets them as every square before it would.
    const int squares = std::max(w.stepsLeft + 1, 1);
    m.square = (m.square + squares - 1) % kSquares + 1;
    w.stepsLeft -= squares;
    setMonthPrices(m);
    // A walk ends on a square's last tick, which is never one where the token
    // wraps (it wraps only on a tick that moves it).
    w.moveTick = 0;
}
