#include "Hindsight.h"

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
