#pragma once
// The trading rules: the computer players' steps and the human's trade.
#include "GameState.h"
#include <cstdint>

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

// One step of a computer player's opening purchase (month 0) on one asset:
// a unit bought while the cash is above its price. True when the player
// moves on to its next asset: on a restless draw, when the cash left falls
// below the reserve kept for the assets still to come, or when it could not buy.
inline bool openingPurchaseStep(qint64 &money, qint64 &held, qint64 price, double reserve, bool restless)
{
    bool done = false;
    // No test against 0 here: a unit priced 0 is taken for nothing.
    if (price < money) {
        held += 1;
        money -= price;
    } else {
        done = true;
    }
    return restless || reserve > double(money) || done;
}

// A quarter of the starting cash kept for each asset still to come (the
// assets go from the last down to 0).
inline double openingReserve(qint64 startCash, int asset) { return double(startCash) / kAssets * asset; }

// Which way a price went since last month: a computer player trading
// against the trend buys what fell and sells what rose.
enum class Trend { Fell, Rose, Flat };
inline Trend trendOf(qint64 price, qint64 last) { return price < last ? Trend::Fell : last < price ? Trend::Rose : Trend::Flat; }

// One step of a computer player's trading against the trend (months 1 to 11):
// a unit bought when the price fell since last month, one sold when it rose.
// True when the player moves on: on a restless draw, or when it can trade no
// more. The trend is a parameter of the step so that a run of steps on one
// asset tests it once.
template <Trend trend>
inline bool contrarianStep(qint64 &money, qint64 &held, qint64 price, bool restless)
{
    bool done = false;
    if constexpr (trend == Trend::Fell) {
        if (price < money && price != 0) {
            held += 1;
            money -= price;
        } else {
            done = true;
        }
    } else if constexpr (trend == Trend::Rose) {
        if (held <= 0) {
            done = true;
        } else {
            held -= 1;
            money += price;
        }
        if (held < 1)
            done = true;
    }
    return restless || done;
}

inline bool contrarianStep(qint64 &money, qint64 &held, qint64 price, qint64 last, bool restless)
{
    switch (trendOf(price, last)) {
    case Trend::Fell: return contrarianStep<Trend::Fell>(money, held, price, restless);
    case Trend::Rose: return contrarianStep<Trend::Rose>(money, held, price, restless);
    default: return contrarianStep<Trend::Flat>(money, held, price, restless);
    }
}

// The most units the trade window's quantity slider asks for.
constexpr int kMostUnitsATrade = 1000;

// The trade window's panel is closed on an asset priced 0.
inline bool canTrade(const GameState &m, int asset) { return m.price[asset][m.month] != 0; }

// The human's quantity clamped to what the cash allows when buying and to the
// holding when selling, at this month's price.
qint64 clampQuantity(const GameState &m, int asset, bool buy, qint64 quantity);

// The human's trade of quantity units at this month's price, unchecked.
void executeTrade(GameState &m, int asset, bool buy, qint64 quantity);

// What the computer players window calls a temperament.
QString temperamentLabel(int temperament);
