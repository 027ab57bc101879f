#include "FileErrors.h"
#include "Files.h"
#include "PlayedGame.h"
#include "Ranking.h"
#include "Tables.h"
#include "Field.h"
#include "YearKeeper.h"
#include "YearSave.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

namespace {

const QDate kDay(2026, 12, 20);

// A year played on the engine to the trading of month, with trades, and
// kept by keeper as the flow keeps it.
void playAndKeep(YearKeeper &keeper, Year &y, const QString &tablePath, int month, const QList<HumanTrade> &trades = {})
{
    playGame(y, 4242, readTable(tablePath), month, trades);
    keeper.beginYear();
    for (const HumanTrade &t : trades)
        if (t.month == month)
            y.trade(t.asset, t.buy, t.quantity);
    QVERIFY_FILE(keeper.keep(y, tablePath));
}

// The rest of a kept year, to its settlement.
void playToTheEnd(Year &y)
{
    playOn(y, kWalks, {});
    y.settle();
}

// The ranking a settlement shows, empty before it is saved into, as each year's own was.
RankingTable &shownRanking()
{
    static RankingTable shown;
    shown = {};
    return shown;
}

int entriesIn(const QString &rankingPath)
{
    RankingTable ranking{};
    readRanking(rankingPath, ranking);
    return int(std::count_if(ranking.begin(), ranking.end(), [](const QString &e) { return !e.isEmpty(); }));
}

// A list of trades: braces alone would take a list of one for a copy of it.
QJsonValue tradesOf(std::initializer_list<QJsonArray> trades)
{
    QJsonArray list;
    for (const QJsonArray &t : trades)
        list.append(t);
    return list;
}

QJsonObject jsonIn(const QString &path) { return QJsonDocument::fromJson(bytesOf(path)).object(); }

} // namespace

class TestYearKeeping : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString table_;

    QString rankingPath() const { return dir_->filePath(QStringLiteral("ranking.dat")); }
    QString savePath() const { return dir_->filePath(QStringLiteral("year.json")); }
    // A year kept by a copy of the game that then stopped, as a kill leaves it.
    void keptYear(int month, const QList<HumanTrade> &trades = {}, Year *played = nullptr)
    {
        YearKeeper keeper(rankingPath(), savePath());
        Year y;
        playAndKeep(keeper, y, table_, month, trades);
        if (played)
            *played = y;
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        table_ = dir_->filePath(QStringLiteral("events.txt"));
        QVERIFY(QFile::copy(QStringLiteral(FIXTURES "/../../data/sample.txt"), table_));
    }
    void cleanup() { dir_.reset(); }

    // The year goes from the disk only once the ranking holds it. A ranking
    // that cannot be saved leaves it to be continued and ranked later; a stop
    // after the ranking's save and before the save's removal leaves a save
    // the next start knows to be ranked.
    void theKeptYearGoesOnlyOnceTheRankingHoldsIt_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("a folder where the ranking goes") << QStringLiteral("ranking.dat");
        QTest::newRow("a lock left as a folder") << QStringLiteral("ranking.dat.lock");
    }
    void theKeptYearGoesOnlyOnceTheRankingHoldsIt()
    {
        QFETCH(QString, obstacle);
        {
            YearKeeper keeper(rankingPath(), savePath());
            Year y;
            playAndKeep(keeper, y, table_, kWalks - 1, {{0, 1, true, 3}});
            playToTheEnd(y);
            QVERIFY(QDir(dir_->path()).mkdir(obstacle));
            const FileResult r = keeper.recordInRanking(y, shownRanking(), kDay);
            QCOMPARE(r.status, FileResult::Failed);
            QVERIFY2(r.error.contains(QStringLiteral("続きの記録に残してあります")), qPrintable(r.error));
            QVERIFY(QFileInfo::exists(savePath()));
            QVERIFY(!keeper.holds());
        }
        QVERIFY(QDir(dir_->path()).rmdir(obstacle));

        // The next start continues it at its settlement, the last month not
        // to be played again, and ranks it.
        YearKeeper keeper(rankingPath(), savePath());
        const YearKeeper::Kept seen = keeper.look();
        QCOMPARE(seen.state, YearKeeper::Kept::Saved);
        QCOMPARE(seen.save.phase, KeptPhase::Settlement);
        Year y;
        QString tablePath;
        QVERIFY_FILE(keeper.continueInto(y, tablePath));
        QCOMPARE(tablePath, table_);
        QCOMPARE(y.phase(), YearPhase::Settled);
        QVERIFY(y.settle());
        const QByteArray kept = bytesOf(savePath());
        QVERIFY_FILE(keeper.recordInRanking(y, shownRanking(), kDay));
        QVERIFY(!QFileInfo::exists(savePath()));
        QCOMPARE(entriesIn(rankingPath()), kPlayers);

        // Stopped before the save's removal: the save comes back, and goes unoffered.
        writeBytes(savePath(), kept);
        YearKeeper next(rankingPath(), savePath());
        QCOMPARE(next.look().state, YearKeeper::Kept::None);
        QVERIFY(!QFileInfo::exists(savePath()));
        QCOMPARE(entriesIn(rankingPath()), kPlayers);
    }

    // A ranking saved with its years file unwritable (a folder or a link
    // there) keeps the year as ranked until its codes and marks are written:
    // the settlement says so, each start tries again and says why, the year
    // is not offered to be played again, and once the file can be written
    // the entries get their codes and the human's its marks, and all of
    // them the field played for the ranking.
    void aRankingSavedInPartKeepsTheYearUntilItsYearsAreWritten_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a folder where the years go") << false;
        QTest::newRow("a link where the years go") << true;
    }
    void aRankingSavedInPartKeepsTheYearUntilItsYearsAreWritten()
    {
        QFETCH(bool, link);
        const QString years = dir_->filePath(QStringLiteral("ranking.years"));
        const QString elsewhere = dir_->filePath(QStringLiteral("elsewhere"));
        if (link) {
            writeBytes(elsewhere, "not ours");
            QVERIFY(QFile::link(elsewhere, years));
        } else {
            QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("ranking.years")));
        }
        const YearMarks marks{true, true, QString()};
        QString code;
        std::vector<qint64> field;
        {
            YearKeeper keeper(rankingPath(), savePath());
            Year y;
            playAndKeep(keeper, y, table_, kWalks - 1, {{0, 1, true, 3}});
            playToTheEnd(y);
            code = codeText(y.code());
            field = playField(y.table(), y.code()).totals();
            std::sort(field.begin(), field.end());
            const std::uint64_t played = fieldsPlayed();
            const FileResult r = keeper.recordInRanking(y, shownRanking(), kDay, {}, marks);
            QCOMPARE(fieldsPlayed() - played, std::uint64_t(1));
            QCOMPARE(r.status, FileResult::Partly);
            QVERIFY2(r.error.contains(QStringLiteral("次に起動したときにもう一度書きます")), qPrintable(r.error));
            QCOMPARE(entriesIn(rankingPath()), kPlayers);
        }
        YearSave kept;
        QVERIFY_FILE(readYearSave(savePath(), kept));
        QCOMPARE(kept.phase, KeptPhase::Ranked);
        QCOMPARE(kept.rankedEntries.size(), kPlayers);

        // Not yet: said why, kept, and nothing to play.
        for (int start = 0; start < 2; ++start) {
            YearKeeper keeper(rankingPath(), savePath());
            const YearKeeper::Kept seen = keeper.look();
            QCOMPARE(seen.state, YearKeeper::Kept::Unwritten);
            QVERIFY2(seen.message.contains(QStringLiteral("ranking.years")) && seen.message.contains(link ? QStringLiteral("リンク") : QStringLiteral("フォルダ")),
                     qPrintable(seen.message));
            QVERIFY(QFileInfo::exists(savePath()));
            Year y;
            QString tablePath;
            QCOMPARE(keeper.continueInto(y, tablePath).status, FileResult::Failed);
            QCOMPARE(entriesIn(rankingPath()), kPlayers);
        }
        if (link)
            QVERIFY(QFile::remove(years));
        else
            QVERIFY(QDir(dir_->path()).rmdir(QStringLiteral("ranking.years")));
        YearKeeper keeper(rankingPath(), savePath());
        QCOMPARE(keeper.look().state, YearKeeper::Kept::None);
        QVERIFY(!QFileInfo::exists(savePath()));
        RankingTable ranking{};
        QVERIFY_FILE(readRanking(rankingPath(), ranking));
        const auto paired = yearsOfRanking(ranking, readRankingYears(rankingPath()));
        int marked = 0;
        for (int k = 0; k < kPlayers; ++k) {
            QCOMPARE(paired[size_t(k)].code, code);
            QCOMPARE(paired[size_t(k)].id, kept.id);
            QCOMPARE(paired[size_t(k)].field, field);
            if (paired[size_t(k)].coached) {
                ++marked;
                QVERIFY(paired[size_t(k)].resumed);
                QCOMPARE(paired[size_t(k)].entry, kept.rankedEntries.at(0));
            }
        }
        QCOMPARE(marked, 1);
        if (link)
            QCOMPARE(bytesOf(elsewhere), QByteArray("not ours"));
    }

    // A save that cannot be written whole leaves the last one as it was.
    void aSaveCutShortLeavesTheLastOne_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("a file size limit of 1 KiB") << 1024;
        QTest::newRow("a full disk") << 0;
    }
    void aSaveCutShortLeavesTheLastOne()
    {
        QFETCH(int, limit);
        YearKeeper keeper(rankingPath(), savePath());
        Year y;
        playAndKeep(keeper, y, table_, 0, {{0, 1, true, 1}});
        const QByteArray before = bytesOf(savePath());
        QVERIFY(before.size() < 1024);
        // Enough trades for a save above the limit.
        for (int n = 0; n < 200; ++n)
            y.trade(1, n % 2 == 1, 1);
        FileResult r;
        {
            WriteLimit cut(rlim_t(limit), WriteLimit::Ignored);
            r = keeper.keep(y, table_);
        }
        QCOMPARE(r.status, FileResult::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("途中までしか書けませんでした")), qPrintable(r.error));
        QCOMPARE(bytesOf(savePath()), before);
        QCOMPARE(QDir(dir_->path()).entryList({QStringLiteral("year.json.*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("year.json.lock")});
    }

    // A continued year replays only what the game itself could have done:
    // each trade within the cash or the holding of its moment, in order, in
    // the months of the year, and a time of play that fits. Anything else is
    // refused with why, moved aside, and the year in play stays as it was.
    void aCraftedSaveIsRefused_data()
    {
        QTest::addColumn<QJsonValue>("trades");
        QTest::addColumn<QJsonValue>("playSeconds");
        QTest::addColumn<QString>("why");
        const QString replay = QStringLiteral("この一年ではできない取引か時間");
        const QString form = QStringLiteral("取引の記録がありえない形です");
        const QString values = QStringLiteral("月、時間、名前か表の場所がありえない値です");
        const QString trade = QStringLiteral("取引がありえない値です");
        const QJsonValue seconds(95);
        QTest::newRow("a purchase beyond the cash")
            << tradesOf({{0, 1, 1, qint64(103301766812773490)}}) << seconds << replay;
        QTest::newRow("one unit more than the cash buys") << tradesOf({{0, 1, 1, 21}}) << seconds << replay;
        QTest::newRow("a sale of what is not held") << tradesOf({{0, 2, 0, 1}}) << seconds << replay;
        QTest::newRow("a sale beyond the holding")
            << tradesOf({{0, 1, 1, 3}, {1, 1, 0, 4}}) << seconds << replay;
        QTest::newRow("months out of order")
            << tradesOf({{2, 1, 1, 1}, {0, 1, 1, 1}}) << seconds << replay;
        QTest::newRow("the longest time of play") << QJsonValue(QJsonArray{}) << QJsonValue(std::numeric_limits<qint64>::max()) << values;
        QTest::newRow("trades that are an object") << QJsonValue(QJsonObject{}) << seconds << form;
        QTest::newRow("trades that are null") << QJsonValue(QJsonValue::Null) << seconds << form;
        QTest::newRow("no trades") << QJsonValue(QJsonValue::Undefined) << seconds << form;
        QTest::newRow("a sale told as 2") << tradesOf({{0, 1, 2, 1}}) << seconds << trade;
        QTest::newRow("units as a fraction") << tradesOf({{0, 1, 1, 1.5}}) << seconds << trade;
    }
    void aCraftedSaveIsRefused()
    {
        QFETCH(QJsonValue, trades);
        QFETCH(QJsonValue, playSeconds);
        QFETCH(QString, why);
        keptYear(3);
        QJsonObject o = jsonIn(savePath());
        if (trades.isUndefined())
            o.remove(QStringLiteral("trades"));
        else
            o[QStringLiteral("trades")] = trades;
        o[QStringLiteral("playSeconds")] = playSeconds;
        writeBytes(savePath(), QJsonDocument(o).toJson());

        YearKeeper keeper(rankingPath(), savePath());
        Year y;
        y.setTable(readTable(table_));
        y.newGame(QStringLiteral("今の年"), 20);
        const GameState before = y.state();
        QString tablePath = QStringLiteral("as it was");
        const FileResult r = keeper.continueInto(y, tablePath);
        QCOMPARE(r.status, FileResult::Failed);
        QVERIFY2(r.error.contains(why), qPrintable(r.error));
        QCOMPARE(tablePath, QStringLiteral("as it was"));
        QCOMPARE(y.state().playerName[0], before.playerName[0]);
        QCOMPARE(y.state().playerMoney, before.playerMoney);
        QCOMPARE(y.state().holding, before.holding);
        QVERIFY(!keeper.holds());
        // Told once, then out of the way, kept for whoever wants to look.
        const YearKeeper::Kept kept = keeper.look();
        QVERIFY(kept.state == YearKeeper::Kept::Damaged || kept.state == YearKeeper::Kept::None);
        QVERIFY(!QFileInfo::exists(savePath()));
        QVERIFY(QFileInfo::exists(savePath() + QStringLiteral(".damaged")));
    }

    // Where in its month a year was kept, and its marks, are what the game
    // writes or refused as damaged; a save from before they were kept reads
    // as before (in a trading, unmarked).
    void aCraftedPhaseOrMarkIsRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("a phase of no name") << QStringLiteral("phase") << QJsonValue(QStringLiteral("walked"));
        QTest::newRow("a settlement before month 11") << QStringLiteral("phase") << QJsonValue(QStringLiteral("settlement"));
        QTest::newRow("the trading written out") << QStringLiteral("phase") << QJsonValue(QStringLiteral("trading"));
        QTest::newRow("coached as a text") << QStringLiteral("coached") << QJsonValue(QStringLiteral("yes"));
        QTest::newRow("paused as a number") << QStringLiteral("paused") << QJsonValue(1);
        QTest::newRow("tutored as a number") << QStringLiteral("tutored") << QJsonValue(1);
        QTest::newRow("an entry challenged as a number") << QStringLiteral("challenged") << QJsonValue(5);
        QTest::newRow("an entry longer than any") << QStringLiteral("challenged") << QJsonValue(QString(121, u'x'));
    }
    void aCraftedPhaseOrMarkIsRefused()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        keptYear(3);
        QJsonObject o = jsonIn(savePath());
        o[key] = value;
        writeBytes(savePath(), QJsonDocument(o).toJson());
        YearSave save;
        bool damaged = false;
        QCOMPARE(readYearSave(savePath(), save, &damaged).status, FileResult::Failed);
        QVERIFY(damaged);
    }

    // A year continued carries the marks it was kept with, and is told as
    // resumed when its save was kept while playing (a stop after it kept
    // nothing of what came next): not after a pause, nor for a save from
    // before stops were told, nor at a settlement, whose totals are final.
    void aContinuedYearCarriesItsMarks_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("paused"); // "yes", "no", or "" for none written
        QTest::addColumn<bool>("resumed");
        QTest::newRow("kept while playing") << 3 << "no" << true;
        QTest::newRow("kept by a pause") << 3 << "yes" << false;
        QTest::newRow("kept before stops were told") << 3 << "" << false;
        QTest::newRow("kept at the settlement") << kWalks << "no" << false;
    }
    void aContinuedYearCarriesItsMarks()
    {
        QFETCH(int, month);
        QFETCH(QString, paused);
        QFETCH(bool, resumed);
        const YearMarks marks{true, false, QStringLiteral(" 5000000/300000の時/ＡＢ  2026/01/02"), true};
        {
            YearKeeper keeper(rankingPath(), savePath());
            Year y;
            playGame(y, 4242, readTable(table_), month, {});
            keeper.beginYear();
            QVERIFY_FILE(keeper.keep(y, table_, marks, paused == "yes" ? YearKeeper::Stop::Paused : YearKeeper::Stop::Playing));
        }
        if (paused.isEmpty()) {
            QJsonObject o = jsonIn(savePath());
            o.remove(QStringLiteral("paused"));
            writeBytes(savePath(), QJsonDocument(o).toJson());
        }
        YearKeeper keeper(rankingPath(), savePath());
        Year y;
        QString tablePath;
        YearMarks back;
        QVERIFY_FILE(keeper.continueInto(y, tablePath, &back));
        QCOMPARE(back.coached, true);
        QCOMPARE(back.tutored, true);
        QCOMPARE(back.challenged, marks.challenged);
        QCOMPARE(back.resumed, resumed);
        QCOMPARE(y.phase(), month == kWalks ? YearPhase::Settled : YearPhase::Trading);
    }

    // A year whose trades were all made by the game continues, however many
    // ask for more than the cash or the holding (the clamp cut them then).
    void aYearOfClampedTradesContinues()
    {
        const QList<HumanTrade> trades = sampleHumanTrades();
        Year played;
        keptYear(9, trades, &played);
        YearKeeper other(rankingPath(), savePath());
        Year again;
        QString tablePath;
        QVERIFY_FILE(other.continueInto(again, tablePath));
        QCOMPARE(again.state().playerMoney, played.state().playerMoney);
        QCOMPARE(again.state().holding, played.state().holding);
        QCOMPARE(again.tradesMade(), played.tradesMade());
    }

    // The kept year is held by the copy that plays it: another says it is
    // played elsewhere and neither continues it, drops it nor writes over it,
    // until the first lets it go or is gone.
    void aKeptYearIsHeldByTheCopyThatPlaysIt()
    {
        keptYear(2, {{2, 1, true, 2}});
        YearKeeper first(rankingPath(), savePath());
        YearKeeper second(rankingPath(), savePath());
        Year a, b;
        QString tablePath;
        QVERIFY_FILE(first.continueInto(a, tablePath));
        const QByteArray kept = bytesOf(savePath());

        const YearKeeper::Kept seen = second.look();
        QCOMPARE(seen.state, YearKeeper::Kept::Elsewhere);
        QVERIFY2(seen.message.contains(QStringLiteral("ほかに開いているZELMORAが遊んでいます")), qPrintable(seen.message));
        const FileResult continued = second.continueInto(b, tablePath);
        QCOMPARE(continued.status, FileResult::Failed);
        QCOMPARE(continued.error, seen.message);
        QCOMPARE(second.drop().status, FileResult::Failed);
        b.setTable(readTable(table_));
        b.newGame(QStringLiteral("別の年"), 10);
        second.beginYear();
        b.trade(0, true, 1);
        QCOMPARE(second.keep(b, table_).status, FileResult::Failed);
        QCOMPARE(bytesOf(savePath()), kept);

        // Ranked by the first only once.
        playToTheEnd(a);
        QVERIFY_FILE(first.recordInRanking(a, shownRanking(), kDay));
        QCOMPARE(second.look().state, YearKeeper::Kept::None);
        QCOMPARE(entriesIn(rankingPath()), kPlayers);
    }

    // A lock left by a copy that is gone holds nothing.
    void aLockOfACopyThatIsGoneIsTakenOver()
    {
        keptYear(1);
        QProcess gone;
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        writeBytes(dir_->filePath(QStringLiteral("year.json.lock")),
                   QByteArray::number(pid) + "\nzelmora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        YearKeeper keeper(rankingPath(), savePath());
        QCOMPARE(keeper.look().state, YearKeeper::Kept::Saved);
        Year y;
        QString tablePath;
        QVERIFY_FILE(keeper.continueInto(y, tablePath));
    }

    // A save that cannot be read may be whole: it is told and left. One that
    // holds no year is moved aside beside those moved before, none lost.
    void unreadableSavesStayAndDamagedOnesAreAllKept()
    {
        YearKeeper keeper(rankingPath(), savePath());
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("year.json")));
        YearKeeper::Kept kept = keeper.look();
        QCOMPARE(kept.state, YearKeeper::Kept::Unreadable);
        QVERIFY2(kept.message.contains(QStringLiteral("そのまま残してあります")), qPrintable(kept.message));
        QVERIFY(QFileInfo(savePath()).isDir());
        QVERIFY(QDir(dir_->path()).rmdir(QStringLiteral("year.json")));

        keptYear(1);
        const QByteArray whole = bytesOf(savePath());
        QFile::setPermissions(savePath(), {});
        QFile probe(savePath());
        const bool rootReads = probe.open(QIODevice::ReadOnly);
        probe.close();
        if (!rootReads) {
            kept = keeper.look();
            QCOMPARE(kept.state, YearKeeper::Kept::Unreadable);
            QCOMPARE(bytesOf(savePath() + QStringLiteral(".damaged")), QByteArray());
        }
        QFile::setPermissions(savePath(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(bytesOf(savePath()), whole);
        QCOMPARE(keeper.look().state, YearKeeper::Kept::Saved);

        for (const QByteArray damaged : {QByteArray("{\"format\": 1"), QByteArray("[]"), QByteArray("\x00", 1)}) {
            writeBytes(savePath(), damaged);
            kept = keeper.look();
            QCOMPARE(kept.state, YearKeeper::Kept::Damaged);
            QVERIFY(!QFileInfo::exists(savePath()));
        }
        QCOMPARE(bytesOf(savePath() + QStringLiteral(".damaged")), QByteArray("{\"format\": 1"));
        QCOMPARE(bytesOf(savePath() + QStringLiteral(".damaged2")), QByteArray("[]"));
        QCOMPARE(bytesOf(savePath() + QStringLiteral(".damaged3")), QByteArray("\x00", 1));
        QVERIFY2(kept.message.contains(QDir::toNativeSeparators(savePath() + QStringLiteral(".damaged3"))), qPrintable(kept.message));
    }

    // Whatever the game keeps, it reads back: the most trades it keeps, each
    // at its longest, fit the reader's limit; one more is refused when
    // written and when read.
    void whatTheGameKeepsItReadsBack()
    {
        YearSave save;
        save.code = YearCode{kCodeSeeds - 1, kMostUnits, (1u << 20) - 1};
        save.id = QStringLiteral("ffffffffffffffff");
        save.tablePath = QStringLiteral("/") + QString(4000, QChar(u'表'));
        save.name = QString(8, QChar(u'"'));
        save.month = kWalks - 1;
        save.playSeconds = kMostPlaySeconds;
        save.trades.assign(size_t(kMostKeptTrades), TradeMade{kWalks - 1, kAssets - 1, true, std::numeric_limits<qint64>::max()});
        QVERIFY_FILE(writeYearSave(savePath(), save));
        QVERIFY(QFileInfo(savePath()).size() < kMaxFileSize);
        YearSave back;
        QVERIFY_FILE(readYearSave(savePath(), back));
        QCOMPARE(back.trades.size(), save.trades.size());
        QCOMPARE(back.id, save.id);
        QCOMPARE(back.tablePath, save.tablePath);

        // A ranked year's field, whole at totals past a double's 53 bits.
        YearSave ranked = save;
        ranked.trades.clear();
        ranked.phase = KeptPhase::Ranked;
        ranked.rankedEntries = {QStringLiteral(" 1/100000の時/名無し様  2026/12/20")};
        ranked.field = {std::numeric_limits<qint64>::min(), -1, (qint64(1) << 61) + 1, std::numeric_limits<qint64>::max()};
        QVERIFY_FILE(writeYearSave(savePath(), ranked));
        QVERIFY_FILE(readYearSave(savePath(), back));
        QCOMPARE(back.field, ranked.field);
        QVERIFY_FILE(writeYearSave(savePath(), save));

        const QByteArray written = bytesOf(savePath());
        save.trades.push_back(save.trades.back());
        const FileResult refused = writeYearSave(savePath(), save);
        QCOMPARE(refused.status, FileResult::Failed);
        QVERIFY2(refused.error.contains(QString::number(kMostKeptTrades)), qPrintable(refused.error));
        QCOMPARE(bytesOf(savePath()), written);
        QJsonObject o = jsonIn(savePath());
        QJsonArray trades = o.value(QStringLiteral("trades")).toArray();
        trades.append(trades.at(0));
        o[QStringLiteral("trades")] = trades;
        writeBytes(savePath(), QJsonDocument(o).toJson(QJsonDocument::Compact));
        QCOMPARE(readYearSave(savePath(), back).status, FileResult::Failed);
    }

    // No save is written through a link: what it points to stays as it was.
    void noSaveGoesThroughALink()
    {
        const QString secret = dir_->filePath(QStringLiteral("secret"));
        writeBytes(secret, "private");
        QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::link(secret, savePath()));
        YearKeeper keeper(rankingPath(), savePath());
        Year y;
        playGame(y, 7, readTable(table_), 1, {});
        keeper.beginYear();
        const FileResult r = keeper.keep(y, table_);
        QCOMPARE(r.status, FileResult::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("リンク")) && r.error.contains(secret), qPrintable(r.error));
        QCOMPARE(bytesOf(secret), QByteArray("private"));
    }

    // Only this program's own leftovers go: files of the user's beside the
    // ranking and the kept year, of every name the clean-up once took for a
    // temporary file, stay through a year, a kill and a restart, while the
    // temporary files of saves cut short go once a copy holds their lock.
    void onlyOurOwnLeftoversGo()
    {
        const QStringList users = {QStringLiteral("ranking.dat.Backup"), QStringLiteral("ranking.dat.OldTop"),
                                   QStringLiteral("ranking.years.MyCopy"), QStringLiteral("year.json.Before"),
                                   QStringLiteral("ranking.dat.dqQOKJ"), QStringLiteral("year.json.aBcDeF")};
        const QStringList ours = {QStringLiteral("ranking.dat.zelmora-save-a1B2c3"), QStringLiteral("ranking.years.zelmora-save-000000"),
                                  QStringLiteral("year.json.zelmora-save-Zz9y8X")};
        const QDateTime old = QDateTime::currentDateTime().addSecs(-2 * kRankingLeftoverSeconds);
        for (const QString &name : users + ours) {
            writeBytes(dir_->filePath(name), name.toUtf8());
            QFile f(dir_->filePath(name));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        // A year to its ranking.
        {
            YearKeeper keeper(rankingPath(), savePath());
            Year y;
            playAndKeep(keeper, y, table_, kWalks - 1);
            playToTheEnd(y);
            QVERIFY_FILE(keeper.recordInRanking(y, shownRanking(), kDay));
        }
        QCOMPARE(entriesIn(rankingPath()), kPlayers);
        // A year killed in its middle, and the next start that continues it.
        keptYear(4);
        {
            YearKeeper keeper(rankingPath(), savePath());
            QCOMPARE(keeper.look().state, YearKeeper::Kept::Saved);
            Year y;
            QString tablePath;
            QVERIFY_FILE(keeper.continueInto(y, tablePath));
            QVERIFY_FILE(keeper.keep(y, tablePath));
        }
        for (const QString &name : users)
            QCOMPARE(bytesOf(dir_->filePath(name)), name.toUtf8());
        for (const QString &name : ours)
            QVERIFY2(!QFileInfo::exists(dir_->filePath(name)), qPrintable(name));
        // No save leaves a temporary file of its own behind.
        const QStringList left = QDir(dir_->path()).entryList({QStringLiteral("*.zelmora-save-*")}, QDir::AllEntries | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    }

    // The one check of a code against a table, for every caller.
    void aCodeIsReadAgainstItsTable()
    {
        EventTable table = readTable(table_);
        const YearCode own{7, 37, tableHash(table)};
        const YearCode elsewhere{7, 37, own.tableHash ^ 1};
        QVERIFY(codeTableMismatch(own, table, table_).isEmpty());
        const QString other = codeTableMismatch(elsewhere, table, table_);
        QVERIFY2(other.contains(table_) && other.contains(QStringLiteral("作られたものではありません")), qPrintable(other));

        EventTable read;
        QVERIFY_FILE(readTableOfYear(table_, read, assetNames(), own));
        QCOMPARE(read, table);
        EventTable untouched;
        const FileResult refused = readTableOfYear(table_, untouched, assetNames(), elsewhere);
        QCOMPARE(refused.error, other);
        QCOMPARE(untouched, EventTable());
        const FileResult gone = readTableOfYear(dir_->filePath(QStringLiteral("none.txt")), untouched, assetNames());
        QVERIFY2(gone.error.startsWith(QStringLiteral("イベントファイル「")), qPrintable(gone.error));
    }
};

QTEST_GUILESS_MAIN(TestYearKeeping)
#include "test_year_keeping.moc"
