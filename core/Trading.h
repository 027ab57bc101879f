#pragma once
#include "GameState.h"
#include "Random.h"

// Where the computer players stand in their trading: the player now trading
// (1 to 3, 4 once all are through) and the asset it is on (3 down to 0).
struct TradeCursor {
    int player = 1;
    int asset = 3;
};

// One step of a computer player's opening purchase (month 0). Returns true
// once the last player is through; phaseDone[1] is then 1.
bool openingPurchaseStep(GameState &m, TradeCursor &c, Random &rnd);

// One step of a computer player's trading against the trend (months 1 to 11).
bool contrarianStep(GameState &m, TradeCursor &c, Random &rnd);

// The human's quantity clamped to what the cash allows when buying and to the
// holding when selling, at this month's price.
qint64 clampQuantity(const GameState &m, int asset, bool buy, qint64 quantity);

// The human's trade of quantity units at this month's price, unchecked.
void executeTrade(GameState &m, int asset, bool buy, qint64 quantity);

// What the computer players window calls a temperament.
QString temperamentLabel(int temperament);
