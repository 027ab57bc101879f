#include "Board.h"
#include "EventFile.h"
#include "SimulationStatistics.h"
#include "Text.h"
#include <QTest>
#include <algorithm>
#include <random>

namespace {

const std::array<QString, kAssets> &names()
{
    static const std::array<QString, kAssets> n = titleState().assetName;
    return n;
}

EventTable sampleTable()
{
    EventTable t;
    const FileResult r = readEventFile(QStringLiteral(FIXTURES "/../../data/sample.txt"), t);
    if (!r.ok())
        qFatal("data/sample.txt: %s", qPrintable(r.error));
    return t;
}

// Cells of every kind the readings treat apart: no change, -1 written
// otherwise, readings that round to -1 or leave 32 bits, texts read in part
// or not at all, halves, zero and below.
EventTable oddTable(quint64 seed)
{
    static const QStringList cells{
        "-1", "-1", "-1", "150", "5000", "2500", "500", "0", "-5", "-0.6", "-1.0", "1e10", "-3e9", "&H1F",
        "", "12abc", "2.5", "3.5", "2147483647", "１２", "7", "88", "999", "40000", " 1 2 0 ", "-1e0"};
    std::mt19937_64 pick(seed);
    EventTable t;
    for (int i = 0; i < kEvents; ++i) {
        for (int j = 0; j < kAssets; ++j)
            t[i][j] = cells.at(qsizetype(pick() % quint64(cells.size())));
        t[i][4] = QStringLiteral("event %1").arg(i);
    }
    return t;
}

void compareStates(const GameState &a, const GameState &b, const QString &where)
{
    QVERIFY2(a.square == b.square, qPrintable(where + ": square"));
    QVERIFY2(a.month == b.month, qPrintable(where + ": month"));
    QVERIFY2(a.moveTick == b.moveTick, qPrintable(where + ": moveTick"));
    QVERIFY2(a.price == b.price, qPrintable(where + ": prices"));
    QVERIFY2(a.playerMoney == b.playerMoney, qPrintable(where + ": cash"));
    QVERIFY2(a.holding == b.holding, qPrintable(where + ": holdings"));
    QVERIFY2(a.temperament == b.temperament, qPrintable(where + ": temperaments"));
    QVERIFY2(a.phaseDone == b.phaseDone, qPrintable(where + ": phase flags"));
}

bool sameOutcome(const GameOutcome &a, const GameOutcome &b)
{
    return a.total == b.total && a.winner == b.winner && a.squareAfterWalk == b.squareAfterWalk && a.price == b.price;
}

QString describe(const RunStatistics &s)
{
    QStringList out{QString::number(s.games)};
    for (int i = 0; i < kPlayers; ++i) {
        const TotalsDistribution &d = s.totals[i];
        out << QStringLiteral("seat %1: %2 wins, mean %3, %4 %5 %6 %7 %8 %9 %10")
                   .arg(i)
                   .arg(s.wins[i])
                   .arg(d.mean(), 0, 'g', 17)
                   .arg(d.lowest())
                   .arg(d.percentile(0.05))
                   .arg(d.percentile(0.25))
                   .arg(d.percentile(0.5))
                   .arg(d.percentile(0.75))
                   .arg(d.percentile(0.95))
                   .arg(d.highest());
    }
    for (int j = 0; j < kAssets; ++j)
        for (int month = 0; month < kMonths; ++month) {
            QStringList counts;
            const PriceCounts &p = s.prices[j][month];
            for (size_t k = 0; k < p.prices().size(); ++k)
                counts << QStringLiteral("%1x%2").arg(p.prices()[k]).arg(p.times()[k]);
            out << counts.join(u' ');
        }
    for (qint64 n : s.monthEnds)
        out << QString::number(n);
    return out.join(u'\n');
}

// The exact nearest-rank percentile of a sorted list.
qint64 exactPercentile(const std::vector<qint64> &sorted, double p)
{
    const auto n = quint64(sorted.size());
    const quint64 rank = std::clamp<quint64>(quint64(std::max(1.0, std::ceil(p * double(n)))), 1, n);
    return sorted[size_t(rank - 1)];
}

} // namespace

class TestSimulation : public QObject {
    Q_OBJECT
private slots:
    // The tick walk driven to its end from every square with every die, on
    // tables of every kind of cell: the same squares in the same order, the
    // same prices at each square and at the end, the same tick counter.
    void theSquareWalkLeavesWhatTheTickWalkLeaves()
    {
        int wraps = 0;
        int walks = 0;
        for (quint64 seed = 1; seed <= 60; ++seed) {
            const EventTable table = oddTable(seed);
            const PriceTable prices = readPrices(table);
            GameState base = titleState();
            base.eventTable = table;
            std::mt19937_64 pick(seed * 7919);
            for (int from = 0; from <= 35; ++from)
                for (int die = 1; die <= 6; ++die) {
                    GameState ticked = base;
                    ticked.square = from;
                    ticked.month = 1 + int(pick() % 12);
                    for (int j = 0; j < kAssets; ++j)
                        ticked.price[j][ticked.month - 1] = int(pick() % 20000) - 100;
                    GameState squared = ticked;

                    Walk w;
                    w.stepsLeft = die;
                    QList<int> reached;
                    for (int ticks = 0;; ++ticks) {
                        QVERIFY(ticks < 10000);
                        const Tick t = walkTick(ticked, w);
                        wraps += t.wrapped;
                        if (t.advanced) {
                            reached.append(ticked.square);
                            // Each square's prices are what the table read once gives there.
                            GameState here = ticked;
                            setMonthPrices(here, prices);
                            QVERIFY(here.price == ticked.price);
                        }
                        if (t.over)
                            break;
                    }
                    const SquaresReached r = squaresReached(from, die);
                    QCOMPARE(QList<int>(r.square.begin(), r.square.begin() + r.count), reached);

                    walkBySquares(squared, die, prices);
                    compareStates(squared, ticked, QStringLiteral("table %1 from %2 die %3").arg(seed).arg(from).arg(die));
                    ++walks;
                }
        }
        // The token's wrap at the stage's edge was walked through, not just assumed away.
        QVERIFY2(wraps > walks / 2, qPrintable(QStringLiteral("%1 wraps in %2 walks").arg(wraps).arg(walks)));
    }

    // The fast game tests a computer player's draw as a whole number against
    // a bound; on each side of the bound, the rule's own Int(Rnd x temperament).
    void theDrawBoundsAreTheRulesTests()
    {
        for (int temperament = 4; temperament <= 40; ++temperament)
            for (int limit : {1, 2}) {
                const std::uint64_t below = drawsBelow(temperament, limit + 1.0);
                auto moves = [&](std::uint64_t k) { return floorOf(double(k) * (1.0 / 9007199254740992.0) * temperament) <= limit; };
                QVERIFY(below > 0 && below < (std::uint64_t(1) << 53));
                QVERIFY2(moves(below - 1) && !moves(below), qPrintable(QStringLiteral("temperament %1, %2").arg(temperament).arg(limit)));
                QVERIFY(moves(0) && !moves((std::uint64_t(1) << 53) - 1));
            }
    }

    // Whole games: the fast game against every rule called as the windows
    // call it, for each policy and a few starting cashes.
    void theFastGameIsTheReferenceGame_data()
    {
        QTest::addColumn<int>("table"); // 0: the sample, else an odd table's seed
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("policy"); // -1: yen, else hold of that asset
        for (int table : {0, 11, 12, 13})
            for (int units : {10, 37, 100})
                for (int policy = -1; policy < kAssets; ++policy)
                    QTest::addRow("table %d, %d units, %s", table, units, qPrintable(policy < 0 ? QStringLiteral("yen") : QStringLiteral("hold:%1").arg(policy)))
                        << table << units << policy;
    }
    void theFastGameIsTheReferenceGame()
    {
        QFETCH(int, table);
        QFETCH(int, units);
        QFETCH(int, policy);
        const EventTable t = table == 0 ? sampleTable() : oddTable(quint64(table));
        const HumanPolicy human = policy < 0 ? HumanPolicy{} : HumanPolicy{HumanPolicy::Hold, policy};
        GameSimulator fast(t, names(), units, human);
        GameSimulator reference(t, names(), units, human, GameSimulator::Mode::Reference);
        for (quint64 seed = 1; seed <= 60; ++seed) {
            const GameOutcome a = fast.play(seed);
            const GameOutcome b = reference.play(seed);
            QVERIFY2(sameOutcome(a, b), qPrintable(QStringLiteral("seed %1").arg(seed)));
            compareStates(fast.state(), reference.state(), QStringLiteral("seed %1").arg(seed));
        }
    }

    // The human buys once, in month 0, what the trade window's slider at its
    // end buys after the clamp, and never trades again.
    void holdBuysWhatTheTradeWindowsClampAllows_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<int>("units");
        QTest::addColumn<qint64>("bought");
        QTest::newRow("cash limits") << "5000" << 37 << qint64(74);
        QTest::newRow("cash limits, rounding down") << "4999" << 37 << qint64(74);
        QTest::newRow("the slider limits") << "3" << 37 << qint64(1000);
        QTest::newRow("dearer than the cash") << "400000" << 37 << qint64(0);
        QTest::newRow("priced 0: the window disables its panel") << "0" << 37 << qint64(0);
        QTest::newRow("priced below 0: the clamp lets the slider through") << "-5" << 10 << qint64(1000);
    }
    void holdBuysWhatTheTradeWindowsClampAllows()
    {
        QFETCH(QString, price);
        QFETCH(int, units);
        QFETCH(qint64, bought);
        EventTable t = sampleTable();
        t[0][2] = price;
        GameSimulator sim(t, names(), units, HumanPolicy{HumanPolicy::Hold, 2});
        const GameOutcome g = sim.play(5);
        const GameState &m = sim.state();
        QCOMPARE(m.holding[0], (std::array<qint64, kAssets>{0, 0, bought, 0}));
        QCOMPARE(m.playerMoney[0], qint64(units) * 10000 - bought * qint64(numericValue(price)));
        QCOMPARE(g.total[0], m.playerMoney[0] + bought * m.price[2][12]);
    }

    // Game g of a run with seed S is the game of seed S + g, whatever thread
    // played it, the seed wrapping past the largest.
    void aRunPlaysGameGOnSeedSPlusG()
    {
        const EventTable t = sampleTable();
        SimulationOptions o;
        o.games = 2 * kChunkGames + 17;
        o.seed = ~quint64(0) - 5;
        o.threads = 3;
        o.policy = HumanPolicy{HumanPolicy::Hold, 1};
        QList<SimulationWatch::GameTotals> lines;
        qint64 next = 0;
        SimulationWatch watch;
        watch.perGame = [&](qint64 first, const std::vector<SimulationWatch::GameTotals> &games) {
            QCOMPARE(first, next);
            next += qint64(games.size());
            lines.append(QList<SimulationWatch::GameTotals>(games.begin(), games.end()));
        };
        const RunStatistics s = runSimulation(t, names(), o, watch);
        QCOMPARE(s.games, o.games);
        QCOMPARE(lines.size(), o.games);
        GameSimulator sim(t, names(), o.startUnits, o.policy);
        for (qint64 g = 0; g < o.games; ++g) {
            const GameOutcome want = sim.play(o.seed + quint64(g));
            QVERIFY2(lines[g].total == want.total && lines[g].winner == want.winner, qPrintable(QStringLiteral("game %1").arg(g)));
        }
    }

    void theStatisticsDoNotDependOnTheThreads()
    {
        const EventTable t = oddTable(21);
        SimulationOptions o;
        o.games = 5 * kChunkGames + 300;
        o.seed = 77;
        o.threads = 1;
        const QString one = describe(runSimulation(t, names(), o));
        o.threads = 7;
        QCOMPARE(describe(runSimulation(t, names(), o)), one);
    }

    // The statistics against the games themselves, counted by hand.
    void theStatisticsCountTheGames()
    {
        const EventTable t = sampleTable();
        SimulationOptions o;
        o.games = 3000;
        o.seed = 9;
        o.threads = 4;
        const RunStatistics s = runSimulation(t, names(), o);
        GameSimulator sim(t, names(), o.startUnits, o.policy);
        std::array<qint64, kPlayers> wins{};
        std::array<std::vector<qint64>, kPlayers> totals;
        std::array<std::vector<int>, kAssets> december;
        std::array<qint64, 36> ends{};
        for (qint64 g = 0; g < o.games; ++g) {
            const GameOutcome out = sim.play(o.seed + quint64(g));
            wins[out.winner] += 1;
            for (int i = 0; i < kPlayers; ++i)
                totals[i].push_back(out.total[i]);
            for (int j = 0; j < kAssets; ++j)
                december[j].push_back(out.price[j][12]);
            for (int sq : out.squareAfterWalk)
                ends[sq] += 1;
        }
        QCOMPARE(s.wins, wins);
        QCOMPARE(s.monthEnds, ends);
        QCOMPARE(s.monthEnds[0], qint64(0));
        for (int i = 0; i < kPlayers; ++i) {
            std::sort(totals[i].begin(), totals[i].end());
            QCOMPARE(s.totals[i].lowest(), totals[i].front());
            QCOMPARE(s.totals[i].highest(), totals[i].back());
        }
        // Not trading, the human ends with the starting cash in every game.
        QCOMPARE(s.totals[0].percentile(0.5), qint64(370000));
        QCOMPARE(s.totals[0].mean(), 370000.0);
        for (int j = 0; j < kAssets; ++j) {
            std::sort(december[j].begin(), december[j].end());
            const PriceCounts &p = s.prices[j][12];
            QCOMPARE(p.lowest(), december[j].front());
            QCOMPARE(p.highest(), december[j].back());
            for (double q : {0.05, 0.5, 0.95})
                QCOMPARE(p.percentile(q), int(exactPercentile(std::vector<qint64>(december[j].begin(), december[j].end()), q)));
            QCOMPARE(s.prices[j][0].prices().size(), size_t(1)); // the opening price
        }
    }

    // Exact below 2048 in size, within half a bin (1/2048 of the value)
    // above, never outside the lowest and highest, and a merge of parts is
    // the whole.
    void totalsPercentilesAreWithinHalfABin_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("one total only") << 0;
        QTest::newRow("small totals, both signs") << 1;
        QTest::newRow("totals of every size, both signs") << 2;
        QTest::newRow("the extremes of 64 bits") << 3;
    }
    void totalsPercentilesAreWithinHalfABin()
    {
        QFETCH(int, kind);
        std::mt19937_64 pick(kind + 1);
        std::vector<qint64> v;
        for (int k = 0; k < 20000; ++k) {
            switch (kind) {
            case 0: v.push_back(370000); break;
            case 1: v.push_back(qint64(pick() % 4095) - 2047); break;
            case 2: v.push_back(qint64(std::ldexp(1.0, int(pick() % 50)) * (1.0 + double(pick() % 1000) / 1000.0)) * (pick() % 3 == 0 ? -1 : 1)); break;
            default: v.push_back(k % 2 ? std::numeric_limits<qint64>::max() - qint64(pick() % 3) : std::numeric_limits<qint64>::min() + qint64(pick() % 3));
            }
        }
        TotalsDistribution whole;
        std::array<TotalsDistribution, 3> part;
        __int128 sum = 0;
        for (size_t k = 0; k < v.size(); ++k) {
            whole.add(v[k]);
            part[k % 3].add(v[k]);
            sum += v[k];
        }
        TotalsDistribution merged;
        for (const auto &p : part)
            merged.merge(p);
        std::sort(v.begin(), v.end());
        QCOMPARE(whole.count(), qint64(v.size()));
        QCOMPARE(whole.lowest(), v.front());
        QCOMPARE(whole.highest(), v.back());
        QCOMPARE(whole.mean(), double(sum) / double(v.size()));
        for (double p : {0.0, 0.05, 0.25, 0.5, 0.75, 0.95, 1.0}) {
            const qint64 exact = exactPercentile(v, p);
            const qint64 got = whole.percentile(p);
            const double size = std::abs(double(exact));
            const double slack = size < 2048 ? 0.0 : size / 2048.0;
            QVERIFY2(std::abs(double(got) - double(exact)) <= slack,
                     qPrintable(QStringLiteral("p %1: %2, exact %3").arg(p).arg(got).arg(exact)));
            QVERIFY(got >= whole.lowest() && got <= whole.highest());
            QCOMPARE(merged.percentile(p), got);
        }
        QCOMPARE(merged.mean(), whole.mean());
    }

    void aCancelStopsTheRunSoon()
    {
        std::atomic<bool> cancel = false;
        SimulationOptions o;
        o.games = 50'000'000;
        o.threads = 2;
        SimulationWatch watch;
        watch.cancel = &cancel;
        watch.progress = [&](qint64 done) {
            if (done > 0)
                cancel = true;
        };
        const RunStatistics s = runSimulation(sampleTable(), names(), o, watch);
        QVERIFY(s.games > 0);
        QVERIFY(s.games < o.games / 100);
    }
};

QTEST_APPLESS_MAIN(TestSimulation)
#include "test_simulation.moc"
