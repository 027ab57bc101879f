#pragma once
// What two games of the engine differ in, first difference first, for tests
// that hold one way of playing a year against another.
#include "GameState.h"
#include <QString>

inline bool sameStanding(const Standing &a, const Standing &b) { return a.cash == b.cash && a.holding == b.holding && a.worth == b.worth; }

// The first thing two records of a game differ in, or nothing.
inline QString recordDifference(const GameRecord &a, const GameRecord &b)
{
    if (a.playerName != b.playerName || a.assetName != b.assetName || a.temperament != b.temperament || a.startCash != b.startCash)
        return QStringLiteral("the record's players");
    if (a.monthsRecorded != b.monthsRecorded)
        return QStringLiteral("months recorded %1, %2").arg(a.monthsRecorded).arg(b.monthsRecorded);
    for (int k = 0; k < kMonths; ++k) {
        const MonthRecord &x = a.month[k];
        const MonthRecord &y = b.month[k];
        if (x.price != y.price || x.square != y.square || x.die != y.die || x.description != y.description
            || !sameStanding(x.atPrices, y.atPrices) || !sameStanding(x.afterTrading, y.afterTrading) || x.bought != y.bought
            || x.sold != y.sold)
            return QStringLiteral("the record of month %1").arg(k);
    }
    return {};
}

// The first thing the rules' state of two games differs in, or nothing.
inline QString stateDifference(const GameState &a, const GameState &b)
{
    if (a.square != b.square)
        return QStringLiteral("square %1, %2").arg(a.square).arg(b.square);
    if (a.month != b.month)
        return QStringLiteral("month %1, %2").arg(a.month).arg(b.month);
    if (a.price != b.price)
        return QStringLiteral("prices");
    if (a.playerMoney != b.playerMoney)
        return QStringLiteral("cash");
    if (a.holding != b.holding)
        return QStringLiteral("holdings");
    if (a.temperament != b.temperament)
        return QStringLiteral("temperaments");
    if (a.playerName != b.playerName || a.startCash != b.startCash)
        return QStringLiteral("players");
    return {};
}
