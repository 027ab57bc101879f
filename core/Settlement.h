#pragma once
#include "GameState.h"
#include <QString>
#include <array>

// Every player's worth at the month-12 prices, and the winner: the first
// with the highest total, the human when none is above 0.
struct YearTotals {
    std::array<qint64, kPlayers> total{};
    int winner = 0;
};
YearTotals yearTotals(const GameState &m);

struct Settlement {
    std::array<QString, kPlayers> column; // name, each asset's value, TOTAL
    std::array<qint64, kPlayers> total{};
    int winner = 0;
};

// The year's totals with the settlement window's columns; replaces each
// player's cash with the total, as the ranking expects.
Settlement settle(GameState &m);

// "優勝！！ ", the winner's name, "どうも、ご苦労さまでした。" on three lines.
QString winnerText(const GameState &m, int winner);

// "タイム：", the play seconds, "sec".
QString playTimeText(qint64 playSeconds);
