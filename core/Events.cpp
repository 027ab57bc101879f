/*
 * Turns the typed table into numbers, reading row 0 twice: as an event, where -1 keeps the old
 * price, and as the opening prices, where -1 is a price.
 */
#include "Events.h"
#include "Text.h"

PriceCell readPriceCell(const QString &text)
{
    const double v = numericValue(text);
    const std::optional<int> rounded = roundToInt(v);
    // A reading that does not round gives value 0 with keep set.
    return PriceCell{rounded.value_or(0), v == -1 || !rounded};
}

Events readEvents(const EventTable &table)
{
    Events e;
    for (int i = 0; i < kEvents; ++i) {
        for (int j = 0; j < kAssets; ++j)
            e.event[i].price[j] = readPriceCell(table[i][j]);
        e.event[i].description = table[i][kDescriptionColumn];
    }
    for (int j = 0; j < kAssets; ++j)
        e.opening[j] = roundToInt(numericValue(table[0][j])).value_or(0);
    return e;
}
