#include "GameState.h"
#include "Text.h"

const std::array<QString, kAssets> &assetNames()
{
    static const std::array<QString, kAssets> names = {QStringLiteral("\\$為替"), QStringLiteral("Ａ株"),
                                                       QStringLiteral("Ｂ株"), QStringLiteral("Ｃ株")};
    return names;
}

void GameState::startUp(Random &rnd)
{
    rnd.reseedFromClock();
    static const int opening[kAssets] = {150, 5000, 2500, 500};
    for (int j = 0; j < kAssets; ++j) {
        assetName[j] = assetNames()[j];
        price[j][0] = opening[j];
    }
    // The descriptions stay: the editor shows those of the last table read.
    for (auto &event : eventTable)
        for (int j = 0; j < kAssets; ++j)
            event[j] = QStringLiteral("-1");
}

void GameState::newGame(const QString &name, Random &rnd)
{
    playerName[0] = name;
    for (int k = 1; k < kPlayers; ++k)
        playerName[k] = QStringLiteral("ＣＯＰ－") + QString::number(k);
    startCash = qint64(startUnits) * 10000;
    moveTick = 0;
    month = 0;
    square = 0;
    // Each game's time is its own.
    playSeconds = 0;
    for (int i = 0; i < kPlayers; ++i) {
        playerMoney[i] = startCash;
        // Rounded, so 10 and 35 are half as likely as the values between.
        temperament[i] = roundToInt(rnd() * 25 + 10).value_or(10);
        for (int j = 0; j < kAssets; ++j) {
            holding[i][j] = 0;
            // Entry 0's "-1" is a price of -1, not "no change".
            price[j][0] = roundToInt(numericValue(eventTable[0][j])).value_or(0);
        }
    }
    startRecord(*this);
}
