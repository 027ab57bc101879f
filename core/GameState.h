#pragma once
#include "GameRecord.h"
#include "GameSizes.h"
#include "Random.h"
#include <QString>
#include <array>

constexpr int kEvents = 37;  // 0 to 36
constexpr int kEventColumns = 5;
constexpr int kRanking = 32; // 0 to 30 stored, 31 the slot an insertion pushes into

using EventTable = std::array<std::array<QString, kEventColumns>, kEvents>;
using RankingTable = std::array<QString, kRanking>;

// The four assets' names: "\$為替" (its U+005C drawn as the yen sign), "Ａ株", "Ｂ株", "Ｃ株".
const std::array<QString, kAssets> &assetNames();

// The shared state of the game. Prices and counters are 32-bit; cash,
// holdings and anything that multiplies a price by a quantity are 64-bit, so
// no game ends in an overflow.
struct GameState {
    int square = 0;
    int month = 0;
    std::array<QString, kPlayers> playerName;
    std::array<qint64, kPlayers> playerMoney{};
    std::array<std::array<qint64, kAssets>, kPlayers> holding{}; // holding[player][asset]
    std::array<std::array<int, kMonths>, kAssets> price{};        // price[asset][month]
    std::array<QString, kAssets> assetName;
    std::array<int, kPlayers> temperament{};
    EventTable eventTable;
    RankingTable ranking;
    int startUnits = 10;   // the game select slider, in 10,000 yen
    qint64 startCash = 0;  // yen, from the new game on
    qint64 playSeconds = 0;
    std::array<int, 2> phaseDone{};
    int moveTick = 0;
    GameRecord record; // the game so far, month by month

    // Each time the title window loads.
    void startUp(Random &rnd);
    // The game select window's start button, with startUnits the slider's value.
    void newGame(const QString &name, Random &rnd);
};
