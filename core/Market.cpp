/*
 * Builds the price list as text: this month's prices on one line, then a caption and last month's
 * prices.
 */
#include "Market.h"
#include "Text.h"
#include <QCoreApplication>

namespace {
QString price(const QString &asset, qint64 yen)
{
    return QCoreApplication::translate("Market", "%1：%2\\ ").arg(asset, decimal(yen));
}
} // namespace

QString priceList(const GameState &m)
{
    QString s;
    for (int j = 0; j < kAssets; ++j)
        s += price(m.assetName[j], m.price[j][m.month]);
    s += u'\n';
    // Month 0 has no month before it to read.
    if (m.month > 0) {
        s += QCoreApplication::translate("Market", "先月の株価＆為替↓") + u'\n';
        for (int j = 0; j < kAssets; ++j)
            s += price(m.assetName[j], m.price[j][m.month - 1]);
    }
    return s;
}
