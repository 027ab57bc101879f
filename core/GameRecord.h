#pragma once
// The record of one game, month by month, kept by the rules as they run.
#include "GameSizes.h"
#include <QString>
#include <array>

struct GameState;

// Everyone's cash, holdings and worth at one moment, worth at that month's prices.
struct Standing {
    std::array<qint64, kPlayers> cash{};
    std::array<std::array<qint64, kAssets>, kPlayers> holding{}; // holding[player][asset]
    std::array<qint64, kPlayers> worth{};
};

struct MonthRecord {
    std::array<int, kAssets> price{};
    int square = 0;       // where the walk ended; 0 in month 0
    int die = 0;          // the month's throw; 0 in month 0
    QString description;  // the event text of that square (event 0 in month 0)
    // The moment the month's prices are set: the walk's end, or the new game in month 0.
    Standing atPrices;
    // Once the month's trading is over (the board opens); month 12 has no
    // trading, and until the board opens this equals atPrices.
    Standing afterTrading;
    // Units bought and sold in this month's trading, per player and asset.
    std::array<std::array<qint64, kAssets>, kPlayers> bought{};
    std::array<std::array<qint64, kAssets>, kPlayers> sold{};
};

struct GameRecord {
    std::array<QString, kPlayers> playerName;
    std::array<QString, kAssets> assetName;
    std::array<int, kPlayers> temperament{};
    qint64 startCash = 0;
    int monthsRecorded = 0; // months 0 to monthsRecorded - 1 have their prices
    std::array<MonthRecord, kMonths> month;

    // A trade in the given month's trading: units above 0 bought, below 0
    // sold; months outside 0 to 12 are ignored.
    void countTrade(int m, int player, int asset, qint64 units)
    {
        if (m < 0 || m >= kMonths)
            return;
        if (units > 0)
            month[m].bought[player][asset] += units;
        else
            month[m].sold[player][asset] -= units;
    }
};

// Cash, holdings and worth of every player in m, at month m.month's prices.
Standing standingOf(const GameState &m);

// A new game: a fresh record holding the names, the start cash and month 0.
void startRecord(GameState &m);

// The month's prices are set (the walk is over): records m.month's prices,
// square, description and everyone's standing. Every walk, tick by tick or
// all at once, ends with this.
void recordMonthEnd(GameState &m);

// The month's trading is over (the board opens, before the month is raised):
// records everyone's standing after it, and the die of the month to come.
void recordTradingEnd(GameState &m, int die);
