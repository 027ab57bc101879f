// The tutor speaks of a move that surely costs what the player chose to be
// told of, and of nothing within the noise of its futures.
#include "PlayedGame.h"
#include "Tables.h"
#include "Tutor.h"
#include "Year.h"
#include <QTest>

Q_DECLARE_METATYPE(Orders)

namespace {

const QString kSample = QStringLiteral(FIXTURES "/../../data/sample.txt");

// Where month's trading opens in the sample's year of the seed, the human never trading before.
Position openedAt(std::uint64_t seed, int month)
{
    Year y(Year::Record::Skip);
    playGame(y, seed, readTable(kSample), 0, {}, 37);
    y.playUntil(month, HumanPolicy{HumanPolicy::Yen, 0});
    return y.position();
}

} // namespace

class TestTutor : public QObject {
    Q_OBJECT
private slots:
    // A move is weighed against the month's best on the month's own futures:
    // the best's figures and the pairing are those of the whole month's table.
    void aMoveIsWeighedOnTheMonthsOwnFutures()
    {
        const TutorMonth m = tutorMonth(openedAt(7, 8), 4);
        QVERIFY(m.complete);
        QCOMPARE(m.request.futures, kCoachAdvice.futures);
        for (std::size_t c = 0; c < m.figures.size(); ++c) {
            const TutorVerdict v = judgeMove(m, m.request.candidates[c].trades, ReviewMark::Dubious, 3);
            QCOMPARE(v.lost, m.figures[m.best].wins - m.figures[c].wins);
            QCOMPARE(v.pairedError, m.figures[c].errorAgainstBest);
            QCOMPARE(v.best.trades, m.request.candidates[m.best].trades);
        }
    }

    // Fixed positions of the sample (the human in yen until then): a sure
    // mistake is told at the severity chosen, and nothing within the noise,
    // below the severity, or no worse than the best.
    void aWarningOnlyForASureMistakeOfTheSeverityChosen_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("month");
        QTest::addColumn<Orders>("move");
        QTest::addColumn<int>("severity");
        QTest::addColumn<qint64>("futures"); // 0: the tutor's
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("sure");
        QTest::addColumn<int>("mark");
        const int none = int(ReviewMark::None), dubious = int(ReviewMark::Dubious), mistake = int(ReviewMark::Mistake),
                  blunder = int(ReviewMark::Blunder);
        QTest::newRow("all the cash into Ａ株 where Ｂ株 is best") << 7ull << 8 << Orders{{1, true, 52}} << mistake << qint64(0) << true << true << blunder;
        QTest::newRow("doing nothing where Ｃ株 is best") << 1ull << 8 << Orders{} << blunder << qint64(0) << true << true << blunder;
        QTest::newRow("half the cash into Ｂ株, told from ?!") << 20261220ull << 8 << Orders{{2, true, 63}} << dubious << qint64(0) << true << true << dubious;
        QTest::newRow("the same, below ?") << 20261220ull << 8 << Orders{{2, true, 63}} << mistake << qint64(0) << false << true << dubious;
        QTest::newRow("the same on 100 futures: within the noise") << 20261220ull << 8 << Orders{{2, true, 63}} << dubious << qint64(100) << false << false << dubious;
        QTest::newRow("the best itself") << 7ull << 8 << Orders{{2, true, 205}} << dubious << qint64(0) << false << false << none;
        QTest::newRow("a sure mistake, the tutor off") << 7ull << 8 << Orders{{1, true, 52}} << none << qint64(0) << false << true << blunder;
    }
    void aWarningOnlyForASureMistakeOfTheSeverityChosen()
    {
        QFETCH(quint64, seed);
        QFETCH(int, month);
        QFETCH(Orders, move);
        QFETCH(int, severity);
        QFETCH(qint64, futures);
        QFETCH(bool, warned);
        QFETCH(bool, sure);
        QFETCH(int, mark);
        const TutorMonth m = tutorMonth(openedAt(seed, month), 4);
        const TutorVerdict v = judgeMove(m, move, ReviewMark(severity), 4, nullptr, futures);
        QCOMPARE(v.warn, warned);
        QCOMPARE(v.sure(), sure);
        QCOMPARE(int(v.mark), mark);
        QCOMPARE(v.move, move);
        QCOMPARE(v.futures, futures > 0 ? futures : kTutorAdvice.futures);
        // Sure: at least three paired standard errors from nothing.
        if (v.sure())
            QVERIFY(double(v.lost) / double(v.futures) >= kTutorSureErrors * v.pairedError);
    }

    // Of the warnings on a few fixed positions, at most one in twenty turns
    // round when the same two moves are played on ten times the futures.
    void aWarningHoldsOnTenTimesTheFutures()
    {
        qint64 warnings = 0, wrong = 0;
        for (std::uint64_t seed : {1ull, 7ull, 20261220ull})
            for (int month : {3, 8}) {
                const TutorMonth m = tutorMonth(openedAt(seed, month), 4);
                for (const Candidate &c : m.request.candidates) {
                    if (!judgeMove(m, c.trades, ReviewMark::Dubious, 4).warn)
                        continue;
                    ++warnings;
                    wrong += judgeMove(m, c.trades, ReviewMark::Dubious, 4, nullptr, 10 * kTutorAdvice.futures).lost <= 0;
                }
            }
        QVERIFY2(warnings >= 10, qPrintable(QString::number(warnings)));
        QVERIFY2(wrong * 20 <= warnings, qPrintable(QStringLiteral("%1 of %2").arg(wrong).arg(warnings)));
    }
};

QTEST_GUILESS_MAIN(TestTutor)
#include "test_tutor.moc"
