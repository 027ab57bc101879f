/*
 * Appends the human's orders for one trading phase, judged from a Sight, either by repeating
 * trades already made or by playing on. Playing on compares each asset's mean price after the next
 * walk with its price now, sells what is not the target and buys the target with all the cash.
 */
#include "Policy.h"
#include "Year.h"
#include <algorithm>

void TradesAsMade::orders(const Sight &sight, Orders &out) const
{
    for (const TradeMade &t : trades)
        if (t.month == sight.month())
            out.push_back({t.asset, t.buy, t.units});
}

double expectedPriceAfterWalk(const Events &events, int square, int asset, int priceNow)
{
    double sum = 0;
    for (int die = 1; die <= kDieFaces; ++die) {
        // A die of d walks d + 1 squares; only the last square's event sets the price.
        int s = square;
        for (int k = 0; k <= die; ++k)
            s = nextSquare(s);
        const PriceCell &cell = events.event[s].price[asset];
        sum += cell.keep ? priceNow : cell.value;
    }
    return sum / kDieFaces;
}

void playOnOrders(const Sight &sight, Orders &out)
{
    auto worthOf = [&](int player) {
        double w = double(sight.cash(player));
        for (int j = 0; j < kAssets; ++j)
            w += double(sight.holding(player, j)) * sight.priceNow(j);
        return w;
    };
    double rival = worthOf(1);
    for (int i = 2; i < kPlayers; ++i)
        rival = std::max(rival, worthOf(i));
    int target = -1;
    // At exactly twice the best rival it still looks for a target: 200 against 100 does, 201
    // leaves -1 and only sales follow.
    if (!(worthOf(0) > kPlayOnLead * rival)) {
        double bestRise = 1 + kPlayOnLeastRise;
        for (int j = 0; j < kAssets; ++j) {
            const int now = sight.priceNow(j);
            if (now <= 0)
                continue;
            const double rise = expectedPriceAfterWalk(sight.events(), sight.square(), j, now) / now;
            // Strict, so a rise of exactly 1 buys nothing and of equal rises the lowest asset
            // number stands.
            if (rise > bestRise) {
                bestRise = rise;
                target = j;
            }
        }
    }
    // Sales are listed before the buy, whose quantity is cut to what the cash buys.
    for (int j = 0; j < kAssets; ++j)
        if (j != target && sight.holding(0, j) > 0 && sight.canTrade(j))
            out.push_back({j, false, sight.holding(0, j)});
    if (target >= 0)
        out.push_back({target, true, kAllTheCash});
}
