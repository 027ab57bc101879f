/*
 * Writes snapshots of a running game into the record inside its GameState. startRecord clears the
 * record and takes month 0; after that recordTradingEnd must run before m.month is raised, and
 * recordMonthEnd once the new month's prices are set.
 */
#include "GameRecord.h"
#include "GameState.h"

Standing standingOf(const GameState &m)
{
    Standing s;
    for (int i = 0; i < kPlayers; ++i) {
        s.holding[i] = m.holding[i];
        s.cash[i] = m.playerMoney[i];
        s.worth[i] = worthOf(m, i, m.month);
    }
    return s;
}

void startRecord(GameState &m)
{
    GameRecord &r = m.record;
    r = GameRecord{};
    r.playerName = m.playerName;
    r.assetName = m.assetName;
    r.temperament = m.temperament;
    r.startCash = m.startCash;
    // Comes last, since the reset above would wipe it; month 0's prices and cash must already be
    // in m.
    recordMonthEnd(m);
}

void recordMonthEnd(GameState &m)
{
    if (m.month < 0 || m.month >= kMonths)
        return;
    MonthRecord &mr = m.record.month[m.month];
    for (int j = 0; j < kAssets; ++j)
        mr.price[j] = m.price[j][m.month];
    mr.square = m.square;
    // Shared text, no copy: the description costs a reference count.
    if (m.square >= 0 && m.square < kEvents)
        mr.description = m.events.event[m.square].description;
    mr.atPrices = standingOf(m);
    mr.afterTrading = mr.atPrices;
    // Set, not counted up, so recording a month twice does no harm.
    m.record.monthsRecorded = m.month + 1;
}

void recordTradingEnd(GameState &m, int die)
{
    if (m.month < 0 || m.month >= kMonths)
        return;
    m.record.month[m.month].afterTrading = standingOf(m);
    // The last month, 12, has no entry after it to take the die.
    if (m.month + 1 < kMonths)
        m.record.month[m.month + 1].die = die;
}
