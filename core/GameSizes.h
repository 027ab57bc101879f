#pragma once
// The sizes and fixed numbers of a game, each in one place.
#include <QtGlobal>

constexpr int kPlayers = 4;  // 0 the human, 1 to 3 the computer players
constexpr int kAssets = 4;   // 0 dollars, 1 to 3 stocks A to C
constexpr int kMonths = 13;  // 0 to 12
constexpr int kWalks = 12;   // one a month; the last ends the year
constexpr int kSquares = 35; // the board's squares, 1 to 35; 0 before the first walk
constexpr int kEvents = 37;  // 0 the opening prices, 1 to 35 the squares, 36 the preview after 35
constexpr int kEventColumns = 5; // four prices and the description
constexpr int kDescriptionColumn = 4;

// The month-0 prices each start-up sets, until a new game takes its table's.
constexpr int kStartUpPrices[kAssets] = {150, 5000, 2500, 500};

// The game select slider counts the starting cash in units of this many yen.
constexpr qint64 kYenPerUnit = 10000;
constexpr qint64 startCashOf(int units) { return units * kYenPerUnit; }
constexpr int kFewestUnits = 10;
constexpr int kMostUnits = 100;

// The ranking: 31 entries kept in the file, 30 of them shown.
constexpr int kRankingEntries = 31;
constexpr int kRankingShown = 30;
