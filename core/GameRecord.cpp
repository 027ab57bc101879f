#include "GameRecord.h"
#include "GameState.h"

Standing standingOf(const GameState &m)
{
    Standing s;
    for (int i = 0; i < kPlayers; ++i) {
        qint64 worth = m.playerMoney[i];
        for (int j = 0; j < kAssets; ++j) {
            s.holding[i][j] = m.holding[i][j];
            worth += m.holding[i][j] * qint64(m.price[j][m.month]);
        }
        s.cash[i] = m.playerMoney[i];
        s.worth[i] = worth;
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
        mr.description = m.eventTable[m.square][4];
    mr.atPrices = standingOf(m);
    mr.afterTrading = mr.atPrices;
    m.record.monthsRecorded = m.month + 1;
}

void recordTradingEnd(GameState &m, int die)
{
    if (m.month < 0 || m.month >= kMonths)
        return;
    m.record.month[m.month].afterTrading = standingOf(m);
    if (m.month + 1 < kMonths)
        m.record.month[m.month + 1].die = die;
}
