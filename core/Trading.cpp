#include "Trading.h"
#include "Text.h"

namespace {
// The step's end: the next asset, then the next player; true past the last one.
bool moveOn(GameState &m, TradeCursor &c)
{
    c.asset -= 1;
    if (c.asset < 0) {
        c.asset = 3;
        c.player += 1;
    }
    if (c.player > 3) {
        m.phaseDone[1] = 1;
        return true;
    }
    return false;
}

int randomTest(Random &rnd, int temperament) { return int(floorOf(rnd() * temperament)); }
} // namespace

bool openingPurchaseStep(GameState &m, TradeCursor &c, Random &rnd)
{
    if (c.player > 3)
        return true;
    const qint64 p = m.price[c.asset][m.month];
    qint64 &money = m.playerMoney[c.player];
    bool done = false;
    // No test against 0 here: a unit priced 0 is taken for nothing.
    if (p < money) {
        m.holding[c.player][c.asset] += 1;
        money -= p;
        m.record.countPurchase(m.month, c.player, c.asset, 1);
    } else {
        done = true;
    }
    // The draw is made on every step, whatever the other tests say.
    const bool restless = randomTest(rnd, m.temperament[c.player]) <= 2;
    // Keeps a quarter of the starting cash for each asset still to come.
    const bool overBudget = double(m.startCash) / 4.0 * c.asset > double(money);
    if (restless || overBudget || done)
        return moveOn(m, c);
    return false;
}

bool contrarianStep(GameState &m, TradeCursor &c, Random &rnd)
{
    if (c.player > 3)
        return true;
    Q_ASSERT(m.month > 0);
    const qint64 p = m.price[c.asset][m.month];
    const qint64 last = m.price[c.asset][m.month - 1];
    qint64 &money = m.playerMoney[c.player];
    qint64 &held = m.holding[c.player][c.asset];
    bool done = false;
    if (p < last) {
        if (p < money && p != 0) {
            held += 1;
            money -= p;
            m.record.countPurchase(m.month, c.player, c.asset, 1);
        } else {
            done = true;
        }
    }
    if (last < p) {
        if (held <= 0) {
            done = true;
        } else {
            held -= 1;
            money += p;
            m.record.countSale(m.month, c.player, c.asset, 1);
        }
        if (held < 1)
            done = true;
    }
    const bool restless = randomTest(rnd, m.temperament[c.player]) <= 1;
    if (restless || done)
        return moveOn(m, c);
    return false;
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
        m.record.countPurchase(m.month, 0, asset, quantity);
    } else {
        m.holding[0][asset] -= quantity;
        m.playerMoney[0] += quantity * p;
        m.record.countSale(m.month, 0, asset, quantity);
    }
}

QString temperamentLabel(int temperament)
{
    switch (int(floorOf((temperament - 9) / 5.0))) {
    case 1: return QStringLiteral("神経質");
    case 2: return QStringLiteral("びくびくしがち");
    case 3: return QStringLiteral("ふつう");
    case 4: return QStringLiteral("だいたん");
    default: return QStringLiteral("おおざっぱ");
    }
}
