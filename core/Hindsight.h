#pragma once
// What a finished year says in hindsight, from its record alone. Every figure
// is taken at the last month recorded (month 12 once the year is over).
#include "GameRecord.h"
#include <QString>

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

// A year's foresight in yen, as an unsigned 128-bit integer: exact below
// 2^127; kForesightBeyond stands for 2^127 or more (a steep table's twelve
// ratios of up to 2^31 each can reach some 2^392).
using ForesightYen = unsigned __int128;
constexpr ForesightYen kForesightBeyond = ForesightYen(1) << 127;
inline bool isBeyond(ForesightYen yen) { return yen >= kForesightBeyond; }

// The best play of a year, seen with its prices known: the starting cash
// times, for each month m from 0 to 11, the larger of 1 and the highest
// ratio price(j, m + 1) / price(j, m) over the assets priced above 0 in
// month m, rounded down to the yen at the end. With prices above 0 no play
// ends above it (whole units and the cash left over only lose), so it is
// the ceiling of the year.
struct Foresight {
    ForesightYen total = 0; // exact, or kForesightBeyond
    std::array<double, kMonths> line{};        // its worth at each month, before the rounding
    std::array<int, kMonths - 1> bestAsset{};  // what to hold from month m to m + 1; -1: the yen
    std::array<double, kMonths - 1> ratio{};   // what that did, at least 1
    // Every price of the year above 0: then no play ends above the total.
    // With a price at 0 or below, a holding can come back from nothing.
    bool ceiling = false;
};
Foresight foresightOf(qint64 startCash, const std::array<std::array<int, kMonths>, kAssets> &price);
// Its total alone, and whether it is the ceiling, the same as foresightOf
// gives: what the lab counts of every year.
ForesightYen foresightTotal(qint64 startCash, const std::array<std::array<int, kMonths>, kAssets> &price, bool *ceiling = nullptr);
Foresight foresightOf(const GameRecord &r);

// What the player's own choice did from month m to m + 1, as a ratio of
// worth (after the month's trading, then at the next month's prices), and
// the months where it fell furthest below the best, the dearest first.
struct ChoiceCost {
    std::array<double, kMonths - 1> ratio{};
    std::array<int, kMonths - 1> dearestFirst{};
};
ChoiceCost choiceCost(const GameRecord &r, int player, const Foresight &f);

// The foresight in decimal digits; with its thousands grouped ("12,345");
// and as money ("12,345円"). Beyond the exact range, or where atLeast says
// the figure is a floor (a mean over years beyond it), it reads "以上".
QString foresightDigits(ForesightYen yen);
QString foresightGrouped(ForesightYen yen, bool atLeast = false);
QString foresightYenText(ForesightYen yen, bool atLeast = false);
// A mean, rounded to the yen.
ForesightYen foresightRounded(double yen);
// A worth as a share of the foresight: 0 when the foresight is 0.
double shareOfForesight(qint64 worth, ForesightYen yen);
