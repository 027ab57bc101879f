#include "EventFile.h"
#include "Hindsight.h"
#include "Simulation.h"
#include "TableCheck.h"
#include "Tables.h"
#include "Text.h"
#include <QDir>
#include <QTest>
#include <limits>
#include <random>

namespace {
using Worths = std::array<qint64, kPlayers>;
using Prices = std::array<std::array<int, kMonths>, kAssets>;

// Each asset's prices from month 0; the last one given holds to month 12.
Prices pricesOf(const QList<QList<int>> &byAsset)
{
    Prices p{};
    for (int j = 0; j < kAssets; ++j)
        for (int m = 0; m < kMonths; ++m)
            p[j][m] = byAsset[j].value(m, byAsset[j].last());
    return p;
}

// A test's own big number, for a reckoning of the foresight apart from the
// program's: digits of base 2^32, the lowest first.
using Big = std::vector<quint64>;
Big bigOf(unsigned __int128 v)
{
    Big b;
    for (; v != 0; v >>= 32)
        b.push_back(quint64(v & 0xFFFFFFFFu));
    return b;
}
Big product(const Big &a, const Big &b)
{
    Big c(a.size() + b.size() + 1, 0);
    for (size_t i = 0; i < a.size(); ++i) {
        quint64 carry = 0;
        for (size_t k = 0; k < b.size() || carry; ++k) {
            const quint64 v = c[i + k] + (k < b.size() ? a[i] * b[k] : 0) + carry;
            c[i + k] = v & 0xFFFFFFFFu;
            carry = v >> 32;
        }
    }
    while (!c.empty() && c.back() == 0)
        c.pop_back();
    return c;
}
bool atMost(const Big &a, const Big &b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    for (size_t k = a.size(); k-- > 0;)
        if (a[k] != b[k])
            return a[k] < b[k];
    return true;
}
constexpr unsigned __int128 k2To127 = (unsigned __int128)1 << 127;
// The cash times each month's best rise (both prices above 0), as a big
// fraction, and its floor found by halving, 2^127 standing for that or more.
unsigned __int128 reckonedForesight(qint64 cash, const Prices &price)
{
    Big worth = bigOf((unsigned __int128)cash), divisor = bigOf(1);
    for (int m = 0; m + 1 < kMonths; ++m) {
        qint64 up = 1, down = 1;
        for (int j = 0; j < kAssets; ++j)
            if (price[j][m] > 0 && price[j][m + 1] > 0 && qint64(price[j][m + 1]) * down > up * qint64(price[j][m])) {
                up = price[j][m + 1];
                down = price[j][m];
            }
        worth = product(worth, bigOf((unsigned __int128)up));
        divisor = product(divisor, bigOf((unsigned __int128)down));
    }
    if (atMost(product(divisor, bigOf(k2To127)), worth))
        return k2To127;
    unsigned __int128 low = 0, high = k2To127; // low * divisor <= worth < high * divisor
    while (high - low > 1) {
        const unsigned __int128 middle = low + (high - low) / 2;
        (atMost(product(divisor, bigOf(middle)), worth) ? low : high) = middle;
    }
    return low;
}
QString digitsOf(unsigned __int128 v)
{
    QString d;
    do {
        d.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    } while (v != 0);
    return d;
}

// Every table the tests play that the game select would start a game on.
QList<QPair<QString, EventTable>> playableTables()
{
    QStringList files{QStringLiteral(FIXTURES "/../../data/sample.txt")};
    for (const QString &folder : {QStringLiteral(FIXTURES), QStringLiteral(FIXTURES "/lab")})
        for (const QString &name : QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
            files << folder + u'/' + name;
    QList<QPair<QString, EventTable>> tables;
    for (const QString &file : files) {
        EventTable t;
        if (readEventFile(file, t).ok() && !firstRefusal(checkTable(t, assetNames())))
            tables.append({QFileInfo(file).fileName(), t});
    }
    return tables;
}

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

    // The month's best ratio is a fraction of two prices; a month where
    // nothing rises keeps the yen (ratio 1); an asset priced 0 or below in
    // month m is no buy then, whatever it does after.
    void theForesightOfAYear_data()
    {
        QTest::addColumn<Prices>("price");
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<QString>("total"); // its digits
        QTest::addColumn<QList<int>>("best"); // months 0 to 11; months not given keep the yen
        QTest::addColumn<QList<double>>("ratio"); // months not given: 1
        // $ doubles, A rises 1.3, nothing rises (B falls to -5, C to 0),
        // $ and A rise 1.1 (the first of equals), B and C jump from -5 and
        // 0, which is no buy. 100000 x 2 x 1.3 x 1.1, whole, though 1.3
        // and 1.1 are not in binary.
        const QList<QList<int>> hand{{100, 200, 200, 150, 165},
                                     {1000, 1000, 1300, 1200, 1320},
                                     {2000, 2000, 2000, -5, 5000, 4000},
                                     {500, 500, 500, 0, 9000}};
        QTest::newRow("a hand year") << pricesOf(hand) << qint64(100000) << QStringLiteral("286000") << QList<int>{0, 1, -1, 0}
                                     << QList<double>{2.0, 1.3, 1.0, 1.1};
        QList<QList<int>> later = hand;
        later[1] = {1000, 1000, 1300, 1200, 1320, 1320, 1321};
        QTest::newRow("rounded down at the end") << pricesOf(later) << qint64(100000) << QStringLiteral("286216") << QList<int>{0, 1, -1, 0, -1, 1}
                                                 << QList<double>{2.0, 1.3, 1.0, 1.1, 1.0, 1321.0 / 1320};
        // 1000 $ at 100, sold at 200 for 200 A at 1000, sold at 1300: the
        // ceiling is reached, and must not be a yen short of that play.
        QTest::newRow("reached by whole units") << pricesOf({{100, 200}, {1000, 1000, 1300}, {50}, {70}}) << qint64(100000)
                                                << QStringLiteral("260000") << QList<int>{0, 1} << QList<double>{2.0, 1.3};
        QTest::newRow("nothing rises") << pricesOf({{150, 140, 130}, {5000}, {2500, 2400}, {500, 0, -1}}) << qint64(370000)
                                       << QStringLiteral("370000") << QList<int>{} << QList<double>{};
        // 153092023 x 92737 x 649657 and 6 x 715827883 x 2147483647 are 2^63 - 1 and 2^63 - 2.
        QTest::newRow("2^63 - 1") << pricesOf({{1, 92737}, {1, 1, 649657}, {1}, {1}}) << qint64(153092023)
                                  << QStringLiteral("9223372036854775807") << QList<int>{0, 1} << QList<double>{92737.0, 649657.0};
        QTest::newRow("2^63 - 2") << pricesOf({{1, 715827883}, {1, 1, 2147483647}, {1}, {1}}) << qint64(6)
                                  << QStringLiteral("9223372036854775806") << QList<int>{0, 1}
                                  << QList<double>{715827883.0, 2147483647.0};
        QTest::newRow("2^63") << pricesOf({{1, 65536}, {1, 1, 32768}, {1}, {1}}) << qint64(4294967296)
                              << QStringLiteral("9223372036854775808") << QList<int>{0, 1} << QList<double>{65536.0, 32768.0};
        // 127 x (2^30)^4 and 128 x (2^30)^4: the last exact total is below
        // 2^127, which stands for that or more; 3 x 2^125 is beyond too.
        const QList<QList<int>> fourJumps{{1, 1 << 30}, {1, 1, 1 << 30}, {1, 1, 1, 1 << 30}, {1, 1, 1, 1, 1 << 30}};
        QTest::newRow("2^127 - 2^120") << pricesOf(fourJumps) << qint64(127) << QStringLiteral("168811955464684315858783496655603761152")
                                       << QList<int>{0, 1, 2, 3} << QList<double>{0x1p30, 0x1p30, 0x1p30, 0x1p30};
        QTest::newRow("2^127: beyond") << pricesOf(fourJumps) << qint64(128) << QStringLiteral("170141183460469231731687303715884105728")
                                       << QList<int>{0, 1, 2, 3} << QList<double>{0x1p30, 0x1p30, 0x1p30, 0x1p30};
        QTest::newRow("3 x 2^125: beyond") << pricesOf(fourJumps) << qint64(384) << QStringLiteral("170141183460469231731687303715884105728")
                                           << QList<int>{0, 1, 2, 3} << QList<double>{0x1p30, 0x1p30, 0x1p30, 0x1p30};
        QList<int> jumps, jumpBest;
        QList<double> jumpRatio;
        for (int m = 0; m < kMonths; ++m) {
            jumps << (m % 2 == 0 ? 1 : 2147483647);
            jumpBest << (m % 2 == 0 ? 0 : -1);
            jumpRatio << (m % 2 == 0 ? 2147483647.0 : 1.0);
        }
        QTest::newRow("huge jumps: beyond") << pricesOf({jumps, {1}, {1}, {1}}) << qint64(100000)
                                            << QStringLiteral("170141183460469231731687303715884105728") << jumpBest << jumpRatio;
    }
    void theForesightOfAYear()
    {
        QFETCH(Prices, price);
        QFETCH(qint64, cash);
        QFETCH(QString, total);
        QFETCH(QList<int>, best);
        QFETCH(QList<double>, ratio);
        const Foresight f = foresightOf(cash, price);
        QCOMPARE(digitsOf(f.total), total);
        bool ceiling = false;
        QCOMPARE(digitsOf(foresightTotal(cash, price, &ceiling)), total);
        // Only the hand year has prices at 0 and below.
        const bool above0 = std::all_of(price.begin(), price.end(), [](const auto &months) {
            return std::all_of(months.begin(), months.end(), [](int p) { return p > 0; });
        });
        QCOMPARE(f.ceiling, above0);
        QCOMPARE(ceiling, above0);
        double line = double(cash);
        QCOMPARE(f.line[0], line);
        for (int m = 0; m + 1 < kMonths; ++m) {
            QCOMPARE(f.bestAsset[m], best.value(m, -1));
            QCOMPARE(f.ratio[m], ratio.value(m, 1.0));
            line *= f.ratio[m];
            QVERIFY(qAbs(f.line[m + 1] - line) <= line * 1e-12);
        }
        // The record's prices give the same.
        GameRecord r;
        r.startCash = cash;
        for (int m = 0; m < kMonths; ++m)
            for (int j = 0; j < kAssets; ++j)
                r.month[m].price[j] = price[j][m];
        QCOMPARE(digitsOf(foresightOf(r).total), total);
    }

    // Against the product worked out in whole numbers: years of up to four
    // rising months of small prices, many of them whole.
    void theForesightIsTheExactFloor()
    {
        std::mt19937_64 pick(7);
        int whole = 0;
        for (int k = 0; k < 20000; ++k) {
            const qint64 cash = startCashOf(kFewestUnits + int(pick() % 91));
            Prices price{};
            unsigned __int128 worth = quint64(cash), divisor = 1;
            const int rising = 1 + int(pick() % 4);
            // Asset m rises in month m, from 1000 falling to its base the
            // month before; the others are flat or fall then.
            for (int j = 0; j < kAssets; ++j) {
                const int base = 1 + int(pick() % 60), rise = base + 1 + int(pick() % 60);
                for (int m = 0; m < kMonths; ++m)
                    price[j][m] = j >= rising ? 1000 : m < j ? 1000 : m == j ? base : rise;
                if (j < rising) {
                    worth *= quint64(rise);
                    divisor *= quint64(base);
                }
            }
            whole += worth % divisor == 0;
            QVERIFY(foresightOf(cash, price).total == worth / divisor);
        }
        QVERIFY(whole > 1000);
    }

    // On steep tables, against the test's own reckoning in big whole
    // numbers: the years that once stopped at 2^63 - 1 (57 of the rough
    // table's first 300, seed 4 about 2.5e24), the year just below 2^127 and
    // one beyond it.
    void theForesightOfSteepYearsIsTheReckonedOne_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<quint64>>("seeds");
        QTest::addColumn<int>("above63");  // of those, at 2^63 or more
        QTest::addColumn<int>("beyond"); // at 2^127 or more
        QList<quint64> first300;
        for (quint64 seed = 1; seed <= 300; ++seed)
            first300 << seed;
        QTest::newRow("rough, seeds 1 to 300") << QStringLiteral(FIXTURES "/lab/events_rough.txt") << first300 << 57 << 0;
        QTest::newRow("steep, seeds 1 to 300") << QStringLiteral(FIXTURES "/lab/events_steep.txt") << first300 << 43 << 0;
        QTest::newRow("rough, near and beyond 2^127") << QStringLiteral(FIXTURES "/lab/events_rough.txt") << QList<quint64>{4, 491, 14928} << 3 << 1;
    }
    void theForesightOfSteepYearsIsTheReckonedOne()
    {
        QFETCH(QString, file);
        QFETCH(QList<quint64>, seeds);
        QFETCH(int, above63);
        QFETCH(int, beyond);
        GameSimulator lab(readTable(file), 37, HumanPolicy{});
        int high = 0, over = 0;
        for (quint64 seed : seeds) {
            const GameOutcome g = lab.play(seed);
            const unsigned __int128 reckoned = reckonedForesight(startCashOf(37), g.price);
            QVERIFY2(g.foresight == reckoned, qPrintable(QStringLiteral("seed %1: %2, reckoned %3").arg(seed).arg(digitsOf(g.foresight), digitsOf(reckoned))));
            QVERIFY(foresightOf(startCashOf(37), g.price).total == reckoned);
            QCOMPARE(isBeyond(g.foresight), reckoned == k2To127);
            high += reckoned >= (unsigned __int128)1 << 63;
            over += isBeyond(g.foresight);
            if (seed == 4 && file.endsWith(QStringLiteral("rough.txt")))
                QCOMPARE(digitsOf(g.foresight).size(), 25); // about 2.5e24
        }
        QCOMPARE(high, above63);
        QCOMPARE(over, beyond);
    }

    // Years made up of prices anywhere from 1 to 2^31 - 1, and some a step
    // from whole: against the same reckoning, from the cash up to far beyond.
    void theForesightOfMadeUpSteepYearsIsTheReckonedOne()
    {
        std::mt19937_64 pick(29);
        int exact = 0, beyond = 0;
        for (int k = 0; k < 3000; ++k) {
            Prices price{};
            // Log-uniform prices of up to steep bits: the steeper, the larger the rises.
            const int steep = 1 + int(pick() % 31);
            for (auto &months : price)
                for (int &p : months)
                    p = int(std::min<quint64>(0x7FFFFFFF, (quint64(1) << (pick() % steep)) + pick() % 3));
            const qint64 cash = startCashOf(kFewestUnits + int(pick() % 91));
            const unsigned __int128 reckoned = reckonedForesight(cash, price);
            QVERIFY2(foresightTotal(cash, price) == reckoned,
                     qPrintable(QStringLiteral("case %1: %2, reckoned %3").arg(k).arg(digitsOf(foresightTotal(cash, price)), digitsOf(reckoned))));
            exact += reckoned >= (unsigned __int128)1 << 63 && reckoned < k2To127;
            beyond += reckoned == k2To127;
        }
        QVERIFY2(exact > 300 && beyond > 300, qPrintable(QStringLiteral("%1 exact above 2^63, %2 beyond").arg(exact).arg(beyond)));
    }

    // No play ends above the foresight when every price is above 0: the
    // human's policies and the computer players, on every table the tests
    // play.
    void theForesightIsTheCeilingOfEveryPlay()
    {
        const QList<HumanPolicy> policies{{HumanPolicy::Yen, 0}, {HumanPolicy::Hold, 0}, {HumanPolicy::Hold, 1}, {HumanPolicy::Hold, 2},
                                          {HumanPolicy::Hold, 3}};
        const QList<QPair<QString, EventTable>> tables = playableTables();
        QVERIFY(tables.size() >= 5);
        int checked = 0;
        for (const auto &[name, table] : tables)
            for (const HumanPolicy &policy : policies) {
                GameSimulator lab(table, 37, policy);
                for (quint64 seed = 1; seed <= 300; ++seed) {
                    const GameOutcome g = lab.play(seed);
                    const bool allAbove0 = std::all_of(g.price.begin(), g.price.end(), [](const auto &months) {
                        return std::all_of(months.begin(), months.end(), [](int p) { return p > 0; });
                    });
                    if (!allAbove0)
                        continue;
                    QVERIFY(g.foresight == foresightOf(startCashOf(37), g.price).total);
                    QVERIFY(g.foresightIsCeiling && foresightOf(startCashOf(37), g.price).ceiling);
                    for (int i = 0; i < kPlayers; ++i)
                        QVERIFY2(g.total[i] >= 0 && (unsigned __int128)g.total[i] <= g.foresight,
                                 qPrintable(QStringLiteral("%1, policy %2:%3, seed %4, seat %5: %6 above %7")
                                                .arg(name).arg(policy.kind).arg(policy.asset).arg(seed).arg(i)
                                                .arg(g.total[i]).arg(digitsOf(g.foresight))));
                    checked += 1;
                }
            }
        QVERIFY2(checked >= 5 * 300 * 3, qPrintable(QString::number(checked)));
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
