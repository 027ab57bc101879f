#include "Trading.h"
#include <QCoreApplication>
#include "Text.h"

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

Restlessness restlessness(int temperament)
{
    // A new game rounds Rnd x 25 + 10, so these are all the temperaments a game draws.
    constexpr int lowest = 10;
    constexpr int highest = 35;
    static const auto known = [] {
        std::array<Restlessness, highest - lowest + 1> t{};
        for (int k = lowest; k <= highest; ++k)
            t[size_t(k - lowest)] = {drawsBelow(k, 3.0), drawsBelow(k, 2.0)};
        return t;
    }();
    if (temperament >= lowest && temperament <= highest)
        return known[size_t(temperament - lowest)];
    return {drawsBelow(temperament, 3.0), drawsBelow(temperament, 2.0)};
}

qint64 clampQuantity(const GameState &m, int asset, bool buy, qint64 quantity)
{
    const qint64 p = m.price[asset][m.month];
    const qint64 money = m.playerMoney[0];
    qint64 q = quantity;
    // Buying at 0 or below costs nothing, so only a positive price is limited
    // by the cash (and never divides by zero).
    if (buy && p > 0 && p * q > money)
        q = money / p;
    if (!buy && q > m.holding[0][asset])
        q = m.holding[0][asset];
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

QString temperamentLabel(int temperament)
{
    switch (int(floorOf((temperament - 9) / 5.0))) {
    case 1: return QCoreApplication::translate("Trading", "神経質");
    case 2: return QCoreApplication::translate("Trading", "びくびくしがち");
    case 3: return QCoreApplication::translate("Trading", "ふつう");
    case 4: return QCoreApplication::translate("Trading", "だいたん");
    default: return QCoreApplication::translate("Trading", "おおざっぱ");
    }
}
