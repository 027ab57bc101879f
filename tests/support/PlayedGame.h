#pragma once
// A game played through the rules alone, in the order the windows run them:
// each month the computer players step until they are through and the human
// makes its trades, then the board walks tick by tick.
#include "Board.h"
#include "GameState.h"
#include "Trading.h"
#include <QList>

// Up to quantity units of an asset in a month's trading, clamped as the trade
// window clamps its slider.
struct HumanTrade {
    int month = 0;
    int asset = 0;
    bool buy = true;
    qint64 quantity = 0;
};

// Starts a new game on table and plays it until the walk into lastMonth is
// over (0: only the new game); r must be pinned, or the title window's
// start-up reseeds it from the clock. Returns the dice thrown, month 1 first.
inline QList<int> playOn(GameState &m, Random &r, int lastMonth, const QList<HumanTrade> &trades);
inline QList<int> playGame(GameState &m, Random &r, const EventTable &table, int lastMonth, const QList<HumanTrade> &trades)
{
    m.startUp(r);
    m.eventTable = table;
    m.newGame(QStringLiteral("名無し様"), r);
    return playOn(m, r, lastMonth, trades);
}

// Goes on with a game from its trading phase until the walk into lastMonth is over.
inline QList<int> playOn(GameState &m, Random &r, int lastMonth, const QList<HumanTrade> &trades)
{
    QList<int> dice;
    while (m.month < lastMonth) {
        TradeCursor cursor;
        while (!(m.month == 0 ? openingPurchaseStep(m, cursor, r) : contrarianStep(m, cursor, r))) {
        }
        for (const HumanTrade &t : trades)
            if (t.month == m.month)
                executeTrade(m, t.asset, t.buy, clampQuantity(m, t.asset, t.buy, t.quantity));
        m.phaseDone[0] = 1;
        Walk walk;
        walk.stepsLeft = startWalk(m, r);
        dice.append(walk.stepsLeft);
        while (!walkTick(m, walk).over) {
        }
    }
    return dice;
}

// A year of trades that buys, sells, empties holdings and asks for more than
// the cash allows.
inline QList<HumanTrade> sampleHumanTrades()
{
    return {
        {0, 1, true, 12},   {0, 3, true, 1000000}, {2, 3, false, 40}, {3, 0, true, 300},
        {5, 1, false, 100}, {6, 2, true, 50},      {8, 3, false, 5},  {9, 2, false, 1000}, {11, 0, false, 150},
    };
}
