#pragma once
// The human's play without a window: what it asks for in each trading phase,
// given what it sees.
#include "Position.h"
#include <limits>
#include <vector>

// The coach's trades for what the sight shows: the best of its candidates
// on kCoachFutures futures each (the advice's player preset), played on the
// calling thread, seeded from the position so that the same position gets
// the same trades.
constexpr qint64 kCoachFutures = 300;
void coachOrders(const Sight &sight, Orders &out);

// A quantity that buys with all the cash: the clamp cuts it to what the
// cash buys, as pressing 実行 until the cash is spent does.
constexpr qint64 kAllTheCash = std::numeric_limits<qint64>::max();

// The player who plays on: each month it puts all it has into the asset whose
// price the next walk raises most on average (the table is on the screen and
// the die is fair), into yen when none is expected to rise or once it is
// well ahead of every computer player. It looks at nothing the screen does
// not show.
void playOnOrders(const Sight &sight, Orders &out);
// Well ahead: its worth above this many times every computer player's
// (measured: a lower lead gives up years that trading on would have won).
constexpr double kPlayOnLead = 2;
// An expected rise below this share is not worth the trade.
constexpr double kPlayOnLeastRise = 0.0;
// An asset's mean price after the next walk from square, over the die's faces.
double expectedPriceAfterWalk(const Events &events, int square, int asset, int priceNow);

// The lab's ways of playing the human's seat. Hold buys in month 0 what one
// trade buys at the slider's end (as many units as the cash buys, at most
// the slider's most), and keeps them; AllCash buys with all the cash in
// month 0, as many presses as it takes, and keeps them. PlayOn is the
// player who plays on. Coach takes the coach's best candidate in every
// month's trading.
struct HumanPolicy {
    enum Kind { Yen, Hold, AllCash, PlayOn, Coach };
    Kind kind = Yen;
    int asset = 0;

    void orders(const Sight &sight, Orders &out) const
    {
        switch (kind) {
        case Coach: coachOrders(sight, out); return;
        case PlayOn: playOnOrders(sight, out); return;
        case Yen: return;
        case Hold:
        case AllCash:
            // The trade window closes its panel on an asset priced 0.
            if (sight.month() == 0 && sight.canTrade(asset))
                out.push_back({asset, true, kind == Hold ? qint64(kMostUnitsATrade) : allTheCashOf(sight, asset)});
            return;
        }
    }
    // What all the cash buys: one press's most at a price of 0 or below,
    // which the cash does not limit.
    static qint64 allTheCashOf(const Sight &sight, int asset)
    {
        return sight.priceNow(asset) > 0 ? kAllTheCash : qint64(kMostUnitsATrade);
    }
};

// The trades a player made, given again in their months: a year continued
// or replayed.
struct TradesAsMade {
    const std::vector<TradeMade> &trades;
    void orders(const Sight &sight, Orders &out) const;
};
