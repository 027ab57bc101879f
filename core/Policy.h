#pragma once
// The human's play without a window: what it asks for in each trading phase,
// given what it sees.
#include "Position.h"
#include <vector>

// The coach's trades for what the sight shows: the best of its candidates
// on kCoachFutures futures each, played on the calling thread, seeded from
// the position so that the same position gets the same trades.
constexpr qint64 kCoachFutures = 300;
void coachOrders(const Sight &sight, Orders &out);

// The lab's ways of playing the human's seat. Hold buys in month 0 what one
// trade buys at the slider's end (as many units as the cash buys, at most
// the slider's most), and keeps them. Coach takes the coach's best
// candidate in every month's trading.
struct HumanPolicy {
    enum Kind { Yen, Hold, Coach };
    Kind kind = Yen;
    int asset = 0;

    void orders(const Sight &sight, Orders &out) const
    {
        if (kind == Coach) {
            coachOrders(sight, out);
            return;
        }
        // The trade window closes its panel on an asset priced 0.
        if (kind == Hold && sight.month() == 0 && sight.canTrade(asset))
            out.push_back({asset, true, kMostUnitsATrade});
    }
};

// The trades a player made, given again in their months: a year continued
// or replayed.
struct TradesAsMade {
    const std::vector<TradeMade> &trades;
    void orders(const Sight &sight, Orders &out) const;
};
