/*
 * Plays game years through their title, trading, walk and settled phases and checks that the phase
 * order holds and that a saved year can be taken up again. Two routes to the same point are
 * compared throughout: at once against step by step, or played on against rebuilt by replay from
 * the code, the human's trades and the month. stateDifference and recordDifference return text
 * that is empty when the two years agree. A month needs the computer players' trading and
 * finishHumanTrading done, in either order, before startWalk, and then ticks until the walk is
 * over. Tests that touch files share one temporary folder and keep apart by file name.
 */
#include "YearScene.h"
#include "EventFile.h"
#include "Files.h"
#include "Tables.h"
#include "PlayedGame.h"
#include "SameGame.h"
#include "YearSave.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Feeds the tests that run once per event table. The column's name and type have to match the
// QFETCH(EventTable, table) in those tests.
void addTableRows()
{
    QTest::addColumn<EventTable>("table");
    QTest::newRow("sample") << readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
    QTest::newRow("events_sample") << readTable(QStringLiteral(FIXTURES "/events_sample.txt"));
    QTest::newRow("rough") << readTable(QStringLiteral(FIXTURES "/lab/events_rough.txt"));
    QTest::newRow("steep") << readTable(QStringLiteral(FIXTURES "/lab/events_steep.txt"));
}

// The human's trades of a month, made as the trade window makes them.
void tradeIn(Year &y, const QList<HumanTrade> &trades)
{
    // Trades of other months are passed over, so the whole list can be handed in at whichever
    // month the year stands. The list's order is kept.
    for (const HumanTrade &t : trades)
        if (t.month == y.state().month)
            y.trade(t.asset, t.buy, t.quantity);
}

// Strictly later trades: with month 3, one of month 3 is left out because tradeIn or replay has
// already made it, and one of month 4 stays.
QList<HumanTrade> after(const QList<HumanTrade> &trades, int month)
{
    QList<HumanTrade> later;
    for (const HumanTrade &t : trades)
        if (t.month > month)
            later.append(t);
    return later;
}

// A save as progressOf writes it, as a JSON object to change.
QJsonObject goodSave()
{
    // A trade is a list of month, asset, buy (1) or sell (0), and units: [0, 1, 1, 12] buys 12 of
    // asset 1 in month 0. The second trade lies in month 3, the save's own month, which is the
    // latest a trade may have. The damage tests change one value of this at a time, so it must
    // itself stay readable.
    return QJsonObject{
        {QStringLiteral("format"), 1},
        {QStringLiteral("code"), QStringLiteral("KB34-6R00-0000-001Y")},
        {QStringLiteral("table"), QStringLiteral("/home/a/sample.txt")},
        {QStringLiteral("name"), QStringLiteral("名無し様")},
        {QStringLiteral("month"), 3},
        {QStringLiteral("playSeconds"), 95},
        {QStringLiteral("trades"), QJsonArray{QJsonArray{0, 1, 1, 12}, QJsonArray{3, 1, 0, 2}}},
    };
}

// toJson indents by default and ends with a newline, which the test of cut saves has to allow for.
QByteArray jsonOf(const QJsonObject &o) { return QJsonDocument(o).toJson(); }

} // namespace

// Qt Test runs the private slots in the order declared, and calls a slot ending in _data first to
// make the rows of its namesake. The temporary folder lasts as long as the object, so a file
// written by one test is still there in the next; a new test needs a file name of its own.
class TestYearProgress : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Each transition belongs to a phase; called in another it is refused,
    // says so, and leaves the year as it was, its source included.
    void aTransitionOutOfItsPhaseIsRefusedAndChangesNothing_data()
    {
        // The phase travels as an int and is cast back in the test.
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("transition");
        // Names are matched as text by the if chain of the test. One that is misspelt, or added
        // here without a branch there, leaves refused false and fails its row.
        const QList<QPair<YearPhase, QStringList>> refused{
            {YearPhase::Title, {"trade", "computerStep", "computerTrading", "finishHumanTrading", "startWalk", "walkTick", "walkToEnd", "settle", "playMonth", "step"}},
            {YearPhase::Trading, {"newGame", "replay", "setTable", "startWalk", "walkTick", "walkToEnd", "settle", "chooseGame"}},
            {YearPhase::Walk, {"newGame", "trade", "computerStep", "computerTrading", "finishHumanTrading", "startWalk", "settle", "setTable", "playMonth"}},
            {YearPhase::Settled, {"trade", "computerStep", "startWalk", "walkTick", "walkToEnd", "playMonth", "chooseGame", "step"}},
        };
        for (const auto &[phase, names] : refused)
            for (const QString &n : names)
                QTest::addRow("%s in phase %d", qPrintable(n), int(phase)) << int(phase) << n;
    }
    void aTransitionOutOfItsPhaseIsRefusedAndChangesNothing()
    {
#ifndef QT_NO_DEBUG
        // Only a build with QT_NO_DEBUG defined gets past here, so a change to how a transition is
        // refused has to be tested in such a build.
        QSKIP("a debug build stops at a refused transition");
#endif
        QFETCH(int, phase);
        QFETCH(QString, transition);
        const EventTable table = readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
        // This much leaves the year at the title; the other phases are reached from it by playing.
        Year y;
        y.pinSeed(31);
        y.startUp();
        y.setTable(table);
        if (YearPhase(phase) != YearPhase::Title) {
            y.newGame(QStringLiteral("名無し様"), 37);
            // Playing to kWalks ends the year as settled, playing to 2 stops in the trading of
            // month 2. The walk phase goes on from there, with both sides' trading ended before
            // startWalk. One tick can't finish the walk: even a die of 1 walks 2 squares, in more
            // than 2 ticks.
            playOn(y, YearPhase(phase) == YearPhase::Settled ? kWalks : 2, {});
            if (YearPhase(phase) == YearPhase::Walk) {
                arrange(y).computerTrading();
                y.finishHumanTrading();
                arrange(y).startWalk();
                arrange(y).walkTick();
            }
        }
        // Without this, a setup that ended in the wrong phase could still be refused and pass for
        // the wrong reason.
        QCOMPARE(int(y.phase()), phase);
        // A full copy, source included, taken just before the call and used below both for
        // comparing and for drawing the next game.
        const Year before = y;
        // Refusal shows differently by method: 0 from trade, startWalk and playMonth, a flag in
        // the tick, the kind None from step, and false from most others. computerStep is the odd
        // one, since true means refused here and also that the computer players are through; a
        // loop on !computerStep() therefore ends when called out of phase.
        bool refused = false;
        if (transition == "trade")
            refused = y.trade(0, true, 1) == 0;
        else if (transition == "computerStep")
            refused = arrange(y).computerStep();
        else if (transition == "computerTrading")
            refused = !arrange(y).computerTrading();
        else if (transition == "finishHumanTrading")
            refused = !y.finishHumanTrading();
        else if (transition == "startWalk")
            refused = arrange(y).startWalk() == 0;
        else if (transition == "walkTick")
            refused = arrange(y).walkTick().refused;
        else if (transition == "walkToEnd")
            refused = !arrange(y).walkToEnd();
        else if (transition == "step")
            refused = y.step().kind == YearStep::None;
        else if (transition == "settle")
            refused = !y.settle();
        else if (transition == "playMonth")
            refused = y.playMonth(HumanPolicy{}) == 0;
        else if (transition == "newGame")
            refused = !y.newGame(QStringLiteral("次"), 10);
        else if (transition == "replay")
            refused = !y.replay(y.code(), QStringLiteral("次"), {}, 3, 0);
        else if (transition == "setTable")
            refused = !y.setTable(EventTable{});
        else if (transition == "chooseGame")
            refused = !y.chooseGame();
        QVERIFY(refused);
        QCOMPARE(int(y.phase()), phase);
        // The state doesn't hold everything, so the table, the walk, the cursor and the human's
        // being through are compared on their own below.
        const QString d = stateDifference(before.state(), y.state());
        QVERIFY2(d.isEmpty(), qPrintable(d));
        QCOMPARE(y.table(), before.table());
        QCOMPARE(y.walk().stepsLeft, before.walk().stepsLeft);
        QCOMPARE(y.cursor().player, before.cursor().player);
        QCOMPARE(y.humanThrough(), before.humanThrough());
        // The source is where it was: the next new games draw the same.
        Year a = before;
        // newGame is refused during trading and the walk, so both years are put in the settled
        // phase by hand to let it draw. The temperament comes from the source: had the refused
        // call drawn from it, the two would part here.
        arrange(a).phase(YearPhase::Settled);
        arrange(y).phase(YearPhase::Settled);
        a.newGame(QString(), 10);
        y.newGame(QString(), 10);
        QCOMPARE(y.state().temperament, a.state().temperament);
    }

    // The one order of a month, whenever the human is through: the computer
    // players' steps, nothing while the human trades on, the walk's start
    // the step after both are through, its ticks, and the last tick's month's
    // end, which begins the next month's trading. Each step takes one unit.
    void aMonthIsItsStepsInOneOrder_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("humanFirst");
        // The first month, a middle one and the last, whose walk ends the year instead of opening
        // another month's trading.
        for (int month : {0, 5, 11})
            for (bool humanFirst : {true, false})
                QTest::addRow("month %d, the human through %s", month, humanFirst ? "first" : "last") << month << humanFirst;
    }
    void aMonthIsItsStepsInOneOrder()
    {
        QFETCH(int, month);
        QFETCH(bool, humanFirst);
        Year y;
        playGame(y, 77, readTable(QStringLiteral(FIXTURES "/../../data/sample.txt")), month, {});
        QCOMPARE(y.state().month, month);
        // Being through early must not bring the walk forward: the loop below still expects
        // nothing but computer steps.
        if (humanFirst)
            y.finishHumanTrading();
        int computerSteps = 0;
        YearStep s;
        while (!y.computersThrough()) {
            // Copied before the step, as the step moves the cursor itself.
            const TradeCursor at = y.cursor();
            s = y.step();
            QCOMPARE(s.kind, YearStep::ComputerStep);
            QCOMPARE(y.phase(), YearPhase::Trading);
            // A step moves the cursor by one run at most.
            QVERIFY(y.cursor().player == at.player || y.cursor().player == at.player + 1);
            ++computerSteps;
        }
        // A lower bound: player 0 is the human, and each of the others takes at least one step per
        // asset. Runs that need more steps make the count larger.
        QVERIFY(computerSteps >= (kPlayers - 1) * kAssets);
        if (!humanFirst) {
            // Nothing to take while the human trades on, however often asked.
            const Year before = y;
            // Waiting is no refusal of the phase: step answers None, the phase stays Trading, and
            // asking again is harmless to the state.
            for (int k = 0; k < 3; ++k)
                QCOMPARE(y.step().kind, YearStep::None);
            QVERIFY(stateDifference(before.state(), y.state()).isEmpty());
            QCOMPARE(y.phase(), YearPhase::Trading);
            y.finishHumanTrading();
        }
        s = y.step();
        QCOMPARE(s.kind, YearStep::WalkStart);
        // Kept aside because s is overwritten by the ticks below.
        const int die = s.die;
        QVERIFY(die >= 1 && die <= 6);
        QCOMPARE(y.phase(), YearPhase::Walk);
        // The month goes up when the walk starts, not when it ends, so during a walk state().month
        // already names the month to come.
        QCOMPARE(y.state().month, month + 1);
        int ticks = 0;
        int squares = 0;
        do {
            s = y.step();
            QCOMPARE(s.kind, YearStep::WalkTick);
            squares += s.tick.advanced;
            ++ticks;
        } while (!s.tick.over);
        // A die of d walks d + 1 squares.
        QCOMPARE(squares, die + 1);
        // Some ticks advance no square. A die of 3, for example, walks 4 squares and takes at
        // least 5 ticks.
        QVERIFY(ticks > squares);
        if (month + 1 == kWalks) {
            QCOMPARE(y.phase(), YearPhase::Settled);
            return;
        }
        QCOMPARE(y.phase(), YearPhase::Trading);
        // The month's end clears the human's being through; otherwise the next walk could start
        // without the human having traded.
        QVERIFY(!y.humanThrough());
        QCOMPARE(y.step().kind, YearStep::ComputerStep);
    }

    // The month's order, a whole kind of step at once or a step at a time,
    // plays the same year.
    void aMonthAtOnceIsTheMonthStepByStep_data() { addTableRows(); }
    void aMonthAtOnceIsTheMonthStepByStep()
    {
        QFETCH(EventTable, table);
        for (std::uint64_t seed : {1, 2, 3}) {
            Year atOnce(Year::Record::Skip);
            Year steps(Year::Record::Skip);
            // The seed has to be set before newGame, which already draws from the source. Set
            // after it, the two years could begin with different temperaments.
            for (Year *y : {&atOnce, &steps}) {
                y->setTable(table);
                y->seed(seed);
                y->newGame(QStringLiteral("名無し様"), 37);
            }
            const HumanPolicy hold{HumanPolicy::Hold, 2};
            QVERIFY(atOnce.playToEnd(hold));
            // Stride::One takes the steps singly, where the call above uses the default stride.
            QVERIFY(steps.playToEnd(hold, Year::Stride::One));
            QCOMPARE(atOnce.phase(), YearPhase::Settled);
            const QString d = stateDifference(atOnce.state(), steps.state());
            QVERIFY2(d.isEmpty(), qPrintable(d));
        }
    }

    // A year played step by step to the middle of a month's trading (the
    // computer players some steps in, the human's trades of the month made)
    // and saved; the save read back and played again on a new engine stands
    // where the year stood, and both go on to the same end.
    void aSavedYearPlaysOnAsItWould_data() { addTableRows(); }
    void aSavedYearPlaysOnAsItWould()
    {
        QFETCH(EventTable, table);
        const QList<HumanTrade> trades = sampleHumanTrades();
        const QString path = dir_.filePath(QStringLiteral("year.json"));
        // Fifteen years for each table. The last seed, kCodeSeeds - 1, is the top of the range a
        // code can carry.
        for (int month : {0, 1, 3, 6, 11})
            for (quint64 seed : {quint64(7), quint64(1234567), quint64(kCodeSeeds - 1)}) {
                const QString where = QStringLiteral("month %1, seed %2: ").arg(month).arg(seed);
                // Varies the units with the seed, at most 90 above the fewest: seed 7 adds 7, seed
                // 1234567 adds 61.
                const int units = int(kFewestUnits + seed % 91);
                Year played;
                playGame(played, seed, table, month, trades, units);
                // Stops partway through the computer players' trading, up to 39 steps in; seeds 7
                // and 1234567 both give 7.
                for (int step = 0; step < int(seed % 40); ++step)
                    arrange(played).computerStep();
                // The human trades here after some computer steps, while the replayed year makes
                // these trades before the first one. For the two to agree at the month's end, the
                // computer players' trading must not depend on where among its steps the human's
                // trades fall.
                tradeIn(played, trades);
                // Differs by month, 64 in month 3, so a play time left over from the previous
                // round's file would be noticed.
                arrange(played).playSeconds() = 61 + month;
                QVERIFY_FILE(writeYearSave(path, progressOf(played, QStringLiteral("events.txt"))));

                YearSave save;
                QVERIFY_FILE(readYearSave(path, save));
                QCOMPARE(save.code, played.code());
                QCOMPARE(save.month, month);
                Year continued;
                continued.startUp();
                // The save names the table's place but doesn't hold its events, so the table is
                // set by hand. It must come before replay, which plays the earlier months with it
                // and leaves the year trading, where setTable is refused.
                continued.setTable(table);
                continued.replay(save.code, save.name, save.trades, save.month, save.playSeconds);
                // The human's part stands as saved; the computer players'
                // trading of the month begins again from its start.
                QCOMPARE(continued.state().month, month);
                QCOMPARE(continued.state().playerName[0], played.state().playerName[0]);
                QCOMPARE(continued.code(), played.code());
                QCOMPARE(continued.tradesMade(), played.tradesMade());
                QCOMPARE(continued.playSeconds(), qint64(61 + month));
                // Just the human's cash and holdings can be compared yet: the computer players of
                // the played year are some steps ahead, so the whole state is compared after the
                // walk.
                QCOMPARE(continued.state().playerMoney[0], played.state().playerMoney[0]);
                QCOMPARE(continued.state().holding[0], played.state().holding[0]);

                // The rest of the month and year on both, the same trades to come.
                while (!arrange(played).computerStep()) {
                }
                played.finishHumanTrading();
                arrange(played).startWalk();
                while (!arrange(played).walkTick().over) {
                }
                while (!arrange(continued).computerStep()) {
                }
                continued.finishHumanTrading();
                arrange(continued).startWalk();
                while (!arrange(continued).walkTick().over) {
                }
                QString d = stateDifference(continued.state(), played.state());
                if (d.isEmpty())
                    d = recordDifference(continued.state().record, played.state().record);
                QVERIFY2(d.isEmpty(), qPrintable(where + QStringLiteral("after the month: ") + d));
                // The trades of this month are already made on both years, so only later ones are
                // passed. In month 11 the walk above has already settled the year.
                playOn(played, kWalks, after(trades, month));
                playOn(continued, kWalks, after(trades, month));
                d = stateDifference(continued.state(), played.state());
                if (d.isEmpty())
                    d = recordDifference(continued.state().record, played.state().record);
                QVERIFY2(d.isEmpty(), qPrintable(where + QStringLiteral("at the year's end: ") + d));
                // settle gives nothing to dereference unless the year is settled, so this relies
                // on playOn having reached the end.
                QCOMPARE(continued.settle()->total, played.settle()->total);
            }
    }

    // Played again to a month, the year stands where the year played step
    // by step stood when that month's trading began: prices, everyone's
    // cash and holdings, the square, the record.
    void aReplayStandsWhereTheYearStood_data() { addTableRows(); }
    void aReplayStandsWhereTheYearStood()
    {
        QFETCH(EventTable, table);
        const QList<HumanTrade> trades = sampleHumanTrades();
        for (int month : {0, 2, 5, 11}) {
            Year played;
            playGame(played, 99 + quint64(month), table, month, trades, 55);
            // No computer step has been taken in this month, unlike in the test of saved years, so
            // the whole state can be compared at once after the replay.
            tradeIn(played, trades);
            Year again;
            again.setTable(table);
            again.replay(played.code(), QStringLiteral("名無し様"), played.tradesMade(), month, 0);
            const QString d = stateDifference(again.state(), played.state());
            QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("month %1: %2").arg(month).arg(d)));
            const QString r = recordDifference(again.state().record, played.state().record);
            QVERIFY2(r.isEmpty(), qPrintable(QStringLiteral("month %1: %2").arg(month).arg(r)));
            QCOMPARE(again.state().square, played.state().square);
            QCOMPARE(again.tradesMade(), played.tradesMade());
        }
    }

    // Puts values at the edge of their ranges through the file, with a path and a name outside
    // ASCII, to show that none is clipped or altered.
    void aSaveReadsBackAsWritten()
    {
        YearSave s;
        // The last field has its low twenty bits set, 1048575.
        s.code = YearCode{kCodeSeeds - 1, kMostUnits, (1u << 20) - 1};
        s.tablePath = QStringLiteral("/home/利用者/イベント表.txt");
        s.name = QStringLiteral("ＡＢＣＤＥＦＧＨ"); // eight, the name box's most
        s.month = 11;
        s.playSeconds = 100000;
        // Two buys of the same asset in the same month must come back as two trades, 1000 and then
        // 7, not as one of 1007. The last trade falls in the save's own month.
        s.trades = {{0, 3, true, 1000}, {0, 3, true, 7}, {4, 0, false, 5}, {11, 2, true, 1}};
        const QString path = dir_.filePath(QStringLiteral("round.json"));
        QVERIFY_FILE(writeYearSave(path, s));
        YearSave back;
        QVERIFY_FILE(readYearSave(path, back));
        QCOMPARE(back.code, s.code);
        QCOMPARE(back.tablePath, s.tablePath);
        QCOMPARE(back.name, s.name);
        QCOMPARE(back.month, s.month);
        QCOMPARE(back.playSeconds, s.playSeconds);
        QCOMPARE(back.trades, s.trades);
        // A later save replaces it whole.
        s.month = 0;
        s.trades = {};
        QVERIFY_FILE(writeYearSave(path, s));
        // Read into the same object, which still holds four trades: reading has to replace the
        // list, not add to it.
        QVERIFY_FILE(readYearSave(path, back));
        QCOMPARE(back.month, 0);
        QVERIFY(back.trades.empty());
        // The pattern and the hidden files take in whatever a write might leave beside the save
        // under a longer name; only the save itself may remain.
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("round.json*")}, QDir::Files | QDir::Hidden).size(), 1);
    }

    // Missing is told apart from Failed, so a caller can treat having no save as ordinary. The
    // caller's object is untouched in this case too. No other test may write none.json.
    void noSaveIsMissing()
    {
        YearSave s;
        s.name = QStringLiteral("as it was");
        const FileResult r = readYearSave(dir_.filePath(QStringLiteral("none.json")), s);
        QCOMPARE(r.status, FileResult::Missing);
        QCOMPARE(s.name, QStringLiteral("as it was"));
    }

    // What no year could leave is refused with why, and the save asked for
    // is left as it was.
    void aDamagedSaveIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        const QString notJson = QStringLiteral("JSONとして読めません");
        const QString format = QStringLiteral("知らない形式です");
        const QString code = QStringLiteral("一年のコードが読めません");
        const QString values = QStringLiteral("月、時間、名前か表の場所がありえない値です");
        const QString trade = QStringLiteral("取引がありえない値です");
        // An undefined value takes the key out, another value replaces it. The rest stays as in
        // goodSave, so the reason reported can come only from that one change.
        auto with = [](const QString &key, const QJsonValue &v) {
            QJsonObject o = goodSave();
            if (v.isUndefined())
                o.remove(key);
            else
                o[key] = v;
            return jsonOf(o);
        };
        // The bad trade follows a good one, so a reader that checked just the first would be
        // caught.
        auto withTrade = [&](const QJsonValue &t) { return with(QStringLiteral("trades"), QJsonArray{QJsonArray{0, 1, 1, 12}, t}); };
        QTest::newRow("empty") << QByteArray() << notJson;
        QTest::newRow("not JSON") << QByteArray("{\"format\": 1, \"code\": ") << notJson;
        // The length is given because the first byte is zero, where a plain C string would end.
        QTest::newRow("bytes of no text") << QByteArray("\x00\xff\xfe{\x80", 5) << notJson;
        // Valid JSON, but a save has to be an object, so it gets the same reason as unreadable
        // text.
        QTest::newRow("a list") << QByteArray("[1, 2, 3]") << notJson;
        QTest::newRow("another format") << with(QStringLiteral("format"), 2) << format;
        QTest::newRow("no format") << with(QStringLiteral("format"), QJsonValue::Undefined) << format;
        // Differs from the good code in its last character alone.
        QTest::newRow("a mistyped code") << with(QStringLiteral("code"), QStringLiteral("KB34-6R00-0000-001Z")) << code;
        QTest::newRow("no code") << with(QStringLiteral("code"), QJsonValue::Undefined) << code;
        QTest::newRow("a code that is a number") << with(QStringLiteral("code"), 12) << code;
        // Months run from 0 to 11, so 12 is the first value too high.
        QTest::newRow("month 12") << with(QStringLiteral("month"), 12) << values;
        QTest::newRow("month -1") << with(QStringLiteral("month"), -1) << values;
        QTest::newRow("no month") << with(QStringLiteral("month"), QJsonValue::Undefined) << values;
        // A number written as text is refused, not converted.
        QTest::newRow("a month in words") << with(QStringLiteral("month"), QStringLiteral("3")) << values;
        QTest::newRow("play time below 0") << with(QStringLiteral("playSeconds"), -1) << values;
        // One character over the eight that the round trip test shows to be accepted.
        QTest::newRow("a name of nine") << with(QStringLiteral("name"), QStringLiteral("ＡＢＣＤＥＦＧＨＩ")) << values;
        QTest::newRow("no table") << with(QStringLiteral("table"), QJsonValue::Undefined) << values;
        // The save stands in month 3, so a trade of month 4 can't have happened yet.
        QTest::newRow("a trade of a later month") << withTrade(QJsonArray{4, 1, 0, 2}) << trade;
        QTest::newRow("a trade of month -1") << withTrade(QJsonArray{-1, 1, 0, 2}) << trade;
        QTest::newRow("units below 0") << withTrade(QJsonArray{2, 1, 1, -5}) << trade;
        QTest::newRow("no units") << withTrade(QJsonArray{2, 1, 1, 0}) << trade;
        // Assets count from 0, so 4 is the fifth and one past the last.
        QTest::newRow("a fifth asset") << withTrade(QJsonArray{2, 4, 1, 5}) << trade;
        QTest::newRow("a trade of three") << withTrade(QJsonArray{2, 1, 1}) << trade;
        QTest::newRow("a trade of five") << withTrade(QJsonArray{2, 1, 1, 5, 5}) << trade;
        QTest::newRow("a trade that is no list") << withTrade(QStringLiteral("buy")) << trade;
    }
    void aDamagedSaveIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        const QString path = dir_.filePath(QStringLiteral("damaged.json"));
        writeBytes(path, bytes);
        // The name is a marker: if the reader filled in fields before finding the damage, it would
        // be gone.
        YearSave s;
        s.name = QStringLiteral("as it was");
        const FileResult r = readYearSave(path, s);
        QCOMPARE(r.status, FileResult::Failed);
        // The reader wraps its reason in one common sentence, so changing either text there means
        // changing it here.
        QCOMPARE(r.error, QStringLiteral("続きの記録が壊れています（%1）。").arg(why));
        QCOMPARE(s.name, QStringLiteral("as it was"));
    }

    // A year of other rules is no damaged save: it is refused for its rules.
    void aSaveOfOtherRulesIsRefusedForThem()
    {
        QJsonObject o = goodSave();
        // The code itself is well formed; only its rules version is one above the current one.
        const YearCode other{1, 37, 633956, kRulesVersion + 1};
        o[QStringLiteral("code")] = codeText(other);
        const QString path = dir_.filePath(QStringLiteral("other.json"));
        writeBytes(path, jsonOf(o));
        YearSave s;
        const FileResult r = readYearSave(path, s);
        QCOMPARE(r.status, FileResult::Failed);
        // The code reader's own message has to come through unchanged, without the sentence about
        // a damaged save around it.
        QCOMPARE(r.error, readCode(codeText(other)).error);
        QVERIFY(r.error.contains(QStringLiteral("版%1").arg(kRulesVersion + 1)));
    }

    // A save cut anywhere is refused; none crashes the reading.
    void aSaveCutShortIsRefused()
    {
        const QByteArray whole = jsonOf(goodSave());
        const QString path = dir_.filePath(QStringLiteral("cut.json"));
        YearSave s;
        writeBytes(path, whole);
        // Shows that the uncut save is readable, so the refusals below are due to the cut.
        QVERIFY_FILE(readYearSave(path, s));
        // Starts at length 0, an empty file, and cuts at each byte, so also in the middle of the
        // name's multibyte characters.
        for (qsizetype n = 0; n < whole.size(); ++n) {
            // A cut in the trailing blanks leaves the object whole.
            if (whole.left(n).trimmed() == whole.trimmed())
                continue;
            writeBytes(path, whole.left(n));
            QVERIFY2(readYearSave(path, s).status == FileResult::Failed, qPrintable(QString::number(n)));
        }
    }

    // Nothing there to read or write a save in.
    void whatIsNoSaveFile()
    {
        YearSave s;
        // A folder exists but can't be read as a save, so it counts as Failed, not Missing.
        const FileResult folder = readYearSave(dir_.path(), s);
        QCOMPARE(folder.status, FileResult::Failed);
        QVERIFY(!folder.error.isEmpty());
        // Writing doesn't create the folders on the way; it fails and says why.
        const FileResult nowhere = writeYearSave(dir_.filePath(QStringLiteral("no/such/folder/year.json")), progressOf(Year(), QString()));
        QCOMPARE(nowhere.status, FileResult::Failed);
        QVERIFY(!nowhere.error.isEmpty());
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestYearProgress)
#include "test_year_progress.moc"
