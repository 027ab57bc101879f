#include "Market.h"
#include "Text.h"

QString priceList(const Module1 &m)
{
    QString s;
    for (int j = 0; j < kAssets; ++j)
        s += m.assetName[j] + QStringLiteral("：") + str(m.price[j][m.month]) + QStringLiteral("\\ ");
    s += m.crlf;
    if (m.month > 0) {
        s += QStringLiteral("先月の株価＆為替↓") + m.crlf;
        for (int j = 0; j < kAssets; ++j)
            s += m.assetName[j] + QStringLiteral("：") + str(m.price[j][m.month - 1]) + QStringLiteral("\\ ");
    }
    return s;
}
