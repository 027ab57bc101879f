#include "PlayedGame.h"
#include "Tables.h"
#include "YearCode.h"
#include "YearKeeper.h"
#include "YearSession.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QDate kDay(2026, 12, 20);

// What a session announced, in order, as one line each.
struct Announcements : QObject {
    QStringList said;
    explicit Announcements(YearSession &s)
    {
        connect(&s, &YearSession::tradingOver, this, [this] { said << QStringLiteral("trading over"); });
        connect(&s, &YearSession::phaseChanged, this, [this](YearPhase p) {
            said << (p == YearPhase::Walk ? QStringLiteral("walk") : p == YearPhase::Trading ? QStringLiteral("trading") : QStringLiteral("settled"));
        });
        connect(&s, &YearSession::saveFailed, this, [this] { said << QStringLiteral("save failed"); });
    }
};

// A month as the windows take it: the computer players' timer, もういい,
// the board's walk started as it opens, then its ticks.
void playMonthAsTheWindows(YearSession &s)
{
    bool over = false;
    const auto watch = QObject::connect(&s, &YearSession::tradingOver, [&over] { over = true; });
    s.finishHumanTrading();
    while (!over)
        QVERIFY(s.step().kind == YearStep::ComputerStep);
    QObject::disconnect(watch);
    s.startWalk();
    QCOMPARE(s.year().phase(), YearPhase::Walk);
    while (!s.step().tick.over) {
    }
}

} // namespace

class TestYearSession : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString table_;
    QString savePath_;

    std::unique_ptr<YearSession> session()
    {
        return std::make_unique<YearSession>([this] { return KeepingPlaces{dir_->filePath(QStringLiteral("ranking.dat")), savePath_, {}}; });
    }
    void newYear(YearSession &s, const YearStart &start)
    {
        s.year().pinSeed(4242);
        s.year().startUp();
        s.year().setTable(readTable(table_));
        s.setTablePath(table_);
        QVERIFY(s.begin(start).ok());
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        table_ = dir_->filePath(QStringLiteral("events.txt"));
        savePath_ = dir_->filePath(QStringLiteral("year.json"));
        QVERIFY(QFile::copy(QStringLiteral(FIXTURES "/../../data/sample.txt"), table_));
    }
    void cleanup() { dir_.reset(); }

    // A year taken request by request as the windows ask is the engine's own
    // year, each phase announced once in the month's order.
    void aYearAsTheWindowsAskIsTheEnginesYear()
    {
        auto s = session();
        Announcements heard(*s);
        int ticks = 0;
        bool lastOver = false;
        connect(s.get(), &YearSession::walkTicked, this, [&](const Tick &t) {
            ++ticks;
            lastOver = t.over;
        });
        newYear(*s, {YearStart::New, {}, {}, QStringLiteral("名無し様"), kFewestUnits});
        for (int month = 0; month < kWalks; ++month)
            playMonthAsTheWindows(*s);
        QCOMPARE(s->year().phase(), YearPhase::Settled);

        Year engine;
        playGame(engine, 4242, readTable(table_), kWalks, {});
        QCOMPARE(s->year().state().playerMoney, engine.state().playerMoney);
        QCOMPARE(s->year().code().seed, engine.code().seed);

        QStringList month{QStringLiteral("trading over"), QStringLiteral("walk"), QStringLiteral("trading")};
        QStringList expected;
        for (int k = 0; k < kWalks; ++k)
            expected << month;
        expected.back() = QStringLiteral("settled");
        QCOMPARE(heard.said, expected);
        QVERIFY(ticks > kWalks);
        QVERIFY(lastOver);
    }

    // Every year is seeded by its start: a code's seed and units, today's
    // seed of its table, the clock's (here the pinned) one.
    void aYearIsSeededByItsStart()
    {
        auto s = session();
        newYear(*s, {YearStart::New, {}, {}, QStringLiteral("名無し様"), 3});
        const YearCode pinned = s->year().code();
        QCOMPARE(pinned.seed, std::uint64_t(4242));
        QCOMPARE(pinned.startUnits, 3);

        const YearCode code{987654321, 7, pinned.tableHash};
        newYear(*s, {YearStart::Code, code, {}, QStringLiteral("名無し様"), 3});
        QCOMPARE(s->year().code().seed, code.seed);
        QCOMPARE(s->year().code().startUnits, 7);

        newYear(*s, {YearStart::Today, {}, kDay, QStringLiteral("名無し様"), 3});
        QCOMPARE(s->year().code().seed, seedOfTheDay(kDay, pinned.tableHash));
    }

    // A year kept and taken up again by another session stands where it was,
    // with its marks, the kept year's own table path.
    void theKeptYearBeginsWhereItWas()
    {
        Year wasPlayed;
        {
            auto s = session();
            newYear(*s, {YearStart::New, {}, {}, QStringLiteral("名無し様"), kFewestUnits});
            s->setChallenged(QStringLiteral("an entry"));
            playMonthAsTheWindows(*s);
            s->trade(1, true, 5);
            s->keep(YearKeeper::Stop::Paused);
            wasPlayed = s->year();
        }
        auto again = session();
        QVERIFY(again->begin({YearStart::Kept}).ok());
        QCOMPARE(again->tablePath(), table_);
        QCOMPARE(again->year().state().month, 1);
        QCOMPARE(again->year().state().playerMoney, wasPlayed.state().playerMoney);
        QCOMPARE(again->marks().challenged, QStringLiteral("an entry"));
        QVERIFY(!again->marks().resumed);
    }

    // A year that cannot be kept plays on, told once a year.
    void aFailedSaveIsToldOnceAYear()
    {
        savePath_ = dir_->filePath(QStringLiteral("no such folder/year.json"));
        auto s = session();
        Announcements heard(*s);
        newYear(*s, {YearStart::New, {}, {}, QStringLiteral("名無し様"), 30});
        s->trade(1, true, 5);
        s->trade(1, true, 5);
        playMonthAsTheWindows(*s);
        QCOMPARE(heard.said.count(QStringLiteral("save failed")), 1);
        QCOMPARE(s->year().state().month, 1);
        newYear(*s, {YearStart::New, {}, {}, QStringLiteral("名無し様"), 30});
        s->trade(1, true, 5);
        QCOMPARE(heard.said.count(QStringLiteral("save failed")), 2);
    }

    // A session gone in the middle of a walk, its year kept and held: the
    // hold goes with it (a sanitizer build sees the rest), and the next copy
    // finds the year to continue.
    void aSessionDestroyedInTheWalkLeavesItsYearToContinue()
    {
        auto s = session();
        newYear(*s, {YearStart::New, {}, {}, QStringLiteral("名無し様"), kFewestUnits});
        s->trade(2, true, 3);
        s->finishHumanTrading();
        while (!s->year().tradingOver())
            s->step();
        s->startWalk();
        s->step();
        QVERIFY(s->keeper().holds());
        QCOMPARE(s->year().phase(), YearPhase::Walk);
        s.reset();
        YearKeeper next(dir_->filePath(QStringLiteral("ranking.dat")), savePath_);
        QCOMPARE(next.look().state, YearKeeper::Kept::Saved);
    }
};

QTEST_GUILESS_MAIN(TestYearSession)
#include "test_year_session.moc"
