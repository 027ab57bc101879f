#pragma once
#include "Events.h"
#include "GameRecord.h"
#include "GameSizes.h"
#include <QString>
#include <array>

// The ranking's entries as the file holds them, and one more slot that an
// insertion pushes the last entry into.
using RankingTable = std::array<QString, kRankingEntries + 1>;

// The four assets' names in the language in force: "\$為替" (its U+005C
// drawn as the yen sign), "Ａ株", "Ｂ株", "Ｃ株".
std::array<QString, kAssets> assetNames();
// "ＣＯＰ－" and the seat's digit, for seats 1 to 3, in the language in force.
QString computerName(int seat);
// The same in the game's own language, as entries written in it hold it.
extern const char *const kComputerNameSource;
// The name a player goes by until one is typed: the game select's box shows
// it in the language in use; the lab's years carry it as written here.
inline constexpr char kDefaultPlayerName[] = QT_TRANSLATE_NOOP("GameState", "名無し様");

// The state of a game: what the rules read and change. Prices are 32-bit;
// cash, holdings and anything that multiplies a price by a quantity are
// 64-bit, so no game ends in an overflow. Only the engine of the year
// (Year) changes it.
struct GameState {
    int square = 0;
    int month = 0;
    std::array<QString, kPlayers> playerName;
    std::array<qint64, kPlayers> playerMoney{};
    std::array<std::array<qint64, kAssets>, kPlayers> holding{}; // holding[player][asset]
    std::array<std::array<int, kMonths>, kAssets> price{};        // price[asset][month]
    std::array<QString, kAssets> assetName;
    std::array<int, kPlayers> temperament{};
    Events events;         // the table the game plays
    qint64 startCash = 0;  // yen, from the new game on
    GameRecord record;     // the game so far, month by month
};

// A player's cash and holdings at a month's prices.
qint64 worthOf(const GameState &m, int player, int month);
