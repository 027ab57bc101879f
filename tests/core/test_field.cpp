/*
 * Plays a field of automatic players through one year and checks it against the simulation, then
 * checks how a total is scored against such a field. The first test plays the year with several
 * thread counts and replays each policy alone through labTotal, so two separate paths must reach
 * the same totals. The second feeds plain numbers to the scoring, with no year behind them.
 */
#include "Field.h"
#include "SimulationStatistics.h"
#include "Tables.h"
#include <QTest>

namespace {

const QString kSample = QStringLiteral(FIXTURES "/../../data/sample.txt");

// The human's total of one year as the lab's per-game lines give it.
qint64 labTotal(const EventTable &table, std::uint64_t seed, int units, const HumanPolicy &policy)
{
    // One game on one thread: the run has a single per-game line, and the lowest total is that
    // game's total.
    SimulationOptions o;
    o.games = 1;
    o.seed = seed;
    o.startUnits = units;
    o.policy = policy;
    o.threads = 1;
    // If the callback never ran, this lowest value would not match the statistics. The mismatch is
    // told by returning the highest value, which the caller's QCOMPARE then reports; QVERIFY
    // returns without a value and cannot stand in a function that returns qint64.
    qint64 total = std::numeric_limits<qint64>::min();
    SimulationWatch watch;
    watch.perGame = [&](qint64, const std::vector<SimulationWatch::GameTotals> &games) { total = games.at(0).total[0]; };
    const RunStatistics s = runSimulation(table, o, watch);
    // The per-game line and the statistics tell the same total.
    if (s.totals[0].lowest() != total)
        return std::numeric_limits<qint64>::max();
    return total;
}

} // namespace

class TestField : public QObject {
    Q_OBJECT
private slots:
    // Every player of the field plays the lab's year of that seed, on one
    // thread as on many, whichever of them finishes first.
    void theFieldIsTheLabsYearOnAnyThreads_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("units");
        QTest::newRow("seed 1, 37") << quint64(1) << 37;
        QTest::newRow("seed 424242, 10") << quint64(424242) << 10;
        QTest::newRow("a code's largest seed, 100") << quint64(kCodeSeeds - 1) << 100;
    }
    void theFieldIsTheLabsYearOnAnyThreads()
    {
        QFETCH(quint64, seed);
        QFETCH(int, units);
        const EventTable table = readTable(kSample);
        // The thread count is the one argument that differs between the three calls.
        const YearField one = playField(table, seed, units, 1);
        const YearField all = playField(table, seed, units, 0);
        const YearField three = playField(table, seed, units, 3);
        QVERIFY(one == all);
        QVERIFY(one == three);
        const std::vector<HumanPolicy> policies = fieldPolicies();
        QCOMPARE(one.players.size(), std::size_t(11));
        // Players are expected in the order of fieldPolicies(), so k means the same player on both
        // sides.
        for (std::size_t k = 0; k < policies.size(); ++k) {
            QCOMPARE(one.players[k].policy.kind, policies[k].kind);
            QCOMPARE(one.players[k].policy.asset, policies[k].asset);
            QCOMPARE(one.players[k].total, labTotal(table, seed, units, policies[k]));
        }
        // A code stands for its seed and cash.
        YearCode code;
        code.seed = seed;
        code.startUnits = units;
        code.tableHash = tableHash(table);
        QVERIFY(playField(table, code, 2) == one);
    }

    // The players beaten, a tie half, and the median in yen and per cent.
    void aTotalIsScoredAgainstTheField_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QList<qint64>>("field");
        // Counted in halves to stay a whole number: 200 against 100, 200, 300 gets 2 for the win
        // and 1 for the tie, so 3, shown as "1.5".
        QTest::addColumn<int>("beatenTwice");
        QTest::addColumn<QString>("beaten");
        QTest::addColumn<qint64>("median");
        QTest::addColumn<qint64>("againstMedian");
        QTest::addColumn<double>("share"); // -1: none
        using L = QList<qint64>;
        QTest::newRow("above all") << qint64(500) << L{100, 200, 300} << 6 << "3" << qint64(200) << qint64(300) << 1.5;
        // The field is given unsorted: the median is still 200, and -150 / 200 is -0.75.
        QTest::newRow("below all") << qint64(50) << L{300, 100, 200} << 0 << "0" << qint64(200) << qint64(-150) << -0.75;
        QTest::newRow("a tie counts half") << qint64(200) << L{100, 200, 300} << 3 << "1.5" << qint64(200) << qint64(0) << 0.0;
        QTest::newRow("ties with all") << qint64(7) << L{7, 7, 7, 7} << 4 << "2" << qint64(7) << qint64(0) << 0.0;
        QTest::newRow("even field: middles' mean") << qint64(250) << L{400, 100, 200, 300} << 4 << "2" << qint64(250) << qint64(0) << 0.0;
        // The middles -3 and 0 have the mean -1.5, which goes down to -2; cutting off the fraction
        // would give -1.
        QTest::newRow("even field rounds down") << qint64(0) << L{-3, 0} << 3 << "1.5" << qint64(-2) << qint64(2) << -1.0;
        QTest::newRow("median 0: no share") << qint64(10) << L{-5, 0, 5} << 6 << "3" << qint64(0) << qint64(10) << -1.0;
        QTest::newRow("median below 0: no share") << qint64(-1) << L{-9, -5, 4} << 4 << "2" << qint64(-5) << qint64(4) << -1.0;
        const qint64 big = std::numeric_limits<qint64>::max();
        // The sum of the two middles does not fit in a qint64, yet their mean rounded down, big -
        // 1, does.
        QTest::newRow("large totals do not overflow") << big << L{big, big - 1} << 3 << "1.5" << big - 1 << qint64(1) << 1.0 / double(big - 1);
        QTest::newRow("empty field") << qint64(5) << L{} << 0 << "0" << qint64(0) << qint64(0) << -1.0;
    }
    void aTotalIsScoredAgainstTheField()
    {
        QFETCH(qint64, total);
        QFETCH(QList<qint64>, field);
        QFETCH(int, beatenTwice);
        QFETCH(QString, beaten);
        QFETCH(qint64, median);
        QFETCH(qint64, againstMedian);
        QFETCH(double, share);
        const FieldScore s = scoreOnField(total, std::vector<qint64>(field.begin(), field.end()));
        QCOMPARE(s.field, int(field.size()));
        QCOMPARE(s.beatenTwice, beatenTwice);
        QCOMPARE(beatenText(s), beaten);
        QCOMPARE(s.share(), field.isEmpty() ? 0.0 : beatenTwice / (2.0 * double(field.size())));
        QCOMPARE(s.median, median);
        QCOMPARE(s.againstMedian, againstMedian);
        // -1 marks a missing share, so no row may expect a real share of -1, such as a total of 0
        // against a median of 200.
        if (share == -1.0) {
            QVERIFY(!s.againstMedianShare);
        } else {
            // Must come before the dereference below: a failed QVERIFY leaves the test.
            QVERIFY(s.againstMedianShare);
            QCOMPARE(*s.againstMedianShare, share);
        }
    }
};

QTEST_GUILESS_MAIN(TestField)
#include "test_field.moc"
