#include "Trading.h"
#include <QCoreApplication>
#include "Text.h"
#include <algorithm>
#include <cmath>

// The product never falls as k grows, so a binary search with the rule's own
// arithmetic finds the first k that fails.
std::uint64_t drawsBelow(int temperament, double bound)
{
    std::uint64_t low = 0;
    std::uint64_t high = std::uint64_t(1) << 53;
    while (low < high) {
        const std::uint64_t k = low + (high - low) / 2;
        if (double(k) * (1.0 / 9007199254740992.0) * temperament < bound)
            low = k + 1;
        else
            high = k;
    }
    return low;
}

namespace {
// Every temperament a game draws.
const auto kKnownRestlessness = [] {
    std::array<Restlessness, kMostRestless - kCalmest + 1> t{};
    for (int k = kCalmest; k <= kMostRestless; ++k)
        t[size_t(k - kCalmest)] = {drawsBelow(k, 3.0), drawsBelow(k, 2.0)};
    return t;
}();
} // namespace

Restlessness restlessness(int temperament)
{
    if (temperament >= kCalmest && temperament <= kMostRestless)
        return kKnownRestlessness[size_t(temperament - kCalmest)];
    return {drawsBelow(temperament, 3.0), drawsBelow(temperament, 2.0)};
}

namespace {

// The first of the steps 1 to buys whose purchase leaves the cash below the
// reserve, by the rule's own comparison, double(cash) < reserve; kNever if none.
qint64 firstStepBelowReserve(qint64 money, qint64 price, double reserve, qint64 buys)
{
    if (buys == 0)
        return kNever;
    auto below = [&](qint64 step) { return reserve > double(money - step * price); };
    // A price of 0 or below never lowers the cash: the first purchase decides.
    if (price <= 0)
        return below(1) ? 1 : kNever;
    qint64 step;
    if (std::abs(reserve) < 9007199254740992.0) {
        // Every whole number up to 2^53 is a double: the cash is below the
        // reserve exactly when it is below its ceiling.
        qint64 over;
        if (__builtin_sub_overflow(money, qint64(std::ceil(reserve)), &over))
            over = money < 0 ? -1 : kNever - 1;
        step = over < 0 ? 1 : over / price + 1;
    } else {
        // Beyond, the doubles are sparse: the first step that passes, by halves.
        qint64 low = 1;
        qint64 high = buys;
        if (!below(high))
            return kNever;
        while (low < high) {
            const qint64 mid = low + (high - low) / 2;
            if (below(mid))
                high = mid;
            else
                low = mid + 1;
        }
        step = low;
    }
    return step <= buys ? step : kNever;
}

} // namespace

ComputerRun openingPurchaseRun(qint64 money, qint64 price, double reserve)
{
    const qint64 buys = unitsBoughtInARow(money, price);
    const qint64 couldNotBuy = buys == kNever ? kNever : buys + 1;
    return {buys, std::min(couldNotBuy, firstStepBelowReserve(money, price, reserve, buys)), +1};
}

qint64 clampQuantity(const GameState &m, int asset, bool buy, qint64 quantity)
{
    const qint64 p = m.price[asset][m.month];
    const qint64 money = m.playerMoney[0];
    qint64 q = quantity;
    // Buying at 0 or below costs nothing, so only a positive price is limited
    // by the cash (and never divides by zero).
    // By division: a quantity asked for may be of any size, and p * q would overflow.
    if (buy && p > 0 && q > money / p)
        q = money / p;
    if (!buy && q > m.holding[0][asset])
        q = m.holding[0][asset];
    // Within what the year can count to its end: a holding whose worth at any
    // price, and cash, that no trade of a whole year's compounding carries
    // past 64 bits. Far beyond any year a slider's presses make.
    const qint64 held = m.holding[0][asset];
    if (buy)
        q = std::min(q, held < kMostHumanHolding ? kMostHumanHolding - held : 0);
    const qint64 gainEach = buy ? -p : p; // the cash a unit brings in
    if (gainEach > 0)
        q = std::min(q, money < kMostHumanCash ? (kMostHumanCash - money) / gainEach : 0);
    // Negative cash or holding would ask for less than nothing.
    return qMax<qint64>(0, q);
}

void executeTrade(GameState &m, int asset, bool buy, qint64 quantity)
{
    const qint64 p = m.price[asset][m.month];
    if (buy) {
        m.holding[0][asset] += quantity;
        m.playerMoney[0] -= quantity * p;
    } else {
        m.holding[0][asset] -= quantity;
        m.playerMoney[0] += quantity * p;
    }
}

// The labels go by bands of five temperaments counted from 9: the calmest
// four (10 to 13) and the most restless two (34 and 35) share a label.
constexpr int kLabelBandOrigin = kCalmest - 1;
constexpr double kLabelBandWidth = 5;

int temperamentBand(int temperament)
{
    const int band = int(floorOf((temperament - kLabelBandOrigin) / kLabelBandWidth));
    return band >= 1 && band < kTemperamentBands ? band : 0;
}

QString temperamentLabel(int temperament)
{
    switch (temperamentBand(temperament)) {
    case 1: return QCoreApplication::translate("Trading", "神経質");
    case 2: return QCoreApplication::translate("Trading", "びくびくしがち");
    case 3: return QCoreApplication::translate("Trading", "ふつう");
    case 4: return QCoreApplication::translate("Trading", "だいたん");
    default: return QCoreApplication::translate("Trading", "おおざっぱ");
    }
}
