#include "TableTuner.h"
#include "Tables.h"
#include <QTest>

namespace {

// Square 9 alone sets stock C, to ten times its opening price: the player
// who plays on buys before it and wins nearly every year.
EventTable playOnWinsNearlyAll() { return ::oneSquareDecides(9, true); }

TuneRequest smallRequest(const EventTable &table, int threads)
{
    TuneRequest q;
    q.table = table;
    q.threads = threads;
    q.seed = 11;
    q.screenYears = 1024;
    q.searchYears = 2048;
    q.confirmYears = 20'000;
    q.mostEvaluations = 6000;
    q.seconds = 0; // the budget alone, so that the result is the same on any machine
    q.targets.goodLowest = 0.30;
    q.targets.goodHighest = 0.80;
    q.targets.computerBand = 0.06;
    q.targets.idleHighest = 0.05;
    return q;
}

} // namespace

class TestTableTuner : public QObject {
    Q_OBJECT
private slots:
    // The player who plays on wins nearly every year on the table as it is;
    // the tuner's answer brings it inside the band on years it never searched,
    // with at most three squares changed and every "no change" mark kept.
    void aGoodPlayersTableIsBroughtWithinItsTargets()
    {
        const EventTable table = playOnWinsNearlyAll();
        const TuneResult r = tuneTable(smallRequest(table, 2));
        QVERIFY2(r.before.good > 0.9, qPrintable(QString::number(r.before.good)));
        QVERIFY(!r.missedBefore.empty());
        QVERIFY(!r.proposals.empty());
        const TuneProposal &answer = r.proposals.back();
        QVERIFY(r.unreached.empty());
        QVERIFY(answer.missed.empty());
        QVERIFY(answer.squares >= 1 && answer.squares <= 3);
        QCOMPARE(answer.confirmed.years, 20'000);
        QVERIFY(answer.confirmed.good >= 0.30 && answer.confirmed.good <= 0.80);
        QVERIFY(answer.confirmed.goodHalfWidth > 0 && answer.confirmed.goodHalfWidth < 0.01);
        // Proposals come with more squares each, and only the last meets the targets.
        for (std::size_t k = 0; k + 1 < r.proposals.size(); ++k) {
            QVERIFY(r.proposals[k].squares < r.proposals[k + 1].squares);
            QVERIFY(!r.proposals[k].missed.empty() || distanceFromTargets(r.proposals[k].searched, smallRequest(table, 2).targets, true) > 0);
        }
        for (const TuneProposal &p : r.proposals) {
            const EventTable edited = withEdits(table, p.edits);
            for (int i = 0; i < kEvents; ++i)
                for (int j = 0; j < kAssets; ++j)
                    if (table[size_t(i)][size_t(j)] == QLatin1String("-1"))
                        QCOMPARE(edited[size_t(i)][size_t(j)], QStringLiteral("-1"));
            for (const PriceEdit &e : p.edits) {
                QVERIFY(e.square >= 1 && e.square <= kSquares);
                QCOMPARE(e.before, table[size_t(e.square)][size_t(e.asset)]);
                QVERIFY(e.after != e.before && e.after.toInt() >= 1);
            }
        }
    }

    // A table that already meets its targets is left as it is.
    void aBalancedTableGetsNoEdits()
    {
        TuneRequest q = smallRequest(playOnWinsNearlyAll(), 2);
        q.targets.goodLowest = 0;
        q.targets.goodHighest = 1;
        q.targets.idleHighest = 1;
        q.targets.computerBand = 1;
        const TuneResult r = tuneTable(q);
        QVERIFY(r.proposals.empty());
        QVERIFY(r.unreached.empty());
        QCOMPARE(r.evaluations, 1);
    }

    // The same request gives the same proposals, figure for figure, on one thread and on several.
    void theSameRequestGivesTheSameProposalsOnAnyThreads()
    {
        TuneRequest one = smallRequest(playOnWinsNearlyAll(), 1);
        // Fewer years and a budget cut short (the cut too is the budget's):
        // what is compared is the result, not the tuning.
        one.screenYears = 256;
        one.searchYears = 512;
        one.mostEvaluations = 700;
        one.confirmYears = 2048;
        TuneRequest three = one;
        three.threads = 3;
        const TuneResult a = tuneTable(one);
        const TuneResult b = tuneTable(three);
        QCOMPARE(a.evaluations, b.evaluations);
        QCOMPARE(a.proposals.size(), b.proposals.size());
        QVERIFY(!a.proposals.empty());
        for (std::size_t k = 0; k < a.proposals.size(); ++k) {
            const TuneProposal &x = a.proposals[k];
            const TuneProposal &y = b.proposals[k];
            QCOMPARE(x.edits.size(), y.edits.size());
            for (std::size_t e = 0; e < x.edits.size(); ++e) {
                QCOMPARE(x.edits[e].square, y.edits[e].square);
                QCOMPARE(x.edits[e].asset, y.edits[e].asset);
                QCOMPARE(x.edits[e].after, y.edits[e].after);
            }
            QCOMPARE(x.searched.good, y.searched.good);
            QCOMPARE(x.confirmed.good, y.confirmed.good);
            QCOMPARE(x.confirmed.computer, y.confirmed.computer);
        }
    }

    // A cancel stops the search and says so.
    void aCancelStops()
    {
        std::atomic<bool> cancel{true};
        TuneWatch w;
        w.cancel = &cancel;
        const TuneResult r = tuneTable(smallRequest(playOnWinsNearlyAll(), 2), w);
        QVERIFY(r.cancelled);
        QVERIFY(r.evaluations <= 1);
    }
};

QTEST_GUILESS_MAIN(TestTableTuner)
#include "test_table_tuner.moc"
