#pragma once
// The trading rules: the computer players' runs and the human's trade.
#include "GameState.h"
#include <algorithm>
#include <cstdint>
#include <limits>

// Where the computer players stand in a month's trading: the player now
// trading (1 to 3, 4 once all are through) and the asset it is on (3 down to 0).
struct TradeCursor {
    int player = 1;
    int asset = 3;
    bool through() const { return player >= kPlayers; }
    // The next asset, then the next player.
    void moveOn()
    {
        asset -= 1;
        if (asset < 0) {
            asset = kAssets - 1;
            player += 1;
        }
    }
};

// The temperaments a new game draws for every player: Rnd spread over this
// range and rounded, so the two ends are half as likely as the values between.
constexpr int kCalmest = 10;
constexpr int kMostRestless = 35;

// A computer player is restless on a draw with Int(Rnd x temperament) at or
// below 2 in the opening month and at or below 1 later, that is with
// Rnd x temperament below 3 or 2. As whole 53-bit draws (Random::bits53):
// those below these bounds.
struct Restlessness {
    std::uint64_t opening = 0;
    std::uint64_t trend = 0;
};
Restlessness restlessness(int temperament);

// The 53-bit draws k for which (k / 2^53) x temperament < bound are those below the number returned.
std::uint64_t drawsBelow(int temperament, double bound);

// A quarter of the starting cash kept for each asset still to come (the
// assets go from the last down to 0).
inline double openingReserve(qint64 startCash, int asset) { return double(startCash) / kAssets * asset; }

// Which way a price went since last month: a computer player trading
// against the trend buys what fell and sells what rose.
enum class Trend { Fell, Rose, Flat };
inline Trend trendOf(qint64 price, qint64 last) { return price < last ? Trend::Fell : last < price ? Trend::Rose : Trend::Flat; }

// A run that only a restless draw ends.
constexpr qint64 kNever = std::numeric_limits<qint64>::max();

// A computer player's run of steps on one asset, until it moves on. Each step
// makes one draw, and the player moves on at the first restless one, or at
// step endsAt, where the rules end the run of themselves. Its first `trading`
// steps trade a unit each (unit +1 a purchase, -1 a sale), the later ones
// nothing. The windows take a run a step a tick, the lab at once: both from this.
struct ComputerRun {
    qint64 trading = 0;
    qint64 endsAt = 1;
    int unit = 0;
    // The units its first steps trade, signed. A run mostly ends on a draw
    // before it could trade no more; told so, the processor need not wait
    // for the division that found how many it could.
    qint64 unitsIn(qint64 steps) const
    {
        if (steps <= trading) [[likely]]
            return unit * steps;
        return unit * trading;
    }
};

// The units bought one a step, each while the cash before it is above the
// price: without end at a price of 0 or below, which never lowers the cash.
inline qint64 unitsBoughtInARow(qint64 money, qint64 price)
{
    if (price <= 0)
        return price < money ? kNever : 0;
    // The k-th is bought while k x price < money.
    return money > price ? (money - 1) / price : 0;
}

// The opening purchase (month 0) on one asset: a unit bought a step while the
// cash is above its price. The run ends at the step that could not buy, or
// at the one whose purchase leaves the cash below the reserve kept for the
// assets still to come. No test against 0: a unit priced 0 is taken for nothing.
ComputerRun openingPurchaseRun(qint64 money, qint64 price, double reserve);

// Trading against the trend (months 1 to 11): a unit bought a step while the
// price, fallen since last month, is below the cash and not 0; a unit sold a
// step of one that rose, the run ending with the last unit held; nothing
// traded on an unchanged price, which only a draw moves the player on from.
inline ComputerRun contrarianRun(qint64 money, qint64 held, qint64 price, qint64 last)
{
    switch (trendOf(price, last)) {
    case Trend::Fell: {
        const qint64 bought = price == 0 ? 0 : unitsBoughtInARow(money, price);
        return {bought, bought == kNever ? kNever : bought + 1, +1};
    }
    case Trend::Rose:
        // With nothing held the first step sells nothing and ends the run.
        return held > 0 ? ComputerRun{held, held, -1} : ComputerRun{0, 1, -1};
    case Trend::Flat:
        break;
    }
    return {0, kNever, 0};
}

// The run of a computer player with this cash and holding on an asset, in
// the state's month: the opening purchase in month 0, against the trend later.
inline ComputerRun computerRun(const GameState &m, int asset, qint64 money, qint64 held)
{
    const qint64 price = m.price[asset][m.month];
    if (m.month == 0)
        return openingPurchaseRun(money, price, openingReserve(m.startCash, asset));
    return contrarianRun(money, held, price, m.price[asset][m.month - 1]);
}

// The most units the trade window's quantity slider asks for.
constexpr int kMostUnitsATrade = 1000;

// The trade window's panel is closed on an asset priced 0.
inline bool canTrade(const GameState &m, int asset) { return m.price[asset][m.month] != 0; }

// The most the human may hold of an asset, and the most cash a sale may
// bring it to: at prices of 32 bits, cash and every holding's worth then add
// up within 64 bits whatever the year does.
constexpr qint64 kMostHumanHolding = qint64(1) << 28;
constexpr qint64 kMostHumanCash = qint64(1) << 61;

// The human's quantity clamped to what the cash allows when buying and to the
// holding when selling, at this month's price, and within the bounds above.
qint64 clampQuantity(const GameState &m, int asset, bool buy, qint64 quantity);

// The human's trade of quantity units at this month's price, unchecked.
void executeTrade(GameState &m, int asset, bool buy, qint64 quantity);

// What the computer players window calls a temperament, as a band: 0 for
// おおざっぱ (the calmest four and the most restless two), 1 to 4 for
// 神経質, びくびくしがち, ふつう and だいたん.
constexpr int kTemperamentBands = 5;
int temperamentBand(int temperament);
QString temperamentLabel(int temperament);
