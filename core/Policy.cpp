#include "Policy.h"
#include "Year.h"

void TradesAsMade::orders(const Sight &sight, Orders &out) const
{
    for (const TradeMade &t : trades)
        if (t.month == sight.month())
            out.push_back({t.asset, t.buy, t.units});
}
