/*
 * Builds the translated wording for trades and candidates from a position's asset names, and plain
 * ASCII keys for the kinds. candidateLabel works out units from the position before it words a
 * trade, while tradesLabel prints the quantities as the orders carry them. A PlayOn candidate is
 * worded by handing its whole trade list to tradesLabel.
 */
#include "AdviceWords.h"
#include "SimulationStatistics.h"
#include "Text.h"
#include <QCoreApplication>
#include <QStringList>

// The contexts stay "Futures" and "Review", where the translations were made.
QString tradesLabel(const Orders &made, const Position &p)
{
    if (made.empty())
        return QCoreApplication::translate("Futures", "何もしない");
    QStringList parts;
    for (const Order &o : made) {
        const QString asset = shownAssetName(p.assetName[o.asset]);
        parts << (o.buy ? QCoreApplication::translate("Review", "%1を%2買う") : QCoreApplication::translate("Review", "%1を%2売る"))
                     .arg(asset, groupedDecimal(o.quantity));
    }
    return parts.join(QCoreApplication::translate("Review", "、"));
}

const char *candidateKindName(Candidate::Kind k)
{
    switch (k) {
    case Candidate::Nothing: return "nothing";
    case Candidate::BuyAll: return "buy-all";
    case Candidate::BuyHalf: return "buy-half";
    case Candidate::SellHalf: return "sell-half";
    case Candidate::SellAll: return "sell-all";
    case Candidate::Switch: return "switch";
    case Candidate::PlayOn: return "play-on";
    }
    // A kind not listed above gives an empty string, not a null pointer, so a caller can wrap the
    // result without a check.
    return "";
}

namespace {
// The units, and the presses where a trade takes more than one: "2,466、実行3回".
QString unitsAndPresses(qint64 units)
{
    const qint64 presses = pressesFor(units);
    return presses > 1 ? QCoreApplication::translate("Futures", "%1、実行%2回").arg(groupedDecimal(units), groupedDecimal(presses))
                       : groupedDecimal(units);
}
} // namespace

QString candidateLabel(const Candidate &c, const Position &p)
{
    // Leaving here without trades, whatever the kind, keeps front() and back() below from being
    // asked of units worked out for no trade.
    if (c.kind == Candidate::Nothing || c.trades.empty())
        return QCoreApplication::translate("Futures", "何もしない");
    const QString asset = shownAssetName(p.assetName[c.asset]);
    // A Switch relies on the order of its trades: the front units are the sale of c.from, the back
    // units the purchase of c.asset.
    const std::vector<qint64> units = unitsOfEach(p, c.trades);
    const QString first = unitsAndPresses(units.front());
    switch (c.kind) {
    case Candidate::BuyAll: return QCoreApplication::translate("Futures", "%1を買えるだけ買う（%2）").arg(asset, first);
    case Candidate::BuyHalf: return QCoreApplication::translate("Futures", "%1をその半分買う（%2）").arg(asset, first);
    case Candidate::SellHalf: return QCoreApplication::translate("Futures", "%1を半分売る（%2）").arg(asset, first);
    case Candidate::SellAll: return QCoreApplication::translate("Futures", "%1を全部売る（%2）").arg(asset, first);
    case Candidate::Switch:
        return QCoreApplication::translate("Futures", "%1を全部売って（%2）%3を買えるだけ買う（%4）")
            .arg(shownAssetName(p.assetName[c.from]), first, asset, unitsAndPresses(units.back()));
    case Candidate::PlayOn: return QCoreApplication::translate("Futures", "取引を続ける人の手：%1").arg(tradesLabel(c.trades, p));
    case Candidate::Nothing: break;
    }
    return QString();
}
