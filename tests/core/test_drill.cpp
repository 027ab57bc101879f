// Drills: a month of the player's own year rebuilt from its code and the
// trades before it, the schedule of spaced repetition, and the drills'
// file written whole through every kill.
#include "Drill.h"
#include "Files.h"
#include "Futures.h"
#include "PlayedGame.h"
#include "Tables.h"
#include "Year.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSample = QStringLiteral(FIXTURES "/../../data/sample.txt");
const QDate kDay(2027, 1, 5);

// The first thing two positions differ in, or nothing.
QString positionDifference(const Position &a, const Position &b)
{
    if (a.phase != b.phase || a.month != b.month || a.square != b.square)
        return QStringLiteral("phase, month or square");
    if (a.price != b.price)
        return QStringLiteral("prices");
    if (a.cash != b.cash || a.holding != b.holding || a.startCash != b.startCash)
        return QStringLiteral("cash or holdings");
    if (a.playerName != b.playerName || a.assetName != b.assetName)
        return QStringLiteral("names");
    if (a.computerTrades != b.computerTrades)
        return QStringLiteral("the computer players' trades");
    if (!(a.computersAt.player == b.computersAt.player && a.computersAt.asset == b.computersAt.asset) || a.humanThrough != b.humanThrough)
        return QStringLiteral("where the trading stands");
    if (a.temperamentBand != b.temperamentBand)
        return QStringLiteral("the temperaments shown");
    for (int e = 0; e < kEvents; ++e)
        if (a.table.event[e].description != b.table.event[e].description)
            return QStringLiteral("the table");
    return {};
}

Drill drillAt(std::uint64_t seed, int month)
{
    Drill d;
    d.code = {seed, 37, 0x12345};
    d.name = QStringLiteral("名無し様");
    d.month = month;
    d.due = kDay;
    return d;
}
} // namespace

class TestDrill : public QObject {
    Q_OBJECT
private slots:
    // The month as the windows reached it (a computer step and a walk tick
    // at a time, the trades pressed in their months) and as the drill
    // plays it again from the code and the trades before it are one position.
    void aDrillRebuildsItsPositionExactly_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("startUnits");
        QTest::newRow("month 0, nothing traded yet") << quint64(4242) << 0 << 10;
        QTest::newRow("month 3, holdings bought and sold") << quint64(4242) << 3 << 10;
        QTest::newRow("month 7, after a trade cut by the clamp") << quint64(977) << 7 << 37;
        QTest::newRow("the last month") << quint64(31337) << kWalks - 1 << 100;
    }
    void aDrillRebuildsItsPositionExactly()
    {
        QFETCH(quint64, seed);
        QFETCH(int, month);
        QFETCH(int, startUnits);
        const EventTable table = readTable(kSample);
        Year played;
        playGame(played, seed, table, month, sampleHumanTrades(), startUnits);
        QCOMPARE(played.state().month, month);
        const Position seen = played.position();

        const Drill d = drillOfPlayed(played);
        const std::optional<Position> rebuilt = drillPosition(d, table);
        QVERIFY(rebuilt);
        QCOMPARE(positionDifference(*rebuilt, seen), QString());
        // And so the coach's futures of it are the same futures.
        QCOMPARE(adviceSeed(*rebuilt), adviceSeed(seen));
    }

    // The drill's month weighed again on the advice's futures is the month
    // the review weighed: the same best candidate, as many futures won.
    void aDrillIsWeighedAsItsReviewWeighedIt()
    {
        const EventTable table = readTable(kSample);
        Year played;
        playGame(played, 977, table, kWalks, sampleHumanTrades(), 37);
        ReviewRequest request;
        request.table = table;
        request.code = played.code();
        request.name = played.state().playerName[0];
        request.trades = played.tradesMade();
        request.futures = 2000;
        const ReviewOfYear review = reviewYear(request);
        QVERIFY(review.complete);
        for (const int month : {0, 5, 9}) {
            const MonthReview &m = review.months[size_t(month)];
            Drill d;
            d.code = request.code;
            d.name = request.name;
            d.month = month;
            for (const TradeMade &t : request.trades)
                if (t.month < month)
                    d.trades.push_back(t);
            const std::optional<Position> p = drillPosition(d, table);
            QVERIFY(p);
            const FuturesRequest asked = adviceRequest(*p, {request.futures, 0});
            const std::vector<FutureFigures> f = playFutures(asked);
            const std::size_t best = bestCandidate(f);
            QCOMPARE(asked.candidates[best].trades, m.best.trades);
            QCOMPARE(f[0].wins, m.before);
            QVERIFY(f[best].wins == m.bestWins || m.afterDecision == m.bestWins);
        }
    }

    // A drill that is not of this table, or whose trades the year could not
    // have made, gives no position rather than another one.
    void aDrillThatCannotBeRebuiltGivesNoPosition_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("another table") << "table";
        QTest::newRow("a trade beyond the cash") << "cash";
        QTest::newRow("a trade of the month itself") << "month";
    }
    void aDrillThatCannotBeRebuiltGivesNoPosition()
    {
        QFETCH(QString, fault);
        const EventTable table = readTable(kSample);
        Year played;
        playGame(played, 4242, table, 2, sampleHumanTrades());
        Drill d = drillOfPlayed(played);
        QVERIFY(drillPosition(d, table));
        if (fault == "table")
            d.code.tableHash ^= 1;
        else if (fault == "cash")
            d.trades.push_back({1, 2, true, 100000000});
        else
            d.trades.push_back({2, 1, true, 1});
        QVERIFY(!drillPosition(d, table));
    }

    // The months a review marked ? or ?? become drills, each with the
    // trades before it and its own apart, due the next day.
    void theMistakesOfAReviewedYearBecomeDrills()
    {
        ReviewOfYear review;
        review.futures = 10000;
        review.complete = true;
        // The costs in futures lost: 4.99, 5, 9.99, 10 and 15 points.
        const std::vector<qint64> lost{499, 500, 999, 1000, 1500};
        for (int m = 0; m < int(lost.size()); ++m) {
            MonthReview r;
            r.month = m;
            r.afterDecision = 1000;
            r.bestWins = 1000 + lost[size_t(m)];
            r.mark = reviewMark(r.lost(), review.futures);
            review.months.push_back(r);
        }
        const std::vector<TradeMade> trades{{0, 1, true, 5}, {3, 2, true, 7}, {3, 2, true, 1}, {4, 0, false, 9}};
        const YearCode code{99, 37, 0x12345};
        const std::vector<Drill> drills = drillsOfYear(review, code, QStringLiteral("太郎"), trades, QStringLiteral("/t/sample.txt"), kDay);
        QCOMPARE(int(drills.size()), 2);
        QCOMPARE(drills[0].month, 3);
        QCOMPARE(drills[0].trades, (std::vector<TradeMade>{{0, 1, true, 5}}));
        QCOMPARE(drills[0].made, (std::vector<TradeMade>{{3, 2, true, 7}, {3, 2, true, 1}}));
        QCOMPARE(drills[0].cost, 10.0);
        QCOMPARE(drills[1].month, 4);
        QCOMPARE(drills[1].trades.size(), size_t(3));
        QCOMPARE(drills[1].cost, 15.0);
        for (const Drill &d : drills) {
            QCOMPARE(d.due, kDay.addDays(1));
            QCOMPARE(d.code, code);
            QCOMPARE(d.name, QStringLiteral("太郎"));
            QCOMPARE(d.wellInARow, 0);
        }
        // A review cut short gives none.
        review.complete = false;
        QVERIFY(drillsOfYear(review, code, QString(), trades, QString(), kDay).empty());
    }

    // Answers on the days given, each a cost in futures of 10,000: where the
    // drill stands after each, and the day it comes back.
    void theScheduleGrowsWithAnswersWellAndStartsAgainOnAMiss_data()
    {
        QTest::addColumn<QList<int>>("answerDays");   // days after kDay
        QTest::addColumn<QList<int>>("lost");         // futures lost of 10,000
        QTest::addColumn<QList<int>>("dueDays");      // days after kDay, after each answer
        QTest::addColumn<QList<int>>("wellInARow");
        QTest::newRow("well on each day it is due: 1, 3, 7, 21, then 21 again")
            << QList<int>{0, 1, 4, 11, 32, 53} << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{1, 4, 11, 32, 53, 74}
            << QList<int>{1, 2, 3, 4, 4, 4};
        QTest::newRow("exactly 2 points is well, a futures more is missed")
            << QList<int>{0, 1} << QList<int>{200, 201} << QList<int>{1, 2} << QList<int>{1, 0};
        QTest::newRow("a miss starts the gaps again")
            << QList<int>{0, 1, 4, 5, 6} << QList<int>{0, 0, 900, 0, 0} << QList<int>{1, 4, 5, 6, 9} << QList<int>{1, 2, 0, 1, 2};
        QTest::newRow("missed again and again, the next day each time")
            << QList<int>{0, 1, 2} << QList<int>{5000, 1500, 300} << QList<int>{1, 2, 3} << QList<int>{0, 0, 0};
        QTest::newRow("answered late, the gap counts from the answer")
            << QList<int>{0, 9} << QList<int>{0, 0} << QList<int>{1, 12} << QList<int>{1, 2};
    }
    void theScheduleGrowsWithAnswersWellAndStartsAgainOnAMiss()
    {
        QFETCH(QList<int>, answerDays);
        QFETCH(QList<int>, lost);
        QFETCH(QList<int>, dueDays);
        QFETCH(QList<int>, wellInARow);
        Drill d = drillAt(1, 4);
        for (qsizetype k = 0; k < answerDays.size(); ++k) {
            const QDate on = kDay.addDays(answerDays[k]);
            QVERIFY2(!dueDrills({d}, on).empty(), qPrintable(QStringLiteral("answer %1 asked before it was due").arg(k)));
            scheduleAnswer(d, answeredWell(lost[k], 10000), on);
            QCOMPARE(d.due, kDay.addDays(dueDays[k]));
            QCOMPARE(d.wellInARow, wellInARow[k]);
            // Not due again before its day.
            QVERIFY(dueDrills({d}, d.due.addDays(-1)).empty());
            QCOMPARE(nextDue({d}, on), std::optional<QDate>(d.due));
        }
    }

    // The file holds the drills as they were, a month drilled already is
    // not added twice, and a month got wrong again starts its gaps afresh.
    void theFileKeepsEachMonthOnceWithItsSchedule()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("drills.json");
        std::vector<Drill> none;
        QCOMPARE(readDrills(path, none).status, FileResult::Missing);

        Drill a = drillAt(1, 3);
        a.trades = {{0, 1, true, 5}, {2, 0, false, 3}};
        a.made = {{3, 2, true, 7}};
        a.cost = 12.5;
        a.tablePath = folder.filePath("サンプル.txt");
        const Drill b = drillAt(1, 8);
        const Drill c = drillAt(2, 3);
        QVERIFY_FILE(addDrills(path, {a, b}));
        QVERIFY_FILE(addDrills(path, {c}));
        std::vector<Drill> read;
        QVERIFY_FILE(readDrills(path, read));
        QCOMPARE(read, (std::vector<Drill>{a, b, c}));

        QVERIFY_FILE(recordAnswer(path, a, true, kDay));
        QVERIFY_FILE(recordAnswer(path, a, true, kDay.addDays(1)));
        QVERIFY_FILE(readDrills(path, read));
        QCOMPARE(read[0].wellInARow, 2);
        QCOMPARE(read[0].due, kDay.addDays(4));
        QCOMPARE(read[1], b);

        // The same month of the same year reviewed again, got wrong again.
        Drill again = a;
        again.trades.clear();
        again.due = kDay.addDays(2);
        QVERIFY_FILE(addDrills(path, {again}));
        QVERIFY_FILE(readDrills(path, read));
        QCOMPARE(int(read.size()), 3);
        QCOMPARE(read[0].trades, a.trades);
        QCOMPARE(read[0].wellInARow, 0);
        QCOMPARE(read[0].due, kDay.addDays(2));
        QVERIFY(!QFileInfo::exists(path + ".lock"));
    }

    // A file that is no drills' file is kept beside itself before the next
    // save, and the save goes on with the new drills.
    void aDamagedFileIsKeptBesideItself_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut short") << QByteArray("{\"zelmora\":\"zelmora-drills\",\"format\":1,\"drills\":[{\"code\"");
        QTest::newRow("another program's JSON") << QByteArray("{\"drills\":[]}");
        QTest::newRow("a drill of no month") << QByteArray("{\"zelmora\":\"zelmora-drills\",\"format\":1,\"drills\":[{\"code\":\"X\",\"month\":12}]}");
    }
    void aDamagedFileIsKeptBesideItself()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        const QString path = folder.filePath("drills.json");
        writeBytes(path, bytes);
        std::vector<Drill> read;
        QCOMPARE(readDrills(path, read).status, FileResult::Failed);
        QVERIFY_FILE(addDrills(path, {drillAt(1, 2)}));
        QCOMPARE(bytesOf(path + ".bak"), bytes);
        QVERIFY_FILE(readDrills(path, read));
        QCOMPARE(read, std::vector<Drill>{drillAt(1, 2)});
    }

    // A copy of the game killed at any moment of its saves leaves the file
    // whole: the drills of every save through, in order, and never part of one.
    void theFileSurvivesAKillInTheMiddleOfAWrite()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("drills.json");
        int saved = 0;
        int cutShort = 0;
        for (int round = 0; round < 20; ++round) {
            QProcess saver;
            saver.start(QStringLiteral(DRILL_SAVER), {path});
            QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
            QVERIFY2(saver.waitForReadyRead(30000), saver.readAllStandardError().constData());
            // Killed the moment a save's temporary file stands, before it takes the file's place.
            QElapsedTimer waited;
            waited.start();
            const QStringList temporary{QStringLiteral("drills.json.zelmora-save-*")};
            while (QDir(folder.path()).entryList(temporary, QDir::Files | QDir::Hidden).isEmpty() && waited.elapsed() < 5000) {
            }
            saver.kill();
            QVERIFY(saver.waitForFinished(5000));

            std::vector<Drill> read;
            QVERIFY_FILE(readDrills(path, read));
            QVERIFY(int(read.size()) > saved);
            saved = int(read.size());
            for (int k = 0; k < saved; ++k)
                QVERIFY2(sameDrill(read[size_t(k)], drillAt(std::uint64_t(k / kWalks), k % kWalks)), qPrintable(QString::number(k)));
            // Nothing beside it but the lock and a save cut short, which a later save removes once it is old.
            for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)) {
                QVERIFY2(name == "drills.json" || name == "drills.json.lock" || name.startsWith("drills.json.zelmora-save-"), qPrintable(name));
                if (name.startsWith("drills.json.zelmora-save-")) {
                    ++cutShort;
                    QFile::remove(folder.filePath(name));
                }
            }
        }
        QVERIFY2(cutShort > 0, "no kill came in the middle of a write");
    }
};

QTEST_GUILESS_MAIN(TestDrill)
#include "test_drill.moc"
