#include "Hindsight.h"
#include "Text.h"
#include <QCoreApplication>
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
// twelve months' prices of 31 bits, or twelve prices times 2^128.
class Wide {
public:
    explicit Wide(quint64 v) : limb_{v} {}
    void multiply(quint64 factor)
    {
        quint64 carry = 0;
        for (quint64 &l : limb_) {
            const unsigned __int128 v = (unsigned __int128)l * factor + carry;
            l = quint64(v);
            carry = quint64(v >> 64);
        }
    }
    bool operator<=(const Wide &o) const
    {
        for (size_t k = limb_.size(); k-- > 0;)
            if (limb_[k] != o.limb_[k])
                return limb_[k] < o.limb_[k];
        return true;
    }
    void shiftLeft(int bits) // bits below 64 x 8, the top ones lost
    {
        const size_t words = size_t(bits / 64);
        const int rest = bits % 64;
        for (size_t k = limb_.size(); k-- > 0;) {
            const quint64 high = k >= words ? limb_[k - words] : 0;
            const quint64 low = k >= words + 1 ? limb_[k - words - 1] : 0;
            limb_[k] = rest == 0 ? high : high << rest | low >> (64 - rest);
        }
    }
    // This times q, q below 2^128 and the product within 512 bits.
    Wide times(ForesightYen q) const
    {
        Wide low = *this;
        low.multiply(quint64(q));
        if (q >> 64 == 0)
            return low;
        Wide high = *this;
        high.multiply(quint64(q >> 64));
        high.shiftLeft(64);
        low.add(high);
        return low;
    }
    void add(const Wide &o)
    {
        quint64 carry = 0;
        for (size_t k = 0; k < limb_.size(); ++k) {
            const unsigned __int128 v = (unsigned __int128)limb_[k] + o.limb_[k] + carry;
            limb_[k] = quint64(v);
            carry = quint64(v >> 64);
        }
    }
    void subtract(const Wide &o) // o at most this
    {
        quint64 borrow = 0;
        for (size_t k = 0; k < limb_.size(); ++k) {
            const unsigned __int128 v = (unsigned __int128)limb_[k] - o.limb_[k] - borrow;
            limb_[k] = quint64(v);
            borrow = quint64(v >> 64) != 0;
        }
    }
    // Within 2^-63 of itself: its top 128 bits.
    long double toLongDouble() const
    {
        size_t k = limb_.size() - 1;
        while (k > 0 && limb_[k] == 0)
            --k;
        long double v = (long double)limb_[k];
        if (k > 0)
            v = v * 0x1p64L + (long double)limb_[k - 1];
        for (size_t n = 1; n < k; ++n)
            v *= 0x1p64L;
        return v;
    }

private:
    std::array<quint64, 8> limb_{};
};

// The whole part of x, from 0 to 2^128 - 1: without the library's call.
ForesightYen wholeOf(long double x)
{
    if (!(x >= 1))
        return 0;
    if (x < 0x1p64L)
        return quint64(x);
    const long double high = std::floor(x * 0x1p-64L);
    return ForesightYen(quint64(std::min(high, 0x1p64L - 1))) << 64 | quint64(x - high * 0x1p64L);
}

// floor(worth / divisor), or kForesightBeyond when that is 2^127 or more:
// from below the estimate up, each step the remainder over the divisor in
// long double, a little less, so that no step goes past the quotient.
ForesightYen wideQuotient(const Wide &worth, const Wide &divisor, long double estimate)
{
    // The estimate is within far less than a part in 2^50.
    if (estimate >= 0x1p126L) {
        Wide beyond = divisor;
        beyond.shiftLeft(127);
        if (beyond <= worth)
            return kForesightBeyond;
    }
    constexpr long double kBelow = 1 - 0x1p-50L;
    const long double each = divisor.toLongDouble();
    ForesightYen q = std::min(wholeOf(estimate * kBelow), kForesightBeyond - 1);
    Wide rest = divisor.times(q);
    if (rest <= worth) {
        Wide product = rest;
        rest = worth;
        rest.subtract(product);
    } else {
        q = 0;
        rest = worth;
    }
    while (divisor <= rest) {
        const ForesightYen step = std::max<ForesightYen>(1, wholeOf(rest.toLongDouble() / each * kBelow));
        rest.subtract(divisor.times(step));
        q += step;
    }
    return q;
}

// The exact worth and its divisor: the starting cash times every rise, and
// the product of the bases.
struct WideFraction {
    Wide worth{0};
    Wide divisor{1};
};
WideFraction wideFraction(qint64 startCash, const std::array<quint64, kMonths - 1> &rise, const std::array<quint64, kMonths - 1> &base)
{
    WideFraction f{Wide{quint64(startCash)}, Wide{1}};
    for (int m = 0; m + 1 < kMonths; ++m) {
        f.worth.multiply(rise[m]);
        f.divisor.multiply(base[m]);
    }
    return f;
}

// floor(startCash x the product of rise[m] / base[m]), below 2^62, from an
// estimate a few yen off at worst: a total that comes out whole must not
// lose a yen to the rounding of the ratios.
qint64 exactFloor(const WideFraction &f, long double estimate)
{
    auto atMost = [&](qint64 n) { // n <= the exact worth
        Wide w = f.divisor;
        w.multiply(quint64(n));
        return w <= f.worth;
    };
    qint64 n = qint64(std::floor(estimate));
    while (atMost(n + 1))
        n += 1;
    while (n > 0 && !atMost(n))
        n -= 1;
    return n;
}

// The total near a whole yen or far up: the worth again in long double
// (within 2^-58 of itself), and settled in integers where that is not
// enough; from 2^62 up, by a division of the exact fraction.
ForesightYen exactTotal(qint64 startCash, const std::array<quint64, kMonths - 1> &rise, const std::array<quint64, kMonths - 1> &base)
{
    long double worth = startCash;
    for (int m = 0; m + 1 < kMonths; ++m)
        worth *= (long double)rise[m] / (long double)base[m];
    if (worth >= 0x1p62L) {
        const WideFraction f = wideFraction(startCash, rise, base);
        return wideQuotient(f.worth, f.divisor, worth);
    }
    const long double slack = std::fabs(worth) * 0x1p-56L + 0x1p-40L;
    const long double below = std::floor(worth);
    const bool nearWhole = worth - below < slack || below + 1 - worth < slack;
    if (nearWhole)
        return ForesightYen(exactFloor(wideFraction(startCash, rise, base), worth));
    return ForesightYen(qint64(below));
}
} // namespace

namespace {
// The foresight of a year, its line and choices written to f where asked:
// the lab wants the total alone.
template <bool kLine>
ForesightYen foresightIn(qint64 startCash, const std::array<std::array<int, kMonths>, kAssets> &price, Foresight *f, bool *ceiling)
{
    qint64 lowest = price[0][0];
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
            lowest = std::min(lowest, std::min(now, next));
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
    // With a price at 0 or below, a holding can come back from nothing,
    // which no ratio measures.
    *ceiling = lowest > 0;
    if (startCash <= 0)
        return 0; // no game starts below 0
    // Twelve ratios and twelve products, each within 2^-53 of itself, leave
    // the worth within 2^-48 of the exact one: away from a whole yen, and
    // while a yen is far above that, its floor is the exact floor.
    const double slack = worth * 0x1p-47;
    const double below = std::floor(worth);
    if (startCash < (qint64(1) << 53) && worth < 0x1p40 && worth - below >= slack && below + 1 - worth >= slack)
        return ForesightYen(qint64(below));
    return exactTotal(startCash, rise, base);
}
} // namespace

Foresight foresightOf(qint64 startCash, const std::array<std::array<int, kMonths>, kAssets> &price)
{
    Foresight f;
    f.total = foresightIn<true>(startCash, price, &f, &f.ceiling);
    return f;
}

ForesightYen foresightTotal(qint64 startCash, const std::array<std::array<int, kMonths>, kAssets> &price, bool *ceiling)
{
    bool bounds = false;
    return foresightIn<false>(startCash, price, nullptr, ceiling ? ceiling : &bounds);
}

Foresight foresightOf(const GameRecord &r)
{
    std::array<std::array<int, kMonths>, kAssets> price{};
    for (int m = 0; m < kMonths; ++m)
        for (int j = 0; j < kAssets; ++j)
            price[j][m] = r.month[m].price[j];
    return foresightOf(r.startCash, price);
}

QString foresightDigits(ForesightYen yen)
{
    char digits[40];
    char *p = digits + sizeof digits;
    do {
        *--p = char('0' + int(yen % 10));
        yen /= 10;
    } while (yen != 0);
    return QString::fromLatin1(p, digits + sizeof digits - p);
}

namespace {
QString groupedDigits(ForesightYen yen)
{
    if (yen <= ForesightYen(std::numeric_limits<qint64>::max()))
        return groupedDecimal(qint64(yen));
    QString grouped = foresightDigits(yen);
    for (qsizetype k = grouped.size() - 3; k > 0; k -= 3)
        grouped.insert(k, u',');
    return grouped;
}
} // namespace

QString foresightGrouped(ForesightYen yen, bool atLeast)
{
    const QString grouped = groupedDigits(yen);
    return atLeast || isBeyond(yen) ? QCoreApplication::translate("Hindsight", "%1以上").arg(grouped) : grouped;
}

QString foresightYenText(ForesightYen yen, bool atLeast)
{
    const QString amount = yen <= ForesightYen(std::numeric_limits<qint64>::max())
                               ? yenText(qint64(yen))
                               : QCoreApplication::translate("Text", "%1円").arg(groupedDigits(yen));
    return atLeast || isBeyond(yen) ? QCoreApplication::translate("Hindsight", "%1以上").arg(amount) : amount;
}

ForesightYen foresightRounded(double yen)
{
    if (!(yen > 0))
        return 0;
    return yen >= 0x1p127 ? kForesightBeyond : ForesightYen(std::nearbyint(yen));
}

double shareOfForesight(qint64 worth, ForesightYen yen) { return yen > 0 ? double(worth) / double(yen) : 0.0; }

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
