#include "PlayedGame.h"
#include "Review.h"
#include "Settlement.h"
#include "SimulationStatistics.h"
#include "Tables.h"
#include <QTest>

namespace {

const QString kSample = QStringLiteral(FIXTURES "/../../data/sample.txt");

// A year of the table played with the policy: what the review is asked for.
template <class Policy>
ReviewRequest playedYear(const EventTable &table, std::uint64_t seed, const Policy &policy, bool &won)
{
    Year y;
    playGame(y, seed, table, 0, {}, 37);
    y.playToEnd(policy);
    won = yearTotals(y.state()).winner == 0;
    ReviewRequest r;
    r.table = table;
    r.code = y.code();
    r.name = QStringLiteral("名無し様");
    r.trades = y.tradesMade();
    return r;
}

// Every figure of two reviews.
void compareReviews(const ReviewOfYear &a, const ReviewOfYear &b)
{
    QCOMPARE(a.months.size(), b.months.size());
    for (std::size_t k = 0; k < a.months.size(); ++k) {
        QCOMPARE(a.months[k].before, b.months[k].before);
        QCOMPARE(a.months[k].afterDecision, b.months[k].afterDecision);
        QCOMPARE(a.months[k].afterWalk, b.months[k].afterWalk);
        QCOMPARE(a.months[k].bestWins, b.months[k].bestWins);
        QCOMPARE(a.months[k].best.trades, b.months[k].best.trades);
        QCOMPARE(a.months[k].secondWins, b.months[k].secondWins);
    }
    QCOMPARE(a.won, b.won);
    QCOMPARE(a.accuracy, b.accuracy);
}

} // namespace

class TestReview : public QObject {
    Q_OBJECT
private slots:
    // The first chance, every decision's change and every walk's change add
    // up to the result, whoever played and however the dice fell.
    void skillAndLuckAddUpToTheResult_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("policy"); // -1 the sample's trades, else a HumanPolicy
        QTest::addColumn<int>("asset");
        for (quint64 seed : {1ull, 7ull, 123456789ull})
            for (auto [policy, asset] : {std::pair{-1, 0}, {int(HumanPolicy::Yen), 0}, {int(HumanPolicy::Hold), 1}, {int(HumanPolicy::Hold), 3},
                                         {int(HumanPolicy::Coach), 0}})
                QTest::addRow("seed %llu, policy %d:%d", seed, policy, asset) << seed << policy << asset;
    }
    void skillAndLuckAddUpToTheResult()
    {
        QFETCH(quint64, seed);
        QFETCH(int, policy);
        QFETCH(int, asset);
        const EventTable table = readTable(kSample);
        bool won = false;
        std::vector<TradeMade> sample;
        for (const HumanTrade &t : sampleHumanTrades())
            sample.push_back({t.month, t.asset, t.buy, t.quantity});
        ReviewRequest r = policy < 0 ? playedYear(table, seed, TradesAsMade{sample}, won)
                                     : playedYear(table, seed, HumanPolicy{HumanPolicy::Kind(policy), asset}, won);
        r.futures = 256;
        const ReviewOfYear review = reviewYear(r);
        QVERIFY(review.complete);
        QCOMPARE(review.months.size(), std::size_t(kWalks));
        // The trades replayed end as the year did.
        QCOMPARE(review.won, won);
        qint64 sum = review.first();
        double lostPoints = 0;
        for (const MonthReview &m : review.months) {
            QVERIFY(m.bestWins >= m.afterDecision && m.bestWins >= m.before);
            QCOMPARE(m.mark, reviewMark(m.lost(), r.futures));
            sum += m.decision() + m.luck();
            lostPoints += pointsOf(m.lost(), r.futures);
        }
        QCOMPARE(sum, review.result());
        QCOMPARE(review.months.back().afterWalk, won ? r.futures : 0);
        QCOMPARE(review.accuracy, std::max(0.0, 100.0 - lostPoints / kWalks));
        // Doing nothing changes nothing; taking the coach's best costs nothing.
        for (const MonthReview &m : review.months) {
            if (m.made.empty())
                QCOMPARE(m.decision(), 0);
            if (policy == int(HumanPolicy::Coach) && m.made == m.best.trades)
                QCOMPARE(m.lost(), 0);
        }
        for (const TurningPoint &t : review.turningPoints)
            QVERIFY(t.change != 0);
    }

    // Fixed seeds of the month's futures: the same review every time, on any
    // number of threads.
    void theReviewIsTheSameOnAnyNumberOfThreads()
    {
        const EventTable table = readTable(kSample);
        bool won = false;
        ReviewRequest r = playedYear(table, 42, HumanPolicy{HumanPolicy::Hold, 2}, won);
        r.futures = 512;
        r.threads = 1;
        const ReviewOfYear one = reviewYear(r);
        r.threads = 0;
        double lastShare = -1;
        int reports = 0;
        ReviewWatch watch;
        watch.progress = [&](double share) {
            QVERIFY(share >= lastShare && share <= 1.0 + 1e-12);
            lastShare = share;
            ++reports;
        };
        const ReviewOfYear every = reviewYear(r, watch);
        compareReviews(one, every);
        QVERIFY(reports >= kWalks);
        QCOMPARE(lastShare, 1.0);
        r.threads = 3;
        compareReviews(one, reviewYear(r));
    }

    // The review asks for the futures as the coach window does: its best of
    // a month, and the chances around it, are what the coach showed for the
    // position at the start of that month's trading, in the year as the
    // windows played it (a record kept, the walk tick by tick); so is the
    // second best, which tells an obvious month.
    void theReviewsBestIsWhatTheCoachShowed()
    {
        const EventTable table = readTable(kSample);
        const QList<HumanTrade> trades = sampleHumanTrades();
        Year windows;
        playGame(windows, 31, table, 0, trades, 37);
        std::vector<TradeMade> asked;
        for (const HumanTrade &t : trades)
            asked.push_back({t.month, t.asset, t.buy, t.quantity});
        ReviewRequest r;
        r.table = table;
        r.code = windows.code();
        r.name = QStringLiteral("名無し様");
        r.trades = asked;
        QCOMPARE(r.futures, kCoachAdvice.futures);
        const ReviewOfYear review = reviewYear(r);
        QCOMPARE(review.months.size(), std::size_t(kWalks));
        for (int month : {0, 5, 11}) {
            playOn(windows, month, trades);
            QCOMPARE(windows.state().month, month);
            const Position shown = windows.position();
            const FuturesRequest coach = adviceRequest(shown, kCoachAdvice);
            const std::vector<FutureFigures> f = playFutures(coach);
            const MonthReview &m = review.months[std::size_t(month)];
            QCOMPARE(m.best.trades, coach.candidates[bestCandidate(f)].trades);
            QCOMPARE(m.before, f.front().wins);
            QVERIFY(m.bestWins >= f[bestCandidate(f)].wins);
            QCOMPARE(m.coachBestWins, f[bestCandidate(f)].wins);
            std::vector<qint64> wins;
            for (const FutureFigures &c : f)
                wins.push_back(c.wins);
            std::sort(wins.rbegin(), wins.rend());
            QVERIFY(wins.size() > 1);
            QCOMPARE(m.secondWins, std::optional<qint64>(wins[1]));
        }
    }

    // A cancelled review says so and stops at once.
    void aCancelledReviewIsIncomplete()
    {
        const EventTable table = readTable(kSample);
        bool won = false;
        const ReviewRequest r = playedYear(table, 5, HumanPolicy{}, won);
        std::atomic<bool> cancel = true;
        ReviewWatch watch;
        watch.cancel = &cancel;
        QVERIFY(!reviewYear(r, watch).complete);
    }

    void marksAtTheThresholds_data()
    {
        QTest::addColumn<qint64>("lost");
        QTest::addColumn<qint64>("futures");
        QTest::addColumn<int>("mark");
        QTest::newRow("nothing lost") << 0LL << 1000LL << int(ReviewMark::None);
        QTest::newRow("just under 5") << 49LL << 1000LL << int(ReviewMark::None);
        QTest::newRow("5 points") << 50LL << 1000LL << int(ReviewMark::Dubious);
        QTest::newRow("just under 10") << 203LL << 2048LL << int(ReviewMark::Dubious);
        QTest::newRow("10 points") << 100LL << 1000LL << int(ReviewMark::Mistake);
        QTest::newRow("just under 15") << 307LL << 2048LL << int(ReviewMark::Mistake);
        QTest::newRow("15 points of 2048") << 308LL << 2048LL << int(ReviewMark::Blunder);
        QTest::newRow("everything") << 2048LL << 2048LL << int(ReviewMark::Blunder);
    }
    void marksAtTheThresholds()
    {
        QFETCH(qint64, lost);
        QFETCH(qint64, futures);
        QFETCH(int, mark);
        QCOMPARE(int(reviewMark(lost, futures)), mark);
    }

    // The coach as a player takes one of its candidates, the same for the same position.
    void theCoachPlaysItsBestCandidate()
    {
        const EventTable table = readTable(kSample);
        Year y;
        playGame(y, 9, table, 0, {}, 37);
        const Position p = y.position();
        Orders first, again;
        coachOrders(Sight(y), first);
        coachOrders(Sight(y), again);
        QCOMPARE(first, again);
        bool found = false;
        for (const Candidate &c : coachCandidates(p))
            found = found || c.trades == first;
        QVERIFY(found);

        // In the lab, the same years on one thread and on several.
        SimulationOptions o;
        o.policy = HumanPolicy{HumanPolicy::Coach, 0};
        o.games = 20;
        o.threads = 1;
        const RunStatistics one = runSimulation(table, o);
        o.threads = 3;
        const RunStatistics three = runSimulation(table, o);
        QCOMPARE(one.games, 20);
        QCOMPARE(one.wins, three.wins);
        QCOMPARE(one.totals[0].mean(), three.totals[0].mean());
    }
};

QTEST_GUILESS_MAIN(TestReview)
#include "test_review.moc"
