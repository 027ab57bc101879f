#include "Market.h"
#include "Text.h"

QString priceList(const GameState &m)
{
    QString s;
    for (int j = 0; j < kAssets; ++j)
        s += m.assetName[j] + QStringLiteral("：") + decimal(m.price[j][m.month]) + QStringLiteral("\\ ");
    s += u'\n';
    if (m.month > 0) {
        s += QStringLiteral("先月の株価＆為替↓") + u'\n';
        for (int j = 0; j < kAssets; ++j)
            s += m.assetName[j] + QStringLiteral("：") + decimal(m.price[j][m.month - 1]) + QStringLiteral("\\ ");
    }
    return s;
}
