#include "YearScene.h"
#include "AdviceWords.h"
#include "Futures.h"
#include "Settlement.h"
#include "PlayedGame.h"
#include "SimulationStatistics.h"
#include "Tables.h"
#include <QTest>
#include <cmath>

namespace {

// A year of the table played with these trades to the start of month's
// trading (or, with steps > 0, that many of the computer players' steps into it).
Year yearAt(const EventTable &table, std::uint64_t seed, int month, int steps = 0, int startUnits = 37)
{
    Year y;
    playGame(y, seed, table, month, sampleHumanTrades(), startUnits);
    for (int s = 0; s < steps && !arrange(y).computerStep(); ++s) {
    }
    return y;
}

// The rest of a year from a future's start, played as the windows play it:
// a computer step a tick, the human's trades between, the walk tick by tick.
YearTotals stepByStep(Year &y, int candidateMonth, const Orders &candidate, const HumanPolicy &rollout)
{
    while (y.phase() == YearPhase::Walk && !arrange(y).walkTick().over) {
    }
    while (y.phase() == YearPhase::Trading) {
        while (!arrange(y).computerStep()) {
        }
        Orders later;
        rollout.orders(Sight(y), later);
        for (const Order &o : y.state().month == candidateMonth ? candidate : later)
            y.trade(o.asset, o.buy, o.quantity);
        y.finishHumanTrading();
        arrange(y).startWalk();
        while (!arrange(y).walkTick().over) {
        }
    }
    return yearTotals(y.state());
}

const Candidate *findCandidate(const std::vector<Candidate> &c, Candidate::Kind kind, int asset)
{
    for (const Candidate &x : c)
        if (x.kind == kind && (kind == Candidate::Nothing || x.asset == asset))
            return &x;
    return nullptr;
}

} // namespace

class TestFutures : public QObject {
    Q_OBJECT
private slots:
    // At the start of month 0, before the computer players' labels are read,
    // nothing of the year is known: doing nothing and trading no more is the
    // lab's yen policy, buying with all the cash its all:J.
    void atTheOpeningTheFuturesAgreeWithTheLab_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *p : {"/../../data/sample.txt", "/events_sample.txt", "/lab/events_rough.txt", "/lab/events_steep.txt", "/lab/events_one_way.txt"})
            QTest::newRow(p) << QStringLiteral(FIXTURES) + QLatin1String(p);
    }
    void atTheOpeningTheFuturesAgreeWithTheLab()
    {
        QFETCH(QString, path);
        const EventTable table = readTable(path);
        Year y;
        y.setTable(table);
        y.seed(99);
        y.newGame(QStringLiteral("名無し様"), 37);
        for (int j = 0; j < kAssets; ++j)
            QVERIFY2(y.state().price[j][0] > 0, "a table with prices above 0");
        const qint64 n = 6000;
        FuturesRequest r;
        r.position = y.position();
        r.position.temperamentBand.fill(kTemperamentUnseen);
        r.candidates = coachCandidates(r.position);
        r.rollout = HumanPolicy{HumanPolicy::Yen, 0};
        r.futures = n;
        r.seed = 5'000'000; // other years than the lab's
        r.threads = 2;
        const std::vector<FutureFigures> f = playFutures(r);

        struct Pair {
            Candidate::Kind kind;
            HumanPolicy policy;
        };
        QList<Pair> pairs{{Candidate::Nothing, HumanPolicy{HumanPolicy::Yen, 0}}};
        for (int j = 0; j < kAssets; ++j)
            pairs.append({Candidate::BuyAll, HumanPolicy{HumanPolicy::AllCash, j}});
        for (const Pair &p : pairs) {
            const Candidate *c = findCandidate(r.candidates, p.kind, p.policy.asset);
            QVERIFY(c);
            const FutureFigures &mine = f[size_t(c - r.candidates.data())];
            QCOMPARE(mine.futures, n);
            SimulationOptions o;
            o.games = n;
            o.seed = 1;
            o.policy = p.policy;
            o.startUnits = 37;
            o.threads = 2;
            const RunStatistics lab = runSimulation(table, o);
            const double share = double(lab.wins[0]) / double(lab.games);
            const double labError = std::sqrt(share * (1 - share) / double(lab.games));
            const double allowed = 3 * std::sqrt(mine.standardError * mine.standardError + labError * labError);
            QVERIFY2(std::abs(mine.winShare - share) <= allowed + 1e-12,
                     qPrintable(QStringLiteral("kind %1 asset %2: futures %3, lab %4, allowed %5")
                                    .arg(p.kind).arg(p.policy.asset).arg(mine.winShare).arg(share).arg(allowed)));
            // The worth's mean too, within its own spread.
            QVERIFY(std::abs(mine.meanWorth - lab.totals[0].mean()) <= 0.05 * std::max(1.0, std::abs(lab.totals[0].mean())));
        }
    }

    // Later months have no oracle: future k of a candidate is the year the
    // windows' step path plays from the same position on the same draws,
    // the human's seat played on by the rollout.
    void eachFutureIsTheYearTheStepPathPlays_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("rollout");
        for (auto [name, rollout] : {std::pair{"plays on", HumanPolicy::PlayOn}, {"trades no more", HumanPolicy::Yen}}) {
            QTest::addRow("month 6, its start, %s", name) << 6 << 0 << int(rollout);
            QTest::addRow("month 3, in the computer players' trading, %s", name) << 3 << 7 << int(rollout);
            QTest::addRow("month 11, the last trading, %s", name) << 11 << 0 << int(rollout);
            QTest::addRow("month 0, a run begun, %s", name) << 0 << 3 << int(rollout);
        }
    }
    void eachFutureIsTheYearTheStepPathPlays()
    {
        QFETCH(int, month);
        QFETCH(int, steps);
        QFETCH(int, rollout);
        const HumanPolicy later{HumanPolicy::Kind(rollout), 0};
        const EventTable table = readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
        const Year y = yearAt(table, 20261220, month, steps);
        const Position p = y.position();
        QCOMPARE(p.month, month);
        const std::vector<Candidate> candidates = coachCandidates(p);
        QVERIFY(candidates.size() > 3);
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            for (std::uint64_t k = 0; k < 6; ++k) {
                FuturesRequest r;
                r.position = p;
                r.candidates = {candidates[c]};
                r.rollout = later;
                r.futures = 1;
                r.seed = 40 + k;
                r.threads = 1;
                const FutureFigures f = playFutures(r).at(0);
                Year windows(Year::Record::Skip);
                windows.seed(40 + k);
                windows.playFrom(p);
                const YearTotals t = stepByStep(windows, month, candidates[c].trades, later);
                QCOMPARE(f.futures, qint64(1));
                QCOMPARE(qint64(f.meanWorth), t.total[0]);
                QCOMPARE(f.worth50, t.total[0]);
                QCOMPARE(f.winShare, t.winner == 0 ? 1.0 : 0.0);
            }
        }
    }

    // A future of a walk finishes the die already thrown, then trades on.
    void aWalkPositionFinishesItsDie()
    {
        const EventTable table = readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
        Year y = yearAt(table, 7, 4);
        arrange(y).computerTrading();
        y.finishHumanTrading();
        const int die = arrange(y).startWalk();
        QVERIFY(die > 0);
        for (int t = 0; t < 40; ++t)
            arrange(y).walkTick();
        const Position p = y.position();
        QCOMPARE(p.phase, YearPhase::Walk);
        QCOMPARE(coachCandidates(p).size(), size_t(1));
        Year a(Year::Record::Skip);
        a.seed(3);
        a.playFrom(p);
        arrange(a).walkToEnd();
        Year b = y;
        arrange(b).walkToEnd();
        // The walk draws nothing: it ends where the year's own walk ends.
        QCOMPARE(a.state().square, b.state().square);
        QCOMPARE(a.state().price, b.state().price);
    }

    // What the figures rest on is the position alone: a year that differs only
    // in what the player cannot see (the seed, the source, the temperaments
    // within their labels) gets the same figures; so do 1 and 4 threads,
    // with the first estimate.
    void theFiguresRestOnWhatThePlayerSeesAlone()
    {
        const EventTable table = readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
        const Year seen = yearAt(table, 11, 5, 4);
        Year other = seen;
        other.seed(987654321);
        arrange(other).state().temperament = sameLabelsOtherValues(seen.state().temperament);
        QVERIFY(other.state().temperament != seen.state().temperament);
        auto run = [&](const Year &y, int threads, std::vector<std::vector<FutureFigures>> *estimates) {
            FuturesRequest r;
            r.position = y.position();
            r.candidates = coachCandidates(r.position);
            r.futures = 3000;
            r.firstEstimate = 1000;
            r.seed = 77;
            r.threads = threads;
            FuturesWatch w;
            if (estimates)
                w.estimate = [estimates](const std::vector<FutureFigures> &f, bool) { estimates->push_back(f); };
            return playFutures(r, w);
        };
        auto same = [](const std::vector<FutureFigures> &a, const std::vector<FutureFigures> &b) {
            if (a.size() != b.size())
                return false;
            for (std::size_t c = 0; c < a.size(); ++c)
                if (a[c].futures != b[c].futures || a[c].winShare != b[c].winShare || a[c].meanWorth != b[c].meanWorth
                    || a[c].worth5 != b[c].worth5 || a[c].worth50 != b[c].worth50 || a[c].worth95 != b[c].worth95)
                    return false;
            return true;
        };
        std::vector<std::vector<FutureFigures>> one, four;
        const auto base = run(seen, 1, &one);
        QVERIFY(same(base, run(other, 3, nullptr)));
        QVERIFY(same(base, run(seen, 4, &four)));
        QCOMPARE(one.size(), size_t(2));
        QCOMPARE(four.size(), size_t(2));
        QVERIFY(same(one[0], four[0]));
        QVERIFY(one[0][0].futures >= 1000 && one[0][0].futures < 3000);
        QVERIFY(same(one[1], base));
        // Every figure that rests on chance carries its error.
        for (const FutureFigures &f : base) {
            QCOMPARE(f.futures, qint64(3000));
            QVERIFY(f.standardError > 0 || f.winShare == 0 || f.winShare == 1);
            QVERIFY(f.worth5 <= f.worth50 && f.worth50 <= f.worth95);
        }
    }

    // The coach weighs only what the trade window allows now, as many
    // presses of 実行 as a trade takes.
    void theCandidatesAreWhatTheTradeWindowAllows()
    {
        Position p;
        p.phase = YearPhase::Trading;
        p.month = 2;
        p.assetName = assetNames();
        p.cash[0] = 10000;
        p.price[0][2] = 150;  // 66 dollars, at most
        p.price[1][2] = 0;    // its panel closed
        p.price[2][2] = 20000; // beyond the cash
        p.price[3][2] = 3;     // more than one press at the slider's end
        p.holding[0][2] = 5;
        p.holding[0][3] = 1;
        const std::vector<Candidate> c = coachCandidates(p);
        auto has = [&](Candidate::Kind k, int asset, const Orders &trades, const char *label) {
            for (const Candidate &x : c)
                if (x.kind == k && x.asset == asset && x.trades == trades)
                    return candidateLabel(x, p) == QString::fromUtf8(label);
            return false;
        };
        QVERIFY(findCandidate(c, Candidate::Nothing, 0)->trades.empty());
        QVERIFY(has(Candidate::BuyAll, 0, {{0, true, 66}}, "¥$為替を買えるだけ買う（66）"));
        QVERIFY(has(Candidate::BuyHalf, 0, {{0, true, 33}}, "¥$為替をその半分買う（33）"));
        QVERIFY(!findCandidate(c, Candidate::BuyAll, 1) && !findCandidate(c, Candidate::SellAll, 1));
        QVERIFY(!findCandidate(c, Candidate::BuyAll, 2));
        QVERIFY(has(Candidate::SellHalf, 2, {{2, false, 2}}, "Ｂ株を半分売る（2）"));
        QVERIFY(has(Candidate::SellAll, 2, {{2, false, 5}}, "Ｂ株を全部売る（5）"));
        QVERIFY(has(Candidate::BuyAll, 3, {{3, true, 3333}}, "Ｃ株を買えるだけ買う（3,333、実行4回）"));
        QVERIFY(has(Candidate::BuyHalf, 3, {{3, true, 1666}}, "Ｃ株をその半分買う（1,666、実行2回）"));
        QVERIFY(!findCandidate(c, Candidate::SellHalf, 3)); // half of one is nothing
        QVERIFY(has(Candidate::SellAll, 3, {{3, false, 1}}, "Ｃ株を全部売る（1）"));
        // Selling one asset, then buying another with all the cash that leaves.
        QVERIFY(has(Candidate::Switch, 0, {{2, false, 5}, {0, true, 733}}, "Ｂ株を全部売って（5）¥$為替を買えるだけ買う（733）"));
        QVERIFY(has(Candidate::Switch, 3, {{2, false, 5}, {3, true, 36666}}, "Ｂ株を全部売って（5）Ｃ株を買えるだけ買う（36,666、実行37回）"));
        QVERIFY(has(Candidate::Switch, 0, {{3, false, 1}, {0, true, 66}}, "Ｃ株を全部売って（1）¥$為替を買えるだけ買う（66）"));
        for (const Candidate &x : c)
            QVERIFY2(x.kind != Candidate::Switch || (x.from != 3 || x.asset != 2), "10,003 yen buys no Ｂ株");
        // Each candidate's trades are what the clamp lets through, press by press.
        for (const Candidate &x : c) {
            const std::vector<qint64> units = unitsOfEach(p, x.trades);
            for (std::size_t k = 0; k < x.trades.size(); ++k)
                QCOMPARE(units[k], x.trades[k].quantity);
        }
        p.phase = YearPhase::Walk;
        QCOMPARE(coachCandidates(p).size(), size_t(1));
    }

    // The labels the computer players' window shows are part of the
    // position: each future draws a temperament within its label, each
    // value weighted as a new game weighs it, and where the temperament
    // matters another label gives other figures.
    void theFuturesDrawTemperamentsWithinTheirLabels()
    {
        const EventTable table = readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
        Year y = yearAt(table, 11, 0);
        Position p = y.position();
        for (int i = 1; i < kPlayers; ++i)
            QCOMPARE(p.temperamentBand[size_t(i)], temperamentBand(y.state().temperament[i]));
        p.temperamentBand = {kTemperamentUnseen, 0, 3, 4};
        std::array<int, kMostRestless + 1> seen{};
        Year future(Year::Record::Skip);
        constexpr int kDraws = 20000;
        for (int k = 0; k < kDraws; ++k) {
            future.seed(std::uint64_t(k));
            future.playFrom(p);
            for (int i = 1; i < kPlayers; ++i)
                QCOMPARE(temperamentBand(future.state().temperament[i]), p.temperamentBand[size_t(i)]);
            seen[size_t(future.state().temperament[1])] += 1;
        }
        // おおざっぱ is 10 to 13 and 34 to 35, the two ends half as likely: 0.5 + 3 + 1 + 0.5 of 5.
        for (auto [value, weight] : {std::pair{10, 0.5}, {11, 1.0}, {13, 1.0}, {34, 1.0}, {35, 0.5}}) {
            const double expected = kDraws * weight / 5;
            QVERIFY2(std::abs(seen[size_t(value)] - expected) < 5 * std::sqrt(expected), qPrintable(QString::number(value)));
        }

        auto figures = [&](const std::array<int, kPlayers> &bands) {
            FuturesRequest r;
            r.position = p;
            r.position.temperamentBand = bands;
            r.candidates = coachCandidates(r.position);
            r.futures = 4000;
            r.seed = 9;
            r.threads = 2;
            return playFutures(r);
        };
        // The calmest trade longest: their runs buy or sell more against the trend.
        const auto calm = figures({kTemperamentUnseen, 1, 1, 1});
        const auto bold = figures({kTemperamentUnseen, 4, 4, 4});
        double largest = 0;
        for (std::size_t c = 0; c < calm.size(); ++c)
            largest = std::max(largest, std::abs(calm[c].winShare - bold[c].winShare)
                                            / std::sqrt(calm[c].standardError * calm[c].standardError + bold[c].standardError * bold[c].standardError + 1e-12));
        QVERIFY2(largest > 3, qPrintable(QString::number(largest)));
    }

    // One setup and one seed rule: the advice of a position is the same
    // whoever asks, and made from what the position shows.
    void theAdviceOfAPositionIsOneRequest()
    {
        const EventTable table = readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
        const Year y = yearAt(table, 11, 4);
        Year other = y;
        other.seed(424242);
        arrange(other).state().temperament = sameLabelsOtherValues(y.state().temperament);
        const FuturesRequest a = adviceRequest(y.position(), kCoachAdvice);
        const FuturesRequest b = adviceRequest(other.position(), kCoachAdvice);
        QCOMPARE(a.seed, b.seed);
        QCOMPARE(a.futures, kCoachAdvice.futures);
        QCOMPARE(a.rollout.kind, HumanPolicy::PlayOn);
        // Another label, another position, other futures.
        Position relabelled = y.position();
        relabelled.temperamentBand[1] = (relabelled.temperamentBand[1] + 1) % kTemperamentBands;
        QVERIFY(adviceRequest(relabelled, kCoachAdvice).seed != a.seed);
    }

    // A chance is a prediction: over years played by a player, the chance
    // shown for the move it made comes true as often as it says. Exactly
    // for the player who plays on (it is the futures' own rollout), loosely
    // for the coach, which plays on better than its rollout.
    void theChancesComeTrue_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("years");
        QTest::addColumn<double>("slack"); // points beyond 3 standard errors
        QTest::newRow("plays on") << int(HumanPolicy::PlayOn) << 400 << 0.0;
        QTest::newRow("coach") << int(HumanPolicy::Coach) << 10 << 15.0;
    }
    void theChancesComeTrue()
    {
        QFETCH(int, policy);
        QFETCH(int, years);
        QFETCH(double, slack);
        const EventTable table = readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
        struct Seen {
            HumanPolicy policy;
            mutable std::array<Position, kWalks> at{};
            mutable std::array<Orders, kWalks> made{};
            void orders(const Sight &sight, Orders &out) const
            {
                policy.orders(sight, out);
                at[std::size_t(sight.month())] = sight.position();
                made[std::size_t(sight.month())] = out;
            }
        };
        for (int month : {0, 6}) {
            double sum = 0, squares = 0;
            for (int g = 0; g < years; ++g) {
                const Seen seen{HumanPolicy{HumanPolicy::Kind(policy), 0}};
                Year y(Year::Record::Skip);
                y.setTable(table);
                y.seed(3'000'000 + std::uint64_t(g));
                y.newGame(QStringLiteral("名無し様"), 37);
                y.playToEnd(seen);
                FuturesRequest r = adviceRequest(seen.at[std::size_t(month)], {1000, 0});
                r.candidates = {Candidate{Candidate::Nothing, 0, seen.made[std::size_t(month)]}};
                const double d = playFutures(r).at(0).winShare - (yearTotals(y.state()).winner == 0 ? 1.0 : 0.0);
                sum += d;
                squares += d * d;
            }
            const double mean = sum / years;
            const double error = std::sqrt(std::max(0.0, squares / years - mean * mean) / years);
            QVERIFY2(std::abs(mean) <= 3 * error + slack / 100 + 0.005,
                     qPrintable(QStringLiteral("month %1: the chance less the result %2 ± %3").arg(month).arg(mean).arg(error)));
        }
    }

    void aCancelledRunGivesWhatItPlayed()
    {
        const EventTable table = readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
        const Year y = yearAt(table, 3, 2);
        FuturesRequest r;
        r.position = y.position();
        r.candidates = coachCandidates(r.position);
        r.futures = 200'000;
        r.threads = 2;
        std::atomic<bool> cancel = false;
        FuturesWatch w;
        w.cancel = &cancel;
        qint64 seen = 0;
        w.progress = [&](qint64 done, qint64 asked) {
            QCOMPARE(asked, r.futures);
            seen = done;
            if (done > 0)
                cancel = true;
        };
        const std::vector<FutureFigures> f = playFutures(r, w);
        QVERIFY(seen > 0);
        QVERIFY(f[0].futures > 0 && f[0].futures < r.futures);
        for (const FutureFigures &x : f)
            QCOMPARE(x.futures, f[0].futures);
    }
};

QTEST_GUILESS_MAIN(TestFutures)
#include "test_futures.moc"
