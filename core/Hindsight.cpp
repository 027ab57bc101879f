#include "Hindsight.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const MonthRecord &lastOf(const GameRecord &r) { return r.month[qBound(0, r.monthsRecorded - 1, kMonths - 1)]; }
} // namespace

Margin winningMargin(const GameRecord &r)
{
    const auto &worth = lastOf(r).atPrices.worth;
    Margin m;
    qint64 best = 0;
    for (int i = 0; i < kPlayers; ++i)
        if (best < worth[i]) {
            best = worth[i];
            m.winner = i;
        }
    m.runnerUp = -1;
    for (int i = 0; i < kPlayers; ++i)
        if (i != m.winner && (m.runnerUp < 0 || worth[m.runnerUp] < worth[i]))
            m.runnerUp = i;
    m.margin = worth[m.winner] - worth[m.runnerUp];
    return m;
}

HeldAsset heldFromOpening(const GameRecord &r, int asset)
{
    HeldAsset h;
    const qint64 opening = r.month[0].price[asset];
    if (opening <= 0)
        return h;
    h.asset = asset;
    h.units = r.startCash / opening;
    h.rest = r.startCash - h.units * opening;
    h.worth = h.units * qint64(lastOf(r).price[asset]) + h.rest;
    return h;
}

HeldAsset bestHeldFromOpening(const GameRecord &r)
{
    HeldAsset best;
    for (int j = 0; j < kAssets; ++j) {
        const HeldAsset h = heldFromOpening(r, j);
        if (h.asset >= 0 && (best.asset < 0 || best.worth < h.worth))
            best = h;
    }
    return best;
}

BestAndWorst bestAndWorstMonth(const GameRecord &r, int player)
{
    BestAndWorst bw;
    for (int k = 1; k < qMin(r.monthsRecorded, kMonths); ++k) {
        const qint64 change = r.month[k].atPrices.worth[player] - r.month[k - 1].atPrices.worth[player];
        if (bw.best.month == 0 || bw.best.change < change)
            bw.best = {k, change};
        if (bw.worst.month == 0 || change < bw.worst.change)
            bw.worst = {k, change};
    }
    return bw;
}

TradeTotals tradeTotals(const GameRecord &r, int player)
{
    TradeTotals t;
    for (int k = 0; k < qMin(r.monthsRecorded, kMonths); ++k)
        for (int j = 0; j < kAssets; ++j) {
            t.bought[j] += r.month[k].bought[player][j];
            t.sold[j] += r.month[k].sold[player][j];
        }
    return t;
}

Foresight foresightOf(qint64 startCash, const std::array<std::array<int, kMonths>, kAssets> &price)
{
    Foresight f;
    long double worth = startCash;
    f.line[0] = double(worth);
    for (int m = 0; m + 1 < kMonths; ++m) {
        f.bestAsset[m] = -1;
        f.ratio[m] = 1.0;
        long double best = 1.0L;
        for (int j = 0; j < kAssets; ++j) {
            if (price[j][m] <= 0)
                continue;
            const long double r = (long double)price[j][m + 1] / price[j][m];
            if (best < r) {
                best = r;
                f.bestAsset[m] = j;
            }
        }
        f.ratio[m] = double(best);
        worth *= best;
        f.line[m + 1] = double(worth);
    }
    const long double most = (long double)std::numeric_limits<qint64>::max();
    f.total = worth >= most ? std::numeric_limits<qint64>::max() : qint64(std::floor(worth));
    return f;
}

Foresight foresightOf(const GameRecord &r)
{
    std::array<std::array<int, kMonths>, kAssets> price{};
    for (int m = 0; m < kMonths; ++m)
        for (int j = 0; j < kAssets; ++j)
            price[j][m] = r.month[m].price[j];
    return foresightOf(r.startCash, price);
}

ChoiceCost choiceCost(const GameRecord &r, int player, const Foresight &f)
{
    ChoiceCost c;
    std::array<double, kMonths - 1> shortfall{};
    for (int m = 0; m + 1 < kMonths; ++m) {
        const qint64 before = r.month[m].afterTrading.worth[player];
        const qint64 after = r.month[m + 1].atPrices.worth[player];
        c.ratio[m] = before > 0 ? double(after) / double(before) : 1.0;
        shortfall[m] = c.ratio[m] > 0 ? f.ratio[m] / c.ratio[m] : std::numeric_limits<double>::infinity();
        c.dearestFirst[m] = m;
    }
    std::stable_sort(c.dearestFirst.begin(), c.dearestFirst.end(), [&](int a, int b) { return shortfall[a] > shortfall[b]; });
    return c;
}
