#include "Hindsight.h"
#include <QTest>

namespace {
using Worths = std::array<qint64, kPlayers>;

// A year worked out by hand. Start cash 100000; opening and month-12 prices:
//   $  150 ->  120: 666 units (99900), 100 left; 79920 + 100 = 80020
//   A 3000 -> 4300:  33 units (99000), 1000 left; 141900 + 1000 = 142900
//   B 2500 -> 3500:  40 units, nothing left; 140000
//   C    0 ->  900:  not bought at a price of 0
// The human's worth month by month changes by +4000, -6000, 0, +15000,
// -30000, +7000, +15000, 0, -5000, 0, +15000, -2000: the best month is 4
// (the first of three +15000), the worst 5.
GameRecord handYear()
{
    GameRecord r;
    r.startCash = 100000;
    r.monthsRecorded = 13;
    r.month[0].price = {150, 3000, 2500, 0};
    r.month[12].price = {120, 4300, 3500, 900};
    const qint64 human[kMonths] = {100000, 104000, 98000, 98000, 113000, 83000, 90000,
                                   105000, 105000, 100000, 100000, 115000, 113000};
    for (int k = 0; k < kMonths; ++k)
        r.month[k].atPrices.worth = {human[k], 100000, 100000, 100000};
    r.month[12].atPrices.worth = {113000, 150000, 149000, 90000};
    return r;
}
} // namespace

class TestHindsight : public QObject {
    Q_OBJECT
private slots:
    void holdingOneAssetFromTheOpening_data()
    {
        QTest::addColumn<int>("asset");
        QTest::addColumn<int>("bought");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<qint64>("rest");
        QTest::addColumn<qint64>("worth");
        QTest::newRow("dollar, 100 left") << 0 << 0 << qint64(666) << qint64(100) << qint64(80020);
        QTest::newRow("stock A, 1000 left") << 1 << 1 << qint64(33) << qint64(1000) << qint64(142900);
        QTest::newRow("stock B, all spent") << 2 << 2 << qint64(40) << qint64(0) << qint64(140000);
        QTest::newRow("stock C at 0, never bought") << 3 << -1 << qint64(0) << qint64(0) << qint64(0);
    }
    void holdingOneAssetFromTheOpening()
    {
        QFETCH(int, asset);
        QFETCH(int, bought);
        QFETCH(qint64, units);
        QFETCH(qint64, rest);
        QFETCH(qint64, worth);
        const HeldAsset h = heldFromOpening(handYear(), asset);
        QCOMPARE(h.asset, bought);
        QCOMPARE(h.units, units);
        QCOMPARE(h.rest, rest);
        QCOMPARE(h.worth, worth);
    }

    void theBestAssetToHoldIsTheRichestThatCouldBeBought()
    {
        GameRecord r = handYear();
        QCOMPARE(bestHeldFromOpening(r).asset, 1);
        QCOMPARE(bestHeldFromOpening(r).worth, 142900);
        // C priced -1 (a table's "-1" in event 0) is no bargain either.
        r.month[0].price[3] = -1;
        QCOMPARE(bestHeldFromOpening(r).asset, 1);
        // Nothing to buy: no best asset.
        r.month[0].price = {0, -1, 0, 0};
        QCOMPARE(bestHeldFromOpening(r).asset, -1);
        // Of equals, the first.
        r.month[0].price = {100, 100, 0, 0};
        r.month[12].price = {200, 200, 0, 0};
        QCOMPARE(bestHeldFromOpening(r).asset, 0);
        QCOMPARE(bestHeldFromOpening(r).worth, 200000);
    }

    void bestAndWorstMonthsByChangeOfWorth()
    {
        GameRecord r = handYear();
        BestAndWorst bw = bestAndWorstMonth(r, 0);
        QCOMPARE(bw.best.month, 4);
        QCOMPARE(bw.best.change, 15000);
        QCOMPARE(bw.worst.month, 5);
        QCOMPARE(bw.worst.change, -30000);
        // A computer player's worth stood still until month 12.
        bw = bestAndWorstMonth(r, 3);
        QCOMPARE(bw.best.month, 1);
        QCOMPARE(bw.best.change, 0);
        QCOMPARE(bw.worst.month, 12);
        QCOMPARE(bw.worst.change, -10000);
        // Only the opening recorded: no month to name.
        r.monthsRecorded = 1;
        bw = bestAndWorstMonth(r, 0);
        QCOMPARE(bw.best.month, 0);
        QCOMPARE(bw.worst.month, 0);
    }

    void theWinnersMarginOverTheBestOfTheOthers_data()
    {
        QTest::addColumn<Worths>("worth");
        QTest::addColumn<int>("winner");
        QTest::addColumn<int>("runnerUp");
        QTest::addColumn<qint64>("margin");
        QTest::newRow("a computer player by 1000") << Worths{113000, 150000, 149000, 90000} << 1 << 2 << qint64(1000);
        QTest::newRow("a tie stays with the first") << Worths{150000, 150000, 10, 0} << 0 << 1 << qint64(0);
        QTest::newRow("the human by a lot") << Worths{500000, 1, 2, 3} << 0 << 3 << qint64(499997);
        QTest::newRow("nobody above 0: the human, behind") << Worths{-5, -1, -3, -9} << 0 << 1 << qint64(-4);
    }
    void theWinnersMarginOverTheBestOfTheOthers()
    {
        QFETCH(Worths, worth);
        QFETCH(int, winner);
        QFETCH(int, runnerUp);
        QFETCH(qint64, margin);
        GameRecord r = handYear();
        r.month[12].atPrices.worth = worth;
        const Margin m = winningMargin(r);
        QCOMPARE(m.winner, winner);
        QCOMPARE(m.runnerUp, runnerUp);
        QCOMPARE(m.margin, margin);
    }

    // Only the months played count; a month's trades are in its own totals.
    void tradeTotalsAddUpTheMonthsPlayed()
    {
        GameRecord r = handYear();
        r.month[0].bought[2] = {0, 3, 0, 7};
        r.month[4].bought[2][1] = 2;
        r.month[7].sold[2][1] = 4;
        r.month[12].sold[2][3] = 7;
        r.month[4].bought[1][1] = 50; // someone else's
        TradeTotals t = tradeTotals(r, 2);
        QCOMPARE(t.bought, (std::array<qint64, kAssets>{0, 5, 0, 7}));
        QCOMPARE(t.sold, (std::array<qint64, kAssets>{0, 4, 0, 7}));
        r.monthsRecorded = 5;
        t = tradeTotals(r, 2);
        QCOMPARE(t.bought, (std::array<qint64, kAssets>{0, 5, 0, 7}));
        QCOMPARE(t.sold, (std::array<qint64, kAssets>{0, 0, 0, 0}));
    }
};

QTEST_APPLESS_MAIN(TestHindsight)
#include "test_hindsight.moc"
