#pragma once
// What a finished year says in hindsight, from its record alone. Every figure
// is taken at the last month recorded (month 12 once the year is over).
#include "GameRecord.h"

// The winner as the settlement names it (the first with the highest worth;
// the human when none is above 0), the best of the others, and the
// difference. The margin is below 0 only when nobody's worth is above 0 and
// the human, who wins then, is not the richest.
struct Margin {
    int winner = 0;
    int runnerUp = 1;
    qint64 margin = 0;
};
Margin winningMargin(const GameRecord &r);

// The start cash put into one asset in month 0, as many units as the trade
// window would allow (none priced 0 or below), the rest kept as yen, and what
// that is worth at the end.
struct HeldAsset {
    int asset = -1; // -1: no asset could be bought
    qint64 units = 0;
    qint64 rest = 0;
    qint64 worth = 0;
};
HeldAsset heldFromOpening(const GameRecord &r, int asset);
// The asset that would have given the most (the first of equals).
HeldAsset bestHeldFromOpening(const GameRecord &r);

// A month's change of a player's worth since the month before, both at their
// months' prices; trades at a month's prices leave its worth as it is, so the
// change is what the prices did to the holdings.
struct MonthChange {
    int month = 0; // 0: the year has no month after the opening yet
    qint64 change = 0;
};
struct BestAndWorst {
    MonthChange best;
    MonthChange worst;
};
// Over months 1 to the last; the earlier month on a tie.
BestAndWorst bestAndWorstMonth(const GameRecord &r, int player);

// Units a player bought and sold of each asset over the whole year.
struct TradeTotals {
    std::array<qint64, kAssets> bought{};
    std::array<qint64, kAssets> sold{};
};
TradeTotals tradeTotals(const GameRecord &r, int player);

// The best play of a year, seen with its prices known: the starting cash
// times, for each month m from 0 to 11, the larger of 1 and the highest
// ratio price(j, m + 1) / price(j, m) over the assets priced above 0 in
// month m, rounded down to the yen at the end. With prices above 0 no play
// ends above it (whole units and the cash left over only lose), so it is
// the ceiling of the year.
struct Foresight {
    qint64 total = 0; // at most the largest 64-bit total
    std::array<double, kMonths> line{};        // its worth at each month, before the rounding
    std::array<int, kMonths - 1> bestAsset{};  // what to hold from month m to m + 1; -1: the yen
    std::array<double, kMonths - 1> ratio{};   // what that did, at least 1
};
Foresight foresightOf(qint64 startCash, const std::array<std::array<int, kMonths>, kAssets> &price);
// Its total alone, the same as foresightOf gives: what the lab counts of every year.
qint64 foresightTotal(qint64 startCash, const std::array<std::array<int, kMonths>, kAssets> &price);
Foresight foresightOf(const GameRecord &r);

// What the player's own choice did from month m to m + 1, as a ratio of
// worth (after the month's trading, then at the next month's prices), and
// the months where it fell furthest below the best, the dearest first.
struct ChoiceCost {
    std::array<double, kMonths - 1> ratio{};
    std::array<int, kMonths - 1> dearestFirst{};
};
ChoiceCost choiceCost(const GameRecord &r, int player, const Foresight &f);
