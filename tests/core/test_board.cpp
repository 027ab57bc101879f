/*
 * Walks the token over the board and settles the year on an engine arranged by hand, checking
 * prices, texts, tick counts and totals against numbers worked out beforehand. Most walks go
 * through boardGame, which puts the engine on a square with last month's prices, and walkOnce,
 * which ticks a walk to its end and logs each square reached. Both skip startWalk, so such a test
 * raises the month itself before the first tick. The settlement tests write cash, holdings and
 * month 12 prices straight into the state, and set the phase to Settled before they call settle.
 */
#include "YearScene.h"
#include "Settlement.h"
#include "Text.h"
#include "Year.h"
#include <QTest>

namespace {

// Square k sets asset j to 1000 x j + k + 100; square 2 keeps the dollar
// (no-change mark) and square 3 keeps stock C; each description names its event.
EventTable boardTable()
{
    EventTable t;
    for (int k = 0; k < kEvents; ++k) {
        // Each price tells both its asset and its square, so a wrong row or column shows in the
        // number: asset 3 on square 12 costs 3 x 1000 + 12 + 100 = 3112.
        for (int j = 0; j < kAssets; ++j)
            t[k][j] = decimal(1000 * j + k + 100);
        t[k][4] = QStringLiteral("event %1\r\nline two").arg(k);
    }
    t[2][0] = QStringLiteral("-1");
    t[3][3] = QStringLiteral("-1");
    return t;
}

// An engine on that table with the token on square and month's prices 7 to 10.
Year boardGame(int square, int month, const EventTable &table = boardTable(), YearPhase phase = YearPhase::Walk)
{
    Year y;
    y.setTable(table);
    arrange(y).phase(phase);
    GameState &m = arrange(y).state();
    m.square = square;
    m.month = month;
    // Only this one month gets prices. A "-1" square falls back on the month before the current
    // one, so a test that walks from here must first set the month to month + 1, or the 7 to 10
    // would not be the prices fallen back on.
    for (int j = 0; j < kAssets; ++j)
        m.price[j][month] = 7 + j; // last month's prices once the walk raises the month
    return y;
}

// The record of one walk. The three lists grow together, one entry per square reached, so index n
// means the same square in each; ticks and wraps count over the whole walk.
struct WalkLog {
    QList<int> squares;      // each square reached, in order
    QStringList bubbles;     // the bubble after each advance
    QList<QList<int>> lists; // this month's prices after each advance
    int ticks = 0;
    int wraps = 0;
};

// Runs one whole walk of die steps, tick by tick, from the game's current state.
WalkLog walkOnce(Year &y, int die, int tokenLeft = kTokenStartLeft)
{
    WalkLog log;
    // The three values are the steps left, the tick within the square and the token's left edge.
    // Starting at tick 0 makes the first square take its full 30 ticks unless a wrap interferes.
    arrange(y).walk() = Walk{die, 0, tokenLeft};
    // A reference into the engine, not a snapshot: the square, bubble and prices logged below are
    // those left by the tick just made.
    const GameState &m = y.state();
    for (;;) {
        const Tick t = arrange(y).walkTick();
        ++log.ticks;
        log.wraps += t.wrapped;
        if (t.advanced) {
            log.squares.append(m.square);
            log.bubbles.append(bubbleText(m));
            QList<int> p;
            for (int j = 0; j < kAssets; ++j)
                p.append(m.price[j][m.month]);
            log.lists.append(p);
        }
        // The limit keeps a walk that never reports its end from hanging the test. The longest
        // walk in the tables here takes 219 ticks, so 10000 is out of reach for a sound one.
        if (t.over || log.ticks > 10000)
            break;
    }
    return log;
}

} // namespace

// Qt Test runs each private slot as a test and calls the one of the same name ending in _data
// first for its rows. Each test builds its own Year, so none depends on what another left behind.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void openingTheBoardDownsTheFlagsThrowsAndRaisesTheMonth()
    {
        Year y = boardGame(4, 3, boardTable(), YearPhase::Trading);
        // Both sides end their trading first, so that the checks after the throw can show
        // startWalk clearing the two flags again.
        arrange(y).computerTrading();
        y.finishHumanTrading();
        QVERIFY(y.tradingOver());
        // Moved off its design position on purpose; otherwise the check that opening the board
        // resets the token would pass without any reset.
        arrange(y).walk().tokenLeft = 3000;
        y.seed(77);
        // A second generator from the same seed gives the engine's first draw. The die must
        // therefore be the first number taken after seeding: a draw added before it in startWalk
        // would shift the sequence and could fail the comparison.
        Random copy(77);
        const int die = arrange(y).startWalk();
        QCOMPARE(die, int(std::floor(copy() * 6)) + 1);
        QCOMPARE(y.state().month, 4);
        QVERIFY(!y.humanThrough());
        QVERIFY(!y.computersThrough());
        QCOMPARE(y.state().square, 4);
        QCOMPARE(y.walk().stepsLeft, die);
        // The board opens afresh: the token at its design position.
        QCOMPARE(y.walk().tokenLeft, kTokenStartLeft);
        // Until a square sets them, the month shows last month's prices.
        for (int j = 0; j < kAssets; ++j)
            QCOMPARE(y.state().price[j][4], 7 + j);
    }

    void theDieShowsEveryFaceOneToSix()
    {
        Random r(5);
        // Seven counters, so that a face is its own index; entry 0 stays unused.
        QList<int> seen(7, 0);
        for (int n = 0; n < 6000; ++n) {
            const int d = throwDie(r);
            QVERIFY2(d >= 1 && d <= 6, qPrintable(QString::number(d)));
            ++seen[d];
        }
        // Each face is expected 1000 times in 6000 throws, with a standard deviation of about 29,
        // so 800 leaves a wide margin. The fixed seed makes every run give the same counts.
        for (int d = 1; d <= 6; ++d)
            QVERIFY2(seen[d] > 800, qPrintable(QString("face %1 seen %2 times").arg(d).arg(seen[d])));
    }

    void aWalkPassesDiePlusOneSquares_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("die");
        QTest::addColumn<QList<int>>("squares");
        QTest::newRow("die 1 from the start") << 0 << 1 << QList<int>{1, 2};
        // After 35 comes 1, not 0: square 0 is where a year starts, and no walk comes back to it.
        QTest::newRow("die 2 from 34 wraps to 1") << 34 << 2 << QList<int>{35, 1, 2};
        QTest::newRow("die 6 round the corner") << 31 << 6 << QList<int>{32, 33, 34, 35, 1, 2, 3};
        QTest::newRow("die 3 in the middle") << 10 << 3 << QList<int>{11, 12, 13, 14};
    }
    void aWalkPassesDiePlusOneSquares()
    {
        QFETCH(int, from);
        QFETCH(int, die);
        QFETCH(QList<int>, squares);
        Year y = boardGame(from, 5);
        arrange(y).state().month = 6;
        const WalkLog log = walkOnce(y, die);
        QCOMPARE(log.squares, squares);
        QCOMPARE(y.state().square, squares.last());
        // The count falls by one per square and the walk ends on passing zero, which gives the
        // extra square: die 1 goes 1, 0, -1 over two squares.
        QCOMPARE(y.walk().stepsLeft, -1);
        // Each square reached names itself and previews the next event.
        for (int n = 0; n < squares.size(); ++n)
            QCOMPARE(log.bubbles[n], QStringLiteral("%1マス目\nevent %2\r\nline two").arg(squares[n]).arg(squares[n] + 1));
    }

    void theMonthEndsWithThePricesOfTheLastSquare()
    {
        // Square 1 sets the dollar to 101; square 2 holds "-1", which goes back
        // to last month's 7, not to square 1's price.
        Year y = boardGame(0, 0);
        arrange(y).state().month = 1;
        const WalkLog log = walkOnce(y, 1);
        const GameState &m = y.state();
        QCOMPARE(log.lists[0], (QList<int>{101, 1101, 2101, 3101}));
        QCOMPARE(log.lists[1], (QList<int>{7, 1102, 2102, 3102}));
        QCOMPARE(m.square, 2);
        QCOMPARE(m.price[0][1], 7);
        QCOMPARE(m.price[1][1], 1102);
        QCOMPARE(m.price[3][1], 3102);
        QCOMPARE(m.price[0][0], 7); // last month is never touched
    }

    void theBubbleOnSquare35ShowsEvent36()
    {
        EventTable t = boardTable();
        t[36][4] = QStringLiteral("最後のマス");
        Year y = boardGame(34, 2, t);
        arrange(y).state().month = 3;
        const WalkLog log = walkOnce(y, 2);
        QCOMPARE(log.squares.first(), 35);
        QCOMPARE(log.bubbles.first(), QStringLiteral("35マス目\n最後のマス"));
        QCOMPARE(log.bubbles[1], QStringLiteral("1マス目\nevent 2\r\nline two"));
    }

    void aSquareTakesThirtyTicksAndTheTokenSlidesOnTheFirstFifteen()
    {
        Year y = boardGame(0, 0);
        arrange(y).state().month = 1;
        arrange(y).walk().stepsLeft = 5;
        for (int n = 1; n <= 60; ++n) {
            const Tick t = arrange(y).walkTick();
            const int inSquare = (n - 1) % 30 + 1;
            QCOMPARE(t.moved, inSquare <= 15);
            QCOMPARE(t.advanced, inSquare == 30);
            // Whole squares add 15 slides each and the current one adds at most 15. At tick 40
            // that is 15 + 10 = 25 slides, or 2500 twips from the start.
            QCOMPARE(y.walk().tokenLeft, kTokenStartLeft + 100 * (n / 30 * 15 + qMin(n % 30, 15)));
            QVERIFY(!t.wrapped && !t.over);
        }
        QCOMPARE(y.state().square, 2);
        QCOMPARE(y.walk().stepsLeft, 3);
        QCOMPARE(y.walk().moveTick, 0);
    }

    void theTokenWrapsAtTheStageEdge_data()
    {
        QTest::addColumn<int>("die");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("wraps");
        QTest::addColumn<int>("tokenLeft");
        // Two squares fit on the stage: 945 + 3000 twips.
        QTest::newRow("die 1") << 1 << 60 << 0 << 3945;
        QTest::newRow("die 2") << 2 << 90 << 0 << 5445;
        // The 59th slide brings the right edge past 7250: back to 0 and the
        // square counts again from 5, so it takes 14 + 25 ticks.
        QTest::newRow("die 3") << 3 << 129 << 1 << 1000;
        // The first four squares go as with die 3, 129 ticks and the token at 1000; three more add
        // 3 x 30 ticks and 3 x 1500 twips, giving 219 and 5500.
        QTest::newRow("die 6") << 6 << 219 << 1 << 5500;
    }
    void theTokenWrapsAtTheStageEdge()
    {
        QFETCH(int, die);
        QFETCH(int, ticks);
        QFETCH(int, wraps);
        QFETCH(int, tokenLeft);
        Year y = boardGame(0, 0);
        arrange(y).state().month = 1;
        const WalkLog log = walkOnce(y, die);
        QCOMPARE(log.ticks, ticks);
        QCOMPARE(log.wraps, wraps);
        QCOMPARE(y.walk().tokenLeft, tokenLeft);
        QCOMPARE(log.squares.size(), die + 1);
        QCOMPARE(y.walk().moveTick, 0);
    }

    // A token arranged past the edge wraps on a square's 30th tick too: the
    // square's count starts again from 5, and a walk that goes on reaches
    // its next square 25 ticks later.
    void aWrapOnTheThirtiethTickCountsTheNextSquareFromFive_data()
    {
        QTest::addColumn<int>("stepsLeft");
        QTest::newRow("the walk's last square") << 0;
        QTest::newRow("the walk goes on") << 1;
    }
    void aWrapOnTheThirtiethTickCountsTheNextSquareFromFive()
    {
        QFETCH(int, stepsLeft);
        Year y = boardGame(8, 2);
        arrange(y).state().month = 3;
        // Tick 29 makes the next one the 30th, which only advances and does not slide, so the wrap
        // comes from the position 6800 alone.
        arrange(y).walk() = Walk{stepsLeft, 29, 6800};
        const Tick t = arrange(y).walkTick();
        QVERIFY(t.advanced && t.wrapped);
        QCOMPARE(t.over, stepsLeft == 0);
        QCOMPARE(y.state().square, 9);
        QCOMPARE(y.walk().moveTick, 5);
        QCOMPARE(y.walk().tokenLeft, 0);
        if (t.over)
            return;
        // Starts at 1 because the tick that advances ends the loop without being counted in its
        // body. Counting from 5, ticks 6 to 15 still slide, which is why the token stands at 10 x
        // 100 = 1000 afterwards.
        int n = 1;
        while (!arrange(y).walkTick().advanced)
            ++n;
        QCOMPARE(n, 25);
        QCOMPARE(y.walk().tokenLeft, 1000);
        QCOMPARE(y.state().square, 10);
    }

    void aSquaresReadingSetsThePrice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("expected");
        QTest::newRow("no-change mark") << "-1" << 480 << 480;
        QTest::newRow("-1.0 reads as -1") << "-1.0" << 480 << 480;
        QTest::newRow("blanks are ignored") << " - 1 " << 480 << 480;
        // The mark is recognised before rounding: -1.4 is not -1, so it counts as a price and only
        // then rounds to -1.
        QTest::newRow("-1.4 rounds to a price of -1") << "-1.4" << 480 << -1;
        QTest::newRow("empty reads 0") << "" << 480 << 0;
        QTest::newRow("a half goes to even (down)") << "2.5" << 480 << 2;
        QTest::newRow("a half goes to even (up)") << "3.5" << 480 << 4;
        QTest::newRow("hexadecimal") << "&H10" << 480 << 16;
        QTest::newRow("the new price, not a change") << "120" << 480 << 120;
        // 1E10 and the -3000000000 of the next row both lie outside a 32-bit int, and such a
        // reading leaves the price as the no-change mark does.
        QTest::newRow("too large keeps last month") << "1E10" << 480 << 480;
        QTest::newRow("too small keeps last month") << "-3000000000" << 480 << 480;
    }
    void aSquaresReadingSetsThePrice()
    {
        QFETCH(QString, text);
        QFETCH(int, last);
        QFETCH(int, expected);
        EventTable t = boardTable();
        for (int j = 0; j < kAssets; ++j)
            t[20][j] = text;
        Year y = boardGame(19, 0, t);
        GameState &m = arrange(y).state();
        m.month = 1;
        for (int j = 0; j < kAssets; ++j) {
            // Each asset gets its own last price, 480 to 483, so falling back on another asset's
            // price would show. The 55555 in the current month must be gone afterwards, whether
            // the square sets a price or keeps the old one.
            m.price[j][0] = last + j;
            m.price[j][1] = 55555;
        }
        // A walk of one square, from 19 to 20.
        arrange(y).walk().stepsLeft = 0;
        arrange(y).walkToEnd();
        QCOMPARE(y.state().square, 20);
        // A row whose expected value equals last means "kept", and is checked per asset as last +
        // j; in the other rows all assets read the same text and get the same price.
        for (int j = 0; j < kAssets; ++j)
            QCOMPARE(y.state().price[j][1], expected == last ? last + j : expected);
    }

    void theStatusLineNamesSquareAndStepsLeft()
    {
        Year y = boardGame(12, 1);
        QCOMPARE(statusLine(y.state(), 0), QStringLiteral("今、12 あと0マス"));
        // The steps are printed as given, so the -1 at the end of a walk appears in the line as it
        // is.
        QCOMPARE(statusLine(y.state(), -1), QStringLiteral("今、12 あと-1マス"));
        arrange(y).state().square = 0;
        QCOMPARE(bubbleText(y.state()), QStringLiteral("0マス目\nevent 1\r\nline two"));
    }

    void settlementValuesHoldingsAtMonthTwelve()
    {
        Year y = boardGame(0, 0);
        GameState &m = arrange(y).state();
        m.playerName = {QStringLiteral("名無し様"), QStringLiteral("ＣＯＰ－1"), QStringLiteral("ＣＯＰ－2"), QStringLiteral("ＣＯＰ－3")};
        m.playerMoney = {1000, 0, 0, 0};
        for (auto &h : m.holding)
            h = {0, 0, 0, 0};
        m.holding[0] = {10, 2, 0, 1};
        // A decoy: valuing the holdings at month 11 instead of 12 would give 99 a unit and change
        // every figure below.
        for (int j = 0; j < kAssets; ++j)
            m.price[j][11] = 99;
        m.price[0][12] = 150;
        m.price[1][12] = 5000;
        m.price[2][12] = 2500;
        m.price[3][12] = -1;
        arrange(y).phase(YearPhase::Settled);
        const Settlement s = *y.settle();
        QCOMPARE(s.column[0], QStringLiteral("名無し様\n\n"
                                             "\\$為替\n1500\\\n"
                                             "Ａ株\n10000\\\n"
                                             "Ｂ株\n0\\\n"
                                             "Ｃ株\n-1\\\n"
                                             "TOTAL\n12499\\"));
        QCOMPARE(s.column[2], QStringLiteral("ＣＯＰ－2\n\n\\$為替\n0\\\nＡ株\n0\\\nＢ株\n0\\\nＣ株\n0\\\nTOTAL\n0\\"));
        // settle also writes the total back into the player's cash: 1000 + 10 x 150 + 2 x 5000 + 0
        // - 1 = 12499. The negative price of stock C lowers the total and is not cut to 0.
        QCOMPARE(y.state().playerMoney[0], qint64(12499));
        QCOMPARE(s.total[0], qint64(12499));
        QCOMPARE(winnerText(y.state(), s.winner), QStringLiteral("優勝！！ \n名無し様\nどうも、ご苦労さまでした。"));
        QCOMPARE(playTimeText(1234), QStringLiteral("タイム：1234sec"));
    }

    void theWinnerIsTheFirstWithTheHighestTotal_data()
    {
        QTest::addColumn<QList<qint64>>("cash");
        QTest::addColumn<int>("winner");
        QTest::newRow("a tie goes to the lower index") << QList<qint64>{5, 9, 9, 3} << 1;
        QTest::newRow("strictly richer wins") << QList<qint64>{5, 9, 9, 10} << 3;
        // The highest total here is player 1's -1, yet player 0 is named: a total has to be above
        // 0 to take the win from the human.
        QTest::newRow("nobody above 0 names the human") << QList<qint64>{-5, -1, -9, -3} << 0;
        QTest::newRow("all zero names the human") << QList<qint64>{0, 0, 0, 0} << 0;
        QTest::newRow("the human wins outright") << QList<qint64>{100, 99, 98, 97} << 0;
        // Cut to 32 bits these totals would be 0, 1, 1 and 2, and player 3 would win instead of
        // player 1.
        QTest::newRow("beyond 32 bits") << QList<qint64>{4294967296LL, 4294967297LL, 1, 2} << 1;
    }
    void theWinnerIsTheFirstWithTheHighestTotal()
    {
        QFETCH(QList<qint64>, cash);
        QFETCH(int, winner);
        Year y = boardGame(0, 0);
        GameState &m = arrange(y).state();
        for (int i = 0; i < kPlayers; ++i) {
            m.playerMoney[i] = cash[i];
            // Without holdings the month 12 prices do not matter and each total is just the cash
            // of the row.
            m.holding[i] = {0, 0, 0, 0};
        }
        // The lab's totals without the settlement's texts name the same winner.
        QCOMPARE(yearTotals(y.state()).winner, winner);
        arrange(y).phase(YearPhase::Settled);
        QCOMPARE(y.settle()->winner, winner);
    }

    void aMillionUnitsAt99999TotalIn64Bits()
    {
        Year y = boardGame(0, 0);
        GameState &m = arrange(y).state();
        for (int i = 0; i < kPlayers; ++i)
            m.holding[i] = {0, 0, 0, 0};
        m.playerMoney = {0, 7, 0, 0};
        m.holding[1][2] = 1000000;
        m.price[2][12] = 99999;
        // 1000000 x 99999 + 7 = 99999000007, far past a 32-bit int, so the product itself must be
        // taken in 64 bits and not only the sum. This is read before settle, which replaces the
        // cash of 7 with the total.
        QCOMPARE(yearTotals(y.state()).total[1], qint64(99999000007LL));
        arrange(y).phase(YearPhase::Settled);
        const Settlement s = *y.settle();
        QCOMPARE(s.total[1], qint64(99999000007LL));
        QCOMPARE(y.state().playerMoney[1], qint64(99999000007LL));
        QVERIFY(s.column[1].contains(QStringLiteral("Ｂ株\n99999000000\\\n")));
        QVERIFY(s.column[1].endsWith(QStringLiteral("TOTAL\n99999000007\\")));
        QCOMPARE(s.winner, 1);
    }
};

// Makes a main without an application object, so nothing tested here may need one. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(TestBoard)
#include "test_board.moc"
