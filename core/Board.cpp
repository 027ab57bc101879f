#include "Board.h"
#include "Text.h"

int throwDie(Random &rnd) { return int(floorOf(rnd() * 6)) + 1; }

int startWalk(GameState &m, Random &rnd)
{
    m.phaseDone[0] = 0;
    m.phaseDone[1] = 0;
    const int die = throwDie(rnd);
    recordTradingEnd(m, die);
    m.month += 1;
    // Until the first square sets them, the month shows last month's prices,
    // not zeros (or a last game's). Every square sets all four, so the rules
    // never see this copy.
    for (int j = 0; j < kAssets; ++j)
        m.price[j][m.month] = m.price[j][m.month - 1];
    return die;
}

QString bubbleText(const GameState &m)
{
    return decimal(m.square) + QStringLiteral("マス目") + u'\n' + m.eventTable[m.square + 1][4];
}

QString statusLine(const GameState &m, int stepsLeft)
{
    return QStringLiteral("今、") + decimal(m.square) + QStringLiteral(" あと") + decimal(stepsLeft) + QStringLiteral("マス");
}

void setMonthPrices(GameState &m)
{
    for (int j = 0; j < kAssets; ++j) {
        const double v = numericValue(m.eventTable[m.square][j]);
        const int last = m.price[j][m.month - 1];
        if (v == -1) {
            m.price[j][m.month] = last;
        } else {
            // The game select refuses such tables; one edited behind its back must not end the game.
            m.price[j][m.month] = roundToInt(v).value_or(last);
        }
    }
}

void wrapSquare(GameState &m)
{
    if (m.square > 35)
        m.square = 1;
}

Tick walkTick(GameState &m, Walk &w)
{
    Tick t;
    m.moveTick += 1;
    if (m.moveTick <= 15) {
        w.tokenLeft += 100;
        t.moved = true;
    }
    if (m.moveTick >= 30) {
        m.moveTick = 0;
        m.square += 1;
        w.stepsLeft -= 1;
        wrapSquare(m);
        setMonthPrices(m);
        t.advanced = true;
    }
    if (w.tokenLeft + w.tokenWidth >= w.stageWidth - 10) {
        // The square's time starts again from 5, so this square takes longer.
        m.moveTick = 5;
        w.tokenLeft = 0;
        t.wrapped = true;
    }
    // Below 0, not at 0: a die of d walks d + 1 squares.
    if (w.stepsLeft < 0) {
        setMonthPrices(m);
        recordMonthEnd(m);
        t.over = true;
    }
    return t;
}
