#include "GameState.h"

const std::array<QString, kAssets> &assetNames()
{
    static const std::array<QString, kAssets> names = {QStringLiteral("\\$為替"), QStringLiteral("Ａ株"),
                                                       QStringLiteral("Ｂ株"), QStringLiteral("Ｃ株")};
    return names;
}

const QString &computerName(int seat)
{
    static const std::array<QString, kPlayers> names = {QString(), QStringLiteral("ＣＯＰ－1"), QStringLiteral("ＣＯＰ－2"),
                                                        QStringLiteral("ＣＯＰ－3")};
    return names[size_t(seat)];
}

qint64 worthOf(const GameState &m, int player, int month)
{
    qint64 worth = m.playerMoney[player];
    for (int j = 0; j < kAssets; ++j)
        worth += m.holding[player][j] * qint64(m.price[j][month]);
    return worth;
}
