#pragma once
// A game played on the engine alone, in the order the windows run it: each
// month the computer players step until they are through and the human
// makes its trades, then the board walks tick by tick.
#include "Drill.h"
#include "Policy.h"
#include "Year.h"
#include "YearKeeper.h"
#include <QList>

// Up to quantity units of an asset in a month's trading, clamped as the trade
// window clamps its slider.
struct HumanTrade {
    int month = 0;
    int asset = 0;
    bool buy = true;
    qint64 quantity = 0;
};

// Goes on with a game from its trading phase until the walk into lastMonth
// is over, a step and a tick at a time. Returns the dice thrown.
inline QList<int> playOn(Year &y, int lastMonth, const QList<HumanTrade> &trades)
{
    std::vector<TradeMade> asked;
    for (const HumanTrade &t : trades)
        asked.push_back({t.month, t.asset, t.buy, t.quantity});
    const TradesAsMade policy{asked};
    QList<int> dice;
    while (y.state().month < lastMonth && y.phase() == YearPhase::Trading)
        dice.append(y.playMonth(policy, Year::Stride::One));
    return dice;
}

// Starts a new game on table with a pinned seed and plays it until the walk
// into lastMonth is over (0: only the new game). Returns the dice thrown,
// month 1 first.
inline QList<int> playGame(Year &y, std::uint64_t seed, const EventTable &table, int lastMonth, const QList<HumanTrade> &trades,
                           int startUnits = kFewestUnits)
{
    y.pinSeed(seed);
    y.startUp();
    y.setTable(table);
    y.newGame(QStringLiteral("名無し様"), startUnits);
    return playOn(y, lastMonth, trades);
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

// Other temperaments that the computer players' window labels the same way:
// what the player sees stays, what it cannot see changes.
inline std::array<int, kPlayers> sameLabelsOtherValues(const std::array<int, kPlayers> &temperaments)
{
    std::array<int, kPlayers> other = temperaments;
    for (int &t : other)
        for (int v = kCalmest; v <= kMostRestless; ++v)
            if (v != t && temperamentBand(v) == temperamentBand(t)) {
                t = v;
                break;
            }
    return other;
}

// A settled year entered in the ranking at path as its settlement enters it;
// shown, when given, then the ranking as saved.
inline FileResult rankYear(const Year &y, const QString &path, const QDate &date, RankingTable *shown = nullptr)
{
    RankingTable own{};
    return recordYearInRanking(shown ? *shown : own, y, path, date);
}

// The drill of the month a played year stands at: its code, name and trades so far.
inline Drill drillOfPlayed(const Year &played)
{
    Drill d;
    d.code = played.code();
    d.name = played.state().playerName[0];
    d.month = played.state().month;
    d.trades = played.tradesMade();
    return d;
}
