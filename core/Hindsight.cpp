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

namespace {
// An unsigned integer of up to 512 bits, enough for the starting cash times
// twelve months' prices of 31 bits, or a 63-bit total times twelve prices.
class Wide {
public:
    explicit Wide(quint64 v) : limb_{quint32(v), quint32(v >> 32)} {}
    void multiply(quint64 factor)
    {
        unsigned __int128 carry = 0;
        for (quint32 &l : limb_) {
            const unsigned __int128 v = (unsigned __int128)l * factor + carry;
            l = quint32(v);
            carry = v >> 32;
        }
    }
    bool operator<=(const Wide &o) const
    {
        for (size_t k = limb_.size(); k-- > 0;)
            if (limb_[k] != o.limb_[k])
                return limb_[k] < o.limb_[k];
        return true;
    }

private:
    std::array<quint32, 16> limb_{};
};

// floor(startCash x the product of rise[m] / base[m]) at most the largest
// total, from an estimate a few yen off at worst: a total that comes out
// whole must not lose a yen to the rounding of the ratios.
qint64 exactFloor(qint64 startCash, const std::array<quint64, kMonths - 1> &rise, const std::array<quint64, kMonths - 1> &base,
                  long double estimate)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    Wide worth{quint64(startCash)};
    Wide divisor{1};
    for (int m = 0; m + 1 < kMonths; ++m) {
        worth.multiply(rise[m]);
        divisor.multiply(base[m]);
    }
    auto atMost = [&](qint64 n) { // n <= the exact worth
        Wide w = divisor;
        w.multiply(quint64(n));
        return w <= worth;
    };
    qint64 n = estimate >= (long double)most ? most : qint64(std::floor(estimate));
    while (n < most && atMost(n + 1))
        n += 1;
    while (n > 0 && !atMost(n))
        n -= 1;
    return n;
}

// The total near a whole yen or far up: the worth again in long double
// (within 2^-58 of itself), and settled in integers where that is not enough.
qint64 exactTotal(qint64 startCash, const std::array<quint64, kMonths - 1> &rise, const std::array<quint64, kMonths - 1> &base)
{
    long double worth = startCash;
    for (int m = 0; m + 1 < kMonths; ++m)
        worth *= (long double)rise[m] / (long double)base[m];
    const long double slack = std::fabs(worth) * 0x1p-56L + 0x1p-40L;
    const long double below = std::floor(worth);
    const bool nearWhole = worth - below < slack || below + 1 - worth < slack;
    if (nearWhole || worth >= 0x1p62L)
        return exactFloor(startCash, rise, base, worth);
    return qint64(below);
}
} // namespace

namespace {
// The foresight of a year, its line and choices written to f where asked:
// the lab wants the total alone.
template <bool kLine>
qint64 foresightIn(qint64 startCash, const std::array<std::array<int, kMonths>, kAssets> &price, Foresight *f)
{
    // The best ratio of each month as a fraction, compared exactly: prices
    // of 31 bits make products that fit in 64.
    std::array<quint64, kMonths - 1> rise;
    std::array<quint64, kMonths - 1> base;
    double worth = double(startCash);
    if constexpr (kLine)
        f->line[0] = worth;
    for (int m = 0; m + 1 < kMonths; ++m) {
        // Chosen without branches: which asset rose most is as good as random.
        int best = -1;
        quint64 up = 1;
        quint64 down = 1;
        for (int j = 0; j < kAssets; ++j) {
            const qint64 now = price[j][m];
            const qint64 next = price[j][m + 1];
            const bool better = now > 0 && next > 0 && up * quint64(now) < quint64(next) * down;
            up = better ? quint64(next) : up;
            down = better ? quint64(now) : down;
            best = better ? j : best;
        }
        rise[m] = up;
        base[m] = down;
        // Prices of 31 bits are exact in a double: each ratio rounds once.
        const double ratio = double(up) / double(down);
        worth *= ratio;
        if constexpr (kLine) {
            f->bestAsset[m] = best;
            f->ratio[m] = ratio;
            f->line[m + 1] = worth;
        }
    }
    if (startCash <= 0)
        return startCash; // 0 stays 0; no game starts below it
    // Twelve ratios and twelve products, each within 2^-53 of itself, leave
    // the worth within 2^-48 of the exact one: away from a whole yen, and
    // while a yen is far above that, its floor is the exact floor.
    const double slack = worth * 0x1p-47;
    const double below = std::floor(worth);
    if (startCash < (qint64(1) << 53) && worth < 0x1p40 && worth - below >= slack && below + 1 - worth >= slack)
        return qint64(below);
    return exactTotal(startCash, rise, base);
}
} // namespace

Foresight foresightOf(qint64 startCash, const std::array<std::array<int, kMonths>, kAssets> &price)
{
    Foresight f;
    f.total = foresightIn<true>(startCash, price, &f);
    return f;
}

qint64 foresightTotal(qint64 startCash, const std::array<std::array<int, kMonths>, kAssets> &price)
{
    return foresightIn<false>(startCash, price, nullptr);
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
