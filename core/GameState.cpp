/*
 * Supplies asset and computer player names in the current language and adds up a player's worth.
 */
#include "GameState.h"
#include <QCoreApplication>

std::array<QString, kAssets> assetNames()
{
    return {QCoreApplication::translate("GameState", "\\$為替"), QCoreApplication::translate("GameState", "Ａ株"),
        QCoreApplication::translate("GameState", "Ｂ株"), QCoreApplication::translate("GameState", "Ｃ株")};
}

const char *const kComputerNameSource = QT_TRANSLATE_NOOP("GameState", "ＣＯＰ－%1");

QString computerName(int seat) { return QCoreApplication::translate("GameState", kComputerNameSource).arg(seat); }

qint64 worthOf(const GameState &m, int player, int month)
{
    qint64 worth = m.playerMoney[player];
    // With 1000 in cash and 2 units at 150, the worth is 1300; a negative price lowers it.
    for (int j = 0; j < kAssets; ++j)
        worth += m.holding[player][j] * qint64(m.price[j][month]);
    return worth;
}
