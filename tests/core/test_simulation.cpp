#include "YearScene.h"
#include "EventFile.h"
#include "PlayedGame.h"
#include "SameGame.h"
#include "SimulationStatistics.h"
#include "Text.h"
#include "Tables.h"
#include <QTest>
#include <QThread>
#include <atomic>
#include <algorithm>
#include <random>

namespace {

EventTable sampleTable() { return readTable(QStringLiteral(FIXTURES "/../../data/sample.txt")); }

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

// The tables the engine's paths are held against one another on: the
// sample, the fixtures (one at the rules' edges, one of steep rises and
// crashes) and tables of every kind of cell.
void addTableRows()
{
    QTest::addColumn<EventTable>("table");
    QTest::newRow("sample") << sampleTable();
    QTest::newRow("events_sample") << readTable(QStringLiteral(FIXTURES "/events_sample.txt"));
    QTest::newRow("rough") << readTable(QStringLiteral(FIXTURES "/lab/events_rough.txt"));
    QTest::newRow("steep") << readTable(QStringLiteral(FIXTURES "/lab/events_steep.txt"));
    for (quint64 seed : {11, 12, 13})
        QTest::addRow("odd %llu", seed) << oddTable(seed);
}

// What the next new games draw, on a copy: four temperaments each, so that
// two sources that made different draws so far show it.
QList<int> nextDraws(Year y)
{
    QList<int> t;
    for (int n = 0; n < 4; ++n) {
        y.newGame(QString(), kFewestUnits);
        t += QList<int>(y.state().temperament.begin(), y.state().temperament.end());
    }
    return t;
}

// The first thing two engines differ in, their sources included, or
// nothing. The token's place is the board's picture: a walk at once leaves
// it where it stood.
QString engineDifference(const Year &a, const Year &b)
{
    QString d = stateDifference(a.state(), b.state());
    if (d.isEmpty())
        d = recordDifference(a.state().record, b.state().record);
    if (d.isEmpty() && (a.walk().stepsLeft != b.walk().stepsLeft || a.walk().moveTick != b.walk().moveTick))
        d = QStringLiteral("the walk");
    if (d.isEmpty()
        && (a.cursor().player != b.cursor().player || a.cursor().asset != b.cursor().asset || a.computersThrough() != b.computersThrough()
            || a.humanThrough() != b.humanThrough()))
        d = QStringLiteral("the computer players' trading");
    if (d.isEmpty() && nextDraws(a) != nextDraws(b))
        d = QStringLiteral("the draws");
    return d;
}

// A computer phase step by step, as the windows run it.
void stepTrading(Year &y)
{
    while (!arrange(y).computerStep()) {
    }
}

// The first steps one at a time, the rest at once.
void stepThenTradeAtOnce(Year &y, int steps)
{
    for (int n = 0; n < steps && !arrange(y).computerStep(); ++n) {
    }
    arrange(y).computerTrading();
}

void tickWalk(Year &y)
{
    while (!arrange(y).walkTick().over) {
    }
}

// The first ticks one at a time, the rest of the walk at once.
void tickThenWalkAtOnce(Year &y, int ticks)
{
    for (int n = 0; n < ticks; ++n)
        if (arrange(y).walkTick().over)
            return;
    arrange(y).walkToEnd();
}

bool sameOutcome(const GameOutcome &a, const GameOutcome &b)
{
    return a.total == b.total && a.winner == b.winner && a.squareAfterWalk == b.squareAfterWalk && a.price == b.price
        && a.foresight == b.foresight && a.foresightIsCeiling == b.foresightIsCeiling;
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
    for (int j = 0; j < kAssets; ++j)
        out << QStringLiteral("asset %1 rose in %2 years, fell in %3").arg(j).arg(s.yearsRising[j]).arg(s.yearsFalling[j]);
    const ForesightDistribution &f = s.foresight;
    out << QStringLiteral("foresight: mean %1, %2 %3 %4 %5, %6 beyond, the human's share %7 over %8 years")
               .arg(f.mean(), 0, 'g', 17)
               .arg(foresightDigits(f.lowest()), foresightDigits(f.percentile(0.05)), foresightDigits(f.percentile(0.5)),
                    foresightDigits(f.highest()))
               .arg(f.beyond())
               .arg(s.humanShareOfForesight(), 0, 'g', 17)
               .arg(s.humanShareYears);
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
    // A walk at once, and one ticked part of the way and then at once, from
    // every square with every die: what the tick walk leaves, the record of
    // the month's end and the source included.
    void theWalkAtOnceLeavesWhatTheTickWalkLeaves_data() { addTableRows(); }
    void theWalkAtOnceLeavesWhatTheTickWalkLeaves()
    {
        QFETCH(EventTable, table);
        Year base;
        base.setTable(table);
        base.seed(1);
        base.newGame(QStringLiteral("名無し様"), 37);
        arrange(base).tradingOver();
        std::mt19937_64 pick(7919);
        int wraps = 0;
        int walks = 0;
        for (int from = 0; from <= kSquares; ++from) {
            std::array<bool, 7> seen{};
            for (quint64 seed = 1; std::count(seen.begin() + 1, seen.end(), true) < 6; ++seed) {
                QVERIFY2(seed < 200, qPrintable(QStringLiteral("every die from square %1").arg(from)));
                Year ticked = base;
                GameState &m = arrange(ticked).state();
                m.square = from;
                m.month = int(pick() % quint64(kWalks));
                for (int j = 0; j < kAssets; ++j)
                    m.price[j][m.month] = int(pick() % 20000) - 100;
                ticked.seed(seed);
                Year atOnce = ticked;
                Year partly = ticked;
                const int die = arrange(ticked).startWalk();
                QCOMPARE(arrange(atOnce).startWalk(), die);
                QCOMPARE(arrange(partly).startWalk(), die);
                seen[size_t(die)] = true;

                for (int ticks = 0;; ++ticks) {
                    QVERIFY(ticks < 10000);
                    const Tick t = arrange(ticked).walkTick();
                    wraps += t.wrapped;
                    if (t.over)
                        break;
                }
                arrange(atOnce).walkToEnd();
                tickThenWalkAtOnce(partly, int(pick() % 200));
                const QString where = QStringLiteral("from %1, die %2: ").arg(from).arg(die);
                QString d = engineDifference(atOnce, ticked);
                QVERIFY2(d.isEmpty(), qPrintable(where + d));
                d = engineDifference(partly, ticked);
                QVERIFY2(d.isEmpty(), qPrintable(where + QStringLiteral("partly ticked, ") + d));
                ++walks;
            }
        }
        // The token's wrap at the stage's edge was walked through, not just assumed away.
        QVERIFY2(wraps > walks / 2, qPrintable(QStringLiteral("%1 wraps in %2 walks").arg(wraps).arg(walks)));
    }

    // Whole games on three engines in step: one trading and walking a step
    // and a tick at a time as the windows do, one each phase at once, one
    // part of each step by step and the rest at once. After every transition
    // they hold the same game, record and source.
    void theBatchTransitionsPlayTheGameOfTheSteps_data() { addTableRows(); }
    void theBatchTransitionsPlayTheGameOfTheSteps()
    {
        QFETCH(EventTable, table);
        const QList<HumanTrade> trades = sampleHumanTrades();
        std::mt19937_64 pick(31);
        for (quint64 seed = 1; seed <= 40; ++seed) {
            const int units = seed % 3 == 0 ? kMostUnits : seed % 3 == 1 ? kFewestUnits : 37;
            Year stepped, atOnce, partly;
            for (Year *y : {&stepped, &atOnce, &partly}) {
                y->pinSeed(seed);
                y->startUp();
                y->setTable(table);
                y->newGame(QStringLiteral("名無し様"), units);
            }
            auto check = [&](const QString &after) {
                const QString where = QStringLiteral("seed %1, month %2, after %3: ").arg(seed).arg(stepped.state().month).arg(after);
                QString d = engineDifference(atOnce, stepped);
                if (d.isEmpty())
                    d = engineDifference(partly, stepped);
                return d.isEmpty() ? d : where + d;
            };
            for (int month = 0; month < kWalks; ++month) {
                stepTrading(stepped);
                arrange(atOnce).computerTrading();
                stepThenTradeAtOnce(partly, int(pick() % 40));
                QString d = check(QStringLiteral("the computer players' trading"));
                QVERIFY2(d.isEmpty(), qPrintable(d));
                for (Year *y : {&stepped, &atOnce, &partly}) {
                    for (const HumanTrade &t : trades)
                        if (t.month == month)
                            y->trade(t.asset, t.buy, t.quantity);
                    y->finishHumanTrading();
                    QVERIFY(y->tradingOver());
                }
                const int die = arrange(stepped).startWalk();
                QCOMPARE(arrange(atOnce).startWalk(), die);
                QCOMPARE(arrange(partly).startWalk(), die);
                tickWalk(stepped);
                arrange(atOnce).walkToEnd();
                tickThenWalkAtOnce(partly, int(pick() % 200));
                d = check(QStringLiteral("the walk"));
                QVERIFY2(d.isEmpty(), qPrintable(d));
            }
            QCOMPARE(stepped.state().record.monthsRecorded, kMonths);
        }
    }

    // The balance lab's game is the windows' game: a lab's play of a seed
    // against the same game played step by step and tick by tick on an
    // engine that keeps its record, the human playing the same policy
    // through the trade window's clamp.
    void theLabPlaysTheGameOfTheWindows_data()
    {
        QTest::addColumn<EventTable>("table");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("policy"); // -1: yen, else hold of that asset
        const QList<QPair<QString, EventTable>> tables{
            {QStringLiteral("sample"), sampleTable()},
            {QStringLiteral("rough"), readTable(QStringLiteral(FIXTURES "/lab/events_rough.txt"))},
            {QStringLiteral("steep"), readTable(QStringLiteral(FIXTURES "/lab/events_steep.txt"))},
            {QStringLiteral("odd 11"), oddTable(11)},
            {QStringLiteral("odd 12"), oddTable(12)},
        };
        for (const auto &[name, table] : tables)
            for (int units : {kFewestUnits, 37, kMostUnits})
                for (int policy = -1; policy < kAssets; ++policy)
                    QTest::addRow("%s, %d units, %s", qPrintable(name), units,
                                  qPrintable(policy < 0 ? QStringLiteral("yen") : QStringLiteral("hold:%1").arg(policy)))
                        << table << units << policy;
    }
    void theLabPlaysTheGameOfTheWindows()
    {
        QFETCH(EventTable, table);
        QFETCH(int, units);
        QFETCH(int, policy);
        const HumanPolicy human = policy < 0 ? HumanPolicy{} : HumanPolicy{HumanPolicy::Hold, policy};
        // The trade window closes its panel on an asset priced 0.
        QList<HumanTrade> trades;
        if (policy >= 0 && readEvents(table).opening[policy] != 0)
            trades.append({0, policy, true, kMostUnitsATrade});
        GameSimulator lab(table, units, human);
        for (quint64 seed = 1; seed <= 30; ++seed) {
            const GameOutcome g = lab.play(seed);
            Year windows;
            playGame(windows, seed, table, kWalks, trades, units);
            const QString where = QStringLiteral("seed %1: ").arg(seed);
            const QString d = stateDifference(lab.state(), windows.state());
            QVERIFY2(d.isEmpty(), qPrintable(where + d));
            QCOMPARE(g.price, windows.state().price);
            for (int k = 0; k < kWalks; ++k)
                QCOMPARE(g.squareAfterWalk[size_t(k)], windows.state().record.month[size_t(k + 1)].square);
            const Settlement s = *windows.settle();
            QVERIFY2(g.total == s.total && g.winner == s.winner, qPrintable(where + QStringLiteral("totals")));
            // The lab keeps no record.
            QCOMPARE(lab.state().record.monthsRecorded, 0);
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
        GameSimulator sim(t, units, HumanPolicy{HumanPolicy::Hold, 2});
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
        const RunStatistics s = runSimulation(t, o, watch);
        QCOMPARE(s.games, o.games);
        QCOMPARE(lines.size(), o.games);
        GameSimulator sim(t, o.startUnits, o.policy);
        for (qint64 g = 0; g < o.games; ++g) {
            const GameOutcome want = sim.play(o.seed + quint64(g));
            QVERIFY2(lines[g].total == want.total && lines[g].winner == want.winner, qPrintable(QStringLiteral("game %1").arg(g)));
        }
    }

    // However many threads are asked for, the lines of a slow output wait in
    // a few chunks a core, not in chunks for every thread.
    void linesWaitingForTheOutputAreBoundedByTheCores()
    {
        SimulationOptions o;
        o.games = 200 * qint64(kChunkGames);
        o.threads = 1024;
        std::atomic<int> outstanding = 0;
        int most = 0;
        SimulationWatch watch;
        watch.format = [&](qint64, const std::vector<SimulationWatch::GameTotals> &games, QByteArray &bytes) {
            bytes = QByteArray(qsizetype(games.size()), 'x');
            outstanding += 1;
        };
        watch.write = [&](const QByteArray &) {
            most = std::max(most, outstanding.load());
            outstanding -= 1;
            QThread::msleep(1);
        };
        QCOMPARE(runSimulation(sampleTable(), o, watch).games, o.games);
        QVERIFY2(most <= 4 * defaultThreads() + 1, qPrintable(QString::number(most)));
    }

    void theStatisticsDoNotDependOnTheThreads()
    {
        const EventTable t = oddTable(21);
        SimulationOptions o;
        o.games = 5 * kChunkGames + 300;
        o.seed = 77;
        o.threads = 1;
        const QString one = describe(runSimulation(t, o));
        o.threads = 7;
        QCOMPARE(describe(runSimulation(t, o)), one);
    }

    // The statistics against the games themselves, counted by hand.
    void theStatisticsCountTheGames()
    {
        const EventTable t = sampleTable();
        SimulationOptions o;
        o.games = 3000;
        o.seed = 9;
        o.threads = 4;
        const RunStatistics s = runSimulation(t, o);
        GameSimulator sim(t, o.startUnits, o.policy);
        std::array<qint64, kPlayers> wins{};
        std::array<std::vector<qint64>, kPlayers> totals;
        std::array<std::vector<int>, kAssets> december;
        std::array<qint64, 36> ends{};
        std::array<qint64, kAssets> rising{};
        std::array<qint64, kAssets> falling{};
        std::vector<ForesightYen> foresight;
        double shares = 0;
        for (qint64 g = 0; g < o.games; ++g) {
            const GameOutcome out = sim.play(o.seed + quint64(g));
            foresight.push_back(out.foresight);
            shares += double(out.total[0]) / double(out.foresight);
            QVERIFY(out.foresightIsCeiling);
            wins[out.winner] += 1;
            for (int i = 0; i < kPlayers; ++i)
                totals[i].push_back(out.total[i]);
            for (int j = 0; j < kAssets; ++j) {
                december[j].push_back(out.price[j][12]);
                bool rose = false;
                bool fell = false;
                for (int month = 1; month < kMonths; ++month) {
                    rose = rose || out.price[j][month] > out.price[j][month - 1];
                    fell = fell || out.price[j][month] < out.price[j][month - 1];
                }
                rising[j] += rose;
                falling[j] += fell;
            }
            for (int sq : out.squareAfterWalk)
                ends[sq] += 1;
        }
        QCOMPARE(s.wins, wins);
        QCOMPARE(s.monthEnds, ends);
        QCOMPARE(s.monthEnds[0], qint64(0));
        QCOMPARE(s.yearsRising, rising);
        QCOMPARE(s.yearsFalling, falling);
        // On the sample every price goes both ways, in most years.
        for (int j = 0; j < kAssets; ++j)
            QVERIFY(rising[j] > o.games / 2 && falling[j] > o.games / 2);
        for (int i = 0; i < kPlayers; ++i) {
            std::sort(totals[i].begin(), totals[i].end());
            QCOMPARE(s.totals[i].lowest(), totals[i].front());
            QCOMPARE(s.totals[i].highest(), totals[i].back());
        }
        // Not trading, the human ends with the starting cash in every game.
        QCOMPARE(s.totals[0].percentile(0.5), qint64(370000));
        QCOMPARE(s.totals[0].mean(), 370000.0);
        std::sort(foresight.begin(), foresight.end());
        QCOMPARE(s.foresight.count(), o.games);
        QVERIFY(s.foresight.lowest() == foresight.front());
        QVERIFY(s.foresight.highest() == foresight.back());
        QCOMPARE(s.humanShareYears, o.games);
        // Each game's share is kept to a millionth.
        QVERIFY(qAbs(s.humanShareOfForesight() - shares / double(o.games)) < 1e-6);
        QVERIFY(s.humanShareOfForesight() > 0 && s.humanShareOfForesight() < 1);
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

    // Statistics that know the table count a game's prices by the squares its
    // walks ended on: the same counts as prices taken as they come, and a
    // merge of the one into the other is the same again.
    void theTablesSlotsCountThePricesTheGamesHad_data() { addTableRows(); }
    void theTablesSlotsCountThePricesTheGamesHad()
    {
        QFETCH(EventTable, table);
        RunStatistics slotted(readEvents(table));
        RunStatistics byValue;
        GameSimulator sim(table, 37, HumanPolicy{HumanPolicy::Hold, 1});
        for (quint64 seed = 1; seed <= 2000; ++seed) {
            const GameOutcome g = sim.play(seed);
            slotted.add(g);
            byValue.add(g);
        }
        QCOMPARE(describe(slotted), describe(byValue));
        RunStatistics both(readEvents(table));
        both.merge(slotted);
        both.merge(byValue);
        RunStatistics twice;
        twice.merge(byValue);
        twice.merge(byValue);
        QCOMPARE(describe(both), describe(twice));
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

    // The human's share of the foresight counts only the years whose prices
    // stay above 0, where the foresight bounds every play: each such share
    // lies within 0 and 1, and the years left out are counted. The rough
    // table leaves out every year; the steep one most, with foresights far
    // above 2^63; the coach plays a few years of it.
    void theHumanShareOfTheForesightLeavesOutYearsPricedAt0_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind"); // a HumanPolicy::Kind
        QTest::addColumn<int>("asset");
        QTest::addColumn<qint64>("games");
        const QString steep = QStringLiteral(FIXTURES "/lab/events_steep.txt");
        const QString rough = QStringLiteral(FIXTURES "/lab/events_rough.txt");
        QTest::newRow("steep, hold:1") << steep << int(HumanPolicy::Hold) << 1 << qint64(3000);
        QTest::newRow("steep, hold:3") << steep << int(HumanPolicy::Hold) << 3 << qint64(3000);
        QTest::newRow("steep, coach") << steep << int(HumanPolicy::Coach) << 0 << qint64(40);
        QTest::newRow("rough, hold:2") << rough << int(HumanPolicy::Hold) << 2 << qint64(3000);
        QTest::newRow("rough, coach") << rough << int(HumanPolicy::Coach) << 0 << qint64(20);
    }
    void theHumanShareOfTheForesightLeavesOutYearsPricedAt0()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(int, asset);
        QFETCH(qint64, games);
        const HumanPolicy policy{HumanPolicy::Kind(kind), asset};
        const EventTable t = readTable(file);
        SimulationOptions o;
        o.games = games;
        o.seed = 3;
        o.policy = policy;
        o.threads = 3;
        const RunStatistics s = runSimulation(t, o);
        GameSimulator sim(t, o.startUnits, o.policy);
        qint64 counted = 0, high = 0;
        double shares = 0;
        for (qint64 g = 0; g < o.games; ++g) {
            const GameOutcome out = sim.play(o.seed + quint64(g));
            high += out.foresight >= ForesightYen(1) << 63;
            bool above0 = true;
            for (const auto &months : out.price)
                for (int p : months)
                    above0 = above0 && p > 0;
            if (!above0)
                continue;
            const double share = double(out.total[0]) / double(out.foresight);
            QVERIFY2(share >= 0 && share <= 1, qPrintable(QStringLiteral("seed %1: %2").arg(o.seed + quint64(g)).arg(share)));
            shares += share;
            counted += 1;
        }
        QCOMPARE(s.humanShareYears, counted);
        QCOMPARE(s.humanShareLeftOut(), o.games - counted);
        QVERIFY(qAbs(s.humanShareOfForesight() - (counted > 0 ? shares / double(counted) : 0.0)) < 1e-6);
        QVERIFY(s.humanShareOfForesight() >= 0 && s.humanShareOfForesight() <= 1);
        if (file.endsWith(QStringLiteral("rough.txt")))
            QCOMPARE(counted, qint64(0));
        else
            QVERIFY(counted > 0 && counted < o.games);
        if (o.games >= 3000)
            QVERIFY(high > 0);
    }

    // The foresight's spread up to 2^127 and beyond: percentiles within half
    // a bin, lowest, highest and the count beyond exact, the mean exact to a
    // double (beyond counted at 2^127), and a merge of parts the whole.
    void foresightPercentilesAreWithinHalfABin_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("small foresights") << 0;
        QTest::newRow("every size to 2^127") << 1;
        QTest::newRow("some beyond 2^127") << 2;
    }
    void foresightPercentilesAreWithinHalfABin()
    {
        QFETCH(int, kind);
        std::mt19937_64 pick(kind + 11);
        std::vector<ForesightYen> v;
        constexpr ForesightYen beyond = ForesightYen(1) << 127;
        for (int k = 0; k < 20000; ++k) {
            const int e = int(pick() % 127);
            ForesightYen x = kind == 0 ? ForesightYen(pick() % 3000) : (ForesightYen(pick()) << 64 | pick()) >> (127 - e);
            if (kind == 2 && k % 7 == 0)
                x = beyond;
            v.push_back(x);
        }
        ForesightDistribution whole;
        std::array<ForesightDistribution, 3> part;
        long double sum = 0;
        for (size_t k = 0; k < v.size(); ++k) {
            whole.add(v[k]);
            part[k % 3].add(v[k]);
            sum += (long double)v[k];
        }
        ForesightDistribution merged;
        for (const auto &p : part)
            merged.merge(p);
        std::sort(v.begin(), v.end());
        QCOMPARE(whole.count(), qint64(v.size()));
        QVERIFY(whole.lowest() == v.front());
        QVERIFY(whole.highest() == v.back());
        QCOMPARE(whole.beyond(), qint64(std::count(v.begin(), v.end(), beyond)));
        QVERIFY(qAbs(whole.mean() / double(sum / (long double)v.size()) - 1) < 1e-15);
        for (double p : {0.0, 0.05, 0.25, 0.5, 0.75, 0.95, 1.0}) {
            const auto n = quint64(v.size());
            const ForesightYen exact = v[size_t(std::clamp<quint64>(quint64(std::max(1.0, std::ceil(p * double(n)))), 1, n) - 1)];
            const ForesightYen got = whole.percentile(p);
            const ForesightYen slack = exact < 2048 ? 0 : exact / 2048;
            QVERIFY2((got > exact ? got - exact : exact - got) <= slack,
                     qPrintable(QStringLiteral("p %1: %2, exact %3").arg(p).arg(foresightDigits(got), foresightDigits(exact))));
            QVERIFY(got >= whole.lowest() && got <= whole.highest());
            QVERIFY(merged.percentile(p) == got);
        }
        QCOMPARE(merged.mean(), whole.mean());
        QCOMPARE(merged.beyond(), whole.beyond());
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
        const RunStatistics s = runSimulation(sampleTable(), o, watch);
        QVERIFY(s.games > 0);
        QVERIFY(s.games < o.games / 100);
    }
};

QTEST_APPLESS_MAIN(TestSimulation)
#include "test_simulation.moc"
