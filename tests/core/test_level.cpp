#include "Level.h"
#include "YearCode.h"
#include <QTest>
#include <cmath>

namespace {
using KeptYear = std::vector<KeptDecision>;

// A year of twelve months: choices are the costs of the months not obvious,
// the rest obvious at a cost of obvious (which must never count).
KeptYear yearOf(const std::vector<double> &choices, double obvious = 30)
{
    KeptYear y;
    for (int month = 0; month < 12; ++month)
        y.push_back(month < int(choices.size()) ? KeptDecision{choices[size_t(month)], false} : KeptDecision{obvious, true});
    return y;
}

double mean(const std::vector<double> &v)
{
    double sum = 0;
    for (double x : v)
        sum += x;
    return sum / double(v.size());
}

MonthReview monthWith(qint64 best, std::optional<qint64> second, qint64 made)
{
    MonthReview m;
    m.coachBestWins = best;
    m.secondWins = second;
    m.bestWins = std::max(best, made);
    m.afterDecision = made;
    return m;
}
} // namespace

Q_DECLARE_METATYPE(std::vector<KeptYear>)
Q_DECLARE_METATYPE(std::vector<double>)

class TestLevel : public QObject {
    Q_OBJECT
private slots:
    // A month is obvious when the coach's best wins at least 2 points more
    // than its second, counted in whole futures; one with no second is obvious.
    void aMonthIsObviousWhenItsBestStandsTwoPointsClear_data()
    {
        QTest::addColumn<qint64>("best");
        QTest::addColumn<qint64>("second"); // -1: none
        QTest::addColumn<bool>("obvious");
        QTest::newRow("exactly 2 points") << qint64(5200) << qint64(5000) << true;
        QTest::newRow("a future short of 2 points") << qint64(5199) << qint64(5000) << false;
        QTest::newRow("the same") << qint64(5000) << qint64(5000) << false;
        QTest::newRow("far apart") << qint64(9000) << qint64(100) << true;
        QTest::newRow("no second") << qint64(10) << qint64(-1) << true;
    }
    void aMonthIsObviousWhenItsBestStandsTwoPointsClear()
    {
        QFETCH(qint64, best);
        QFETCH(qint64, second);
        QFETCH(bool, obvious);
        const MonthReview m = monthWith(best, second < 0 ? std::nullopt : std::optional<qint64>(second), 4000);
        QCOMPARE(obviousMonth(m, 10000), obvious);
    }

    // What a review keeps: a month each, its cost in points against the
    // best the month allowed (the human's own when it did better), and
    // whether it was obvious.
    void aReviewKeepsEachMonthsCostAndWhetherItWasObvious()
    {
        ReviewOfYear r;
        r.futures = 10000;
        r.months = {monthWith(6000, 5900, 5450), monthWith(6000, 5000, 6000), monthWith(3000, 2990, 3100)};
        const KeptYear kept = keptDecisions(r);
        QCOMPARE(kept.size(), std::size_t(3));
        QCOMPARE(kept[0], (KeptDecision{5.5, false}));
        QCOMPARE(kept[1], (KeptDecision{0, true}));
        QCOMPARE(kept[2], (KeptDecision{0, false}));
    }

    // The level over hand-made years: the obvious months never count, each
    // part of the year takes its own months, the years are told.
    void theLevelCountsTheDecisionsThatWereNotObvious_data()
    {
        QTest::addColumn<std::vector<KeptYear>>("years");
        QTest::addColumn<int>("decisions");
        QTest::addColumn<double>("meanCost");
        QTest::addColumn<QList<int>>("partDecisions");
        QTest::addColumn<QList<double>>("partMeans");

        QTest::newRow("no years") << std::vector<KeptYear>{} << 0 << 0.0 << QList<int>{0, 0, 0} << QList<double>{0, 0, 0};
        QTest::newRow("every month obvious") << std::vector<KeptYear>{yearOf({}), yearOf({})} << 0 << 0.0 << QList<int>{0, 0, 0}
                                             << QList<double>{0, 0, 0};
        QTest::newRow("the first part only") << std::vector<KeptYear>{yearOf({1, 2, 3})} << 3 << 2.0 << QList<int>{3, 0, 0}
                                             << QList<double>{2, 0, 0};
        const std::vector<double> all{0, 0, 1, 1, 2, 2, 3, 3, 10, 10, 20, 20};
        QTest::newRow("a year of choices") << std::vector<KeptYear>{yearOf(all)} << 12 << mean(all) << QList<int>{4, 4, 4}
                                           << QList<double>{0.5, 2.5, 15};
        // Two years: a part's mean is over the decisions, not a mean of the years'.
        QTest::newRow("two years weigh by decisions") << std::vector<KeptYear>{yearOf({4}), yearOf({1, 1, 1, 1, 7})} << 6 << 15.0 / 6
                                                      << QList<int>{5, 1, 0} << QList<double>{8.0 / 5, 7, 0};
        // Obvious months among the choices, in the last part.
        KeptYear mixed = yearOf(all);
        mixed[9].obvious = mixed[10].obvious = true;
        QTest::newRow("obvious months inside a part") << std::vector<KeptYear>{mixed} << 10 << (mean(all) * 12 - 30) / 10
                                                      << QList<int>{4, 4, 2} << QList<double>{0.5, 2.5, 15};
    }
    void theLevelCountsTheDecisionsThatWereNotObvious()
    {
        QFETCH(std::vector<KeptYear>, years);
        QFETCH(int, decisions);
        QFETCH(double, meanCost);
        QFETCH(QList<int>, partDecisions);
        QFETCH(QList<double>, partMeans);
        const Level level = levelOf(years);
        QCOMPARE(level.years, int(years.size()));
        QCOMPARE(level.whole.decisions, decisions);
        QCOMPARE(level.whole.known(), decisions > 0);
        QVERIFY2(std::abs(level.whole.meanCost - meanCost) < 1e-9, qPrintable(QString::number(level.whole.meanCost)));
        for (int p = 0; p < kYearParts; ++p) {
            QCOMPARE(level.parts[size_t(p)].decisions, partDecisions[p]);
            QVERIFY2(std::abs(level.parts[size_t(p)].meanCost - partMeans[p]) < 1e-9, qPrintable(QString::number(p)));
        }
    }

    // The mean's 95 % interval: ± 1.96 standard errors of the costs within
    // 0 to 100; the whole scale for a single decision; a spread of at least
    // 2 points, so that a few decisions of the same cost claim no certainty.
    void theIntervalKeepsAWidthAtFewDecisions_data()
    {
        QTest::addColumn<std::vector<double>>("costs");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        const double z = kInterval95;
        QTest::newRow("one decision") << std::vector<double>{3} << 0.0 << 100.0;
        QTest::newRow("three of nothing") << std::vector<double>{0, 0, 0} << 0.0 << z * 2 / std::sqrt(3.0);
        QTest::newRow("four the same") << std::vector<double>{5, 5, 5, 5} << 5 - z * 2 / 2 << 5 + z * 2 / 2;
        // 0, 10, 20, 30: mean 15, standard deviation sqrt(500/3).
        const double half = z * std::sqrt(500.0 / 3) / 2;
        QTest::newRow("spread wider than the least") << std::vector<double>{0, 10, 20, 30} << 15 - half << 15 + half;
        QTest::newRow("near the top, cut at 100") << std::vector<double>{100, 100, 90} << 96.6666666666 - z * std::sqrt(100.0 / 3) / std::sqrt(3.0)
                                                  << 100.0;
    }
    void theIntervalKeepsAWidthAtFewDecisions()
    {
        QFETCH(std::vector<double>, costs);
        QFETCH(double, low);
        QFETCH(double, high);
        const LevelFigure f = levelFigure(costs);
        QCOMPARE(f.decisions, int(costs.size()));
        QVERIFY2(std::abs(f.interval.low - low) < 1e-6 && std::abs(f.interval.high - high) < 1e-6,
                 qPrintable(QStringLiteral("%1 to %2").arg(f.interval.low).arg(f.interval.high)));
        QVERIFY(f.interval.low <= f.meanCost && f.meanCost <= f.interval.high);
        QVERIFY(!levelFigure({}).known());
    }

    // Each boundary of the ladder belongs to the rung below it; the words of
    // each rung's bounds say the same numbers.
    void theRungsMeetAtTheirBoundaries_data()
    {
        QTest::addColumn<double>("meanCost");
        QTest::addColumn<int>("rung");
        QTest::newRow("nothing lost") << 0.0 << 0;
        QTest::newRow("just under the first") << 0.4999 << 0;
        for (int r = 0; r < kRungs - 1; ++r)
            QTest::newRow(qPrintable(QStringLiteral("at boundary %1").arg(r))) << kRungBelow[size_t(r)] << r + 1;
        QTest::newRow("everything lost") << 100.0 << kRungs - 1;
    }
    void theRungsMeetAtTheirBoundaries()
    {
        QFETCH(double, meanCost);
        QFETCH(int, rung);
        QCOMPARE(rungOf(meanCost), rung);
        QCOMPARE(rungBounds(0), QStringLiteral("0.5点未満"));
        QCOMPARE(rungBounds(2), QStringLiteral("1.5～2.5点"));
        QCOMPARE(rungBounds(kRungs - 1), QStringLiteral("7点から"));
        QCOMPARE(rungName(0), QStringLiteral("名人"));
        QCOMPARE(rungName(kRungs - 1), QStringLiteral("入門"));
    }

    // From the ranking: the human's entries of years with codes, those
    // played with the coach or the tutor left out, those never reviewed
    // passed by, the latest first and at most 20; each left out counted.
    void theRankingsLevelRestsOnItsLatestUnassistedYears()
    {
        RankingTable ranking{};
        std::vector<RankedYear> years;
        int slot = 0;
        auto add = [&](const QString &name, const QDate &date, RankedYear y) {
            ranking[slot] = rankingEntry(5000000 - slot, 370000, name, date);
            y.entry = ranking[slot];
            if (y.code.isEmpty())
                y.code = codeText({std::uint64_t(100 + slot), 37, 5});
            years.push_back(y);
            ++slot;
        };
        const QDate day(2026, 12, 1);
        RankedYear coached, tutored, plain, reviewed, costly;
        coached.coached = tutored.tutored = true;
        coached.decisions = tutored.decisions = yearOf({50, 50});
        reviewed.decisions = yearOf({1});
        costly.decisions = yearOf({9});
        add(QStringLiteral("名無し様"), day, coached);
        add(QStringLiteral("名無し様"), day, tutored);
        add(QStringLiteral("ＣＯＰ－1"), day, costly); // a computer player's entry is none of the human's
        add(QStringLiteral("名無し様"), day, plain);
        // 22 reviewed years, the oldest the costly ones: two fall outside the 20.
        for (int k = 0; k < 22; ++k)
            add(QStringLiteral("名無し様"), day.addDays(k < 2 ? -10 - k : k), k < 2 ? costly : reviewed);
        // An entry with no year is none either.
        ranking[slot++] = rankingEntry(10, 370000, QStringLiteral("名無し様"), day);

        const RankedLevel r = levelOfRanking(ranking, years);
        QCOMPARE(r.assisted, 2);
        QCOMPARE(r.unreviewed, 1);
        QCOMPARE(r.moreThanUsed, 2);
        QCOMPARE(r.level.years, kLevelYears);
        QCOMPARE(r.level.whole.decisions, kLevelYears);
        QCOMPARE(r.level.whole.meanCost, 1.0);
        QCOMPARE(r.level.rung(), 1);

        // Without the newer ones, the costly years count.
        const RankedLevel few = levelOfRanking(ranking, {years.begin(), years.begin() + 6});
        QCOMPARE(few.level.years, 2);
        QCOMPARE(few.level.whole.meanCost, 9.0);
        QCOMPARE(few.moreThanUsed, 0);
        QCOMPARE(few.unreviewed, 1);
    }
};

QTEST_APPLESS_MAIN(TestLevel)
#include "test_level.moc"
