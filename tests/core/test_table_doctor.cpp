#include "TableDoctor.h"
#include "Tables.h"
#include <QTest>
#include <cmath>

namespace {

QString sample() { return QStringLiteral(FIXTURES "/../../data/sample.txt"); }

SimulationOptions options(qint64 games, int threads = 2)
{
    SimulationOptions o;
    o.games = games;
    o.seed = 7;
    o.threads = threads;
    return o;
}

const TableWeight &weightOf(const DoctorReport &r, int square)
{
    for (const TableWeight &w : r.squares)
        if (w.index == square)
            return w;
    qFatal("no weight of square %d", square);
}

bool setsNoPrice(const EventTable &t, int square)
{
    for (int j = 0; j < kAssets; ++j)
        if (t[size_t(square)][size_t(j)] != QLatin1String("-1"))
            return false;
    return true;
}

bool within(double value, double expected, double halfWidth) { return std::abs(value - expected) <= halfWidth + 1e-12; }

} // namespace

class TestTableDoctor : public QObject {
    Q_OBJECT
private slots:
    // A square no year of the run ends on, and one that sets no price,
    // weigh 0 within their intervals; so does each asset whose price no
    // square moves.
    void aSquareThatDecidesNothingWeighsNothing()
    {
        EventTable table = readTable(sample());
        // Square 9 keeps every price, so fixing it changes nothing.
        for (int j = 0; j < kAssets; ++j)
            table[9][size_t(j)] = QStringLiteral("-1");
        // Few years leave squares no month ends on.
        const SimulationOptions o = options(2);
        const RunStatistics s = runSimulation(table, o);
        const DoctorReport r = weighTable(table, o);
        QVERIFY(r.complete);
        QCOMPARE(r.squares.size(), size_t(kSquares));
        QCOMPARE(r.assets.size(), size_t(kAssets));
        int neverEnded = 0;
        for (int square = 1; square <= kSquares; ++square) {
            const TableWeight &w = weightOf(r, square);
            if (s.monthEnds[size_t(square)] != 0 && !setsNoPrice(table, square))
                continue;
            neverEnded += s.monthEnds[size_t(square)] == 0;
            QVERIFY2(w.unchanged == setsNoPrice(table, square), qPrintable(QString::number(square)));
            for (const SeatDifference &d : w.change.seat) {
                QVERIFY(within(0, d.difference, d.halfWidth));
                QCOMPARE(d.difference, 0.0);
                QCOMPARE(d.meanWorthChange, 0.0);
            }
        }
        QVERIFY(neverEnded > 0);
        // The order: those beyond the noise first, then the rest; the largest
        // change first in each.
        for (std::size_t k = 1; k < r.squares.size(); ++k) {
            const StrongestChange &a = r.squares[k - 1].strongest;
            const StrongestChange &b = r.squares[k].strongest;
            QVERIFY(a.beyondNoise >= b.beyondNoise);
            if (a.beyondNoise == b.beyondNoise)
                QVERIFY(std::abs(a.change.difference) >= std::abs(b.change.difference));
        }
    }

    // Where one square alone sends stock C up tenfold, the human who bought
    // it at the opening wins the years that end a month there: that square
    // decides most, far beyond the others, and so does stock C of the assets.
    void theSquareThatDecidesComesFirst_data()
    {
        QTest::addColumn<int>("square");
        QTest::newRow("square 5") << 5;
        QTest::newRow("square 23") << 23;
    }
    void theSquareThatDecidesComesFirst()
    {
        QFETCH(int, square);
        SimulationOptions o = options(3000);
        o.policy = HumanPolicy{HumanPolicy::Hold, 3};
        const DoctorReport r = weighTable(oneSquareDecides(square), o);
        QVERIFY(r.complete);
        QCOMPARE(r.squares.front().index, square);
        const TableComparison &first = r.squares.front().change;
        const TableComparison &second = r.squares[1].change;
        QVERIFY2(first.largestChange() - first.widestHalfWidth() > second.largestChange() + second.widestHalfWidth(),
                 qPrintable(QStringLiteral("%1 %2").arg(first.largestChange()).arg(second.largestChange())));
        QVERIFY(first.seat[0].difference < 0);
        QCOMPARE(r.assets.front().index, 3);
    }

    // The verdict weighs every way of playing shown beside it: a human who
    // never trades hardly feels the square that sends stock C tenfold, but
    // one who holds stock C does, and the verdict names that square first
    // with that change. It names squares in the order of the list, and
    // only those beyond the noise.
    void theVerdictWeighsEveryWayOfPlaying()
    {
        const DoctorReport r = weighTable(oneSquareDecides(23), options(3000));
        QCOMPARE(r.policies.front().kind, HumanPolicy::Yen);
        QCOMPARE(r.squares.front().index, 23);
        const StrongestChange &s = r.squares.front().strongest;
        QVERIFY(s.beyondNoise);
        QCOMPARE(r.policies[size_t(s.policy)].kind, HumanPolicy::Hold);
        QCOMPARE(r.policies[size_t(s.policy)].asset, 3);
        QCOMPARE(s.seat, 0);
        QVERIFY(std::abs(s.change.difference) > 10 * std::abs(r.squares.front().change.seat[0].difference));

        const std::vector<const TableWeight *> deciding = decidingSquares(r);
        QVERIFY(!deciding.empty());
        const QString text = decidingSquaresText(r, assetNames());
        qsizetype at = 0;
        for (std::size_t k = 0; k < deciding.size(); ++k) {
            QCOMPARE(deciding[k], &r.squares[k]);
            QVERIFY(deciding[k]->strongest.beyondNoise);
            const qsizetype next = text.indexOf(QStringLiteral("%1（").arg(deciding[k]->index), at);
            QVERIFY2(next >= at, qPrintable(text));
            at = next;
        }
    }

    // With few years the doctor names no square whose change lies within
    // the noise, and says so; a change is beyond it only outside its
    // interval widened for all the changes compared at once.
    void fewYearsNameNoSquareWithinTheNoise_data()
    {
        QTest::addColumn<qint64>("years");
        QTest::newRow("2 years") << qint64(2);
        QTest::newRow("30 years") << qint64(30);
        QTest::newRow("300 years") << qint64(300);
    }
    void fewYearsNameNoSquareWithinTheNoise()
    {
        QFETCH(qint64, years);
        const DoctorReport r = weighTable(readTable(sample()), options(years));
        QVERIFY(r.noiseWidening > 1.5);
        for (const TableWeight &w : r.squares)
            for (const TableComparison &c : w.byPolicy)
                for (const SeatDifference &d : c.seat)
                    if (beyondNoise(r, d))
                        QVERIFY(std::abs(d.difference) > r.noiseWidening * d.halfWidth && std::abs(d.difference) * double(years) > 3);
        const QString text = decidingSquaresText(r, assetNames());
        if (years <= 30) {
            QVERIFY(decidingSquares(r).empty());
            QVERIFY2(text.startsWith(QStringLiteral("%1年では、ひとつだけで勝ち負けを変えるマスは見分けられません").arg(years)), qPrintable(text));
        }
        for (const TableWeight *w : decidingSquares(r))
            QVERIFY(w->strongest.beyondNoise);
    }

    // A square is shown as its author wrote it: its text's first line and
    // the prices it sets.
    void aSquareShowsItsTextAndPrices_data()
    {
        QTest::addColumn<int>("square");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one price") << 14 << QStringLiteral("Ａ社が海外企業を買収（Ａ株 8200）");
        QTest::newRow("several prices") << 11 << QStringLiteral("世界的な金融不安（¥$為替 120、Ａ株 3900、Ｂ株 2000、Ｃ株 300）");
        QTest::newRow("no price") << 4 << QStringLiteral("静かなひと月（値段なし）");
    }
    void aSquareShowsItsTextAndPrices()
    {
        QFETCH(int, square);
        QFETCH(QString, expected);
        QCOMPARE(squareSummary(readTable(sample()), square, assetNames()), expected);
        EventTable untitled = readTable(sample());
        untitled[size_t(square)][kDescriptionColumn].clear();
        QCOMPARE(squareSummary(untitled, square, assetNames()), expected.section(u'（', 1).chopped(1));
    }

    // A square's weight is what the lab measures on a copy of the table with
    // that square's prices set to -1 by hand, on the same seeds; an edit
    // measured against the table as it was says the same; and the figures
    // do not depend on the number of threads.
    void aWeightIsTheLabOnTheChangedTable()
    {
        const EventTable table = readTable(sample());
        const qint64 years = 4000;
        const DoctorReport r = weighTable(table, options(years, 2));
        QVERIFY(r.complete);
        const RunStatistics before = runSimulation(table, options(years));
        for (int square : {r.squares.front().index, 1, 17, 35}) {
            EventTable byHand = table;
            for (int j = 0; j < kAssets; ++j)
                byHand[size_t(square)][size_t(j)] = QStringLiteral("-1");
            const RunStatistics after = runSimulation(byHand, options(years));
            const TableWeight &w = weightOf(r, square);
            const TableComparison edit = compareTables(table, byHand, options(years, 1));
            QCOMPARE(edit.years, years);
            for (int i = 0; i < kPlayers; ++i) {
                const SeatDifference &d = w.change.seat[size_t(i)];
                const double shareBefore = double(before.wins[size_t(i)]) / double(years);
                const double shareAfter = double(after.wins[size_t(i)]) / double(years);
                QCOMPARE(d.before, shareBefore);
                QVERIFY(within(d.difference, shareAfter - shareBefore, d.halfWidth));
                QCOMPARE(d.after, shareAfter);
                QCOMPARE(d.meanWorthBefore, before.totals[size_t(i)].mean());
                QVERIFY(std::abs(d.meanWorthBefore + d.meanWorthChange - after.totals[size_t(i)].mean()) < 1e-3);
                QCOMPARE(edit.seat[size_t(i)].difference, d.difference);
                QCOMPARE(edit.seat[size_t(i)].halfWidth, d.halfWidth);
                // The same years on both tables: the paired interval is no
                // wider than the unpaired one.
                QVERIFY(d.halfWidth <= d.unpairedHalfWidth + 1e-12);
            }
        }
        // Fixing an asset is the same as setting its column to -1 by hand.
        EventTable fixed = table;
        for (int square = 1; square <= kSquares; ++square)
            fixed[size_t(square)][2] = QStringLiteral("-1");
        const RunStatistics after = runSimulation(fixed, options(years));
        for (const TableWeight &w : r.assets)
            if (w.index == 2)
                QCOMPARE(w.change.seat[0].after, double(after.wins[0]) / double(years));
    }

    // Progress counts every table's years up to the whole; a stop ends the
    // run with the weights it finished and says it is not complete.
    void progressAndStop()
    {
        const EventTable table = readTable(sample());
        qint64 last = 0;
        qint64 whole = 0;
        DoctorWatch w;
        w.progress = [&](qint64 done, qint64 total) {
            QVERIFY(done >= last);
            last = done;
            whole = total;
        };
        const DoctorReport r = weighTable(table, options(2048), w);
        QVERIFY(r.complete);
        // Five of the sample's squares set no price: their years are the
        // table's own. Every table is played under each way of playing.
        QCOMPARE(qint64(r.policies.size()), 1 + kAssets);
        QCOMPARE(whole, (1 + kSquares - 5 + kAssets) * 2048 * (1 + kAssets));
        QCOMPARE(last, whole);

        std::atomic<bool> stop = false;
        DoctorWatch s;
        s.cancel = &stop;
        s.progress = [&](qint64 done, qint64) {
            if (done >= 5 * 4096)
                stop = true;
        };
        const DoctorReport stopped = weighTable(table, options(4096), s);
        QVERIFY(!stopped.complete);
        QVERIFY(stopped.squares.size() < size_t(kSquares));
        QVERIFY(stopped.assets.empty());
    }
};

QTEST_GUILESS_MAIN(TestTableDoctor)
#include "test_table_doctor.moc"
