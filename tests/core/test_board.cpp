#include "Board.h"
#include "Settlement.h"
#include "Text.h"
#include <QTest>

namespace {

// Square k sets asset j to 1000 x j + k + 100; square 2 keeps the dollar
// (no-change mark) and square 3 keeps stock C; each description names its event.
GameState boardGame(int square, int month)
{
    GameState m;
    Random r;
    m.startUp(r);
    for (int k = 0; k < kEvents; ++k) {
        for (int j = 0; j < kAssets; ++j)
            m.eventTable[k][j] = decimal(1000 * j + k + 100);
        m.eventTable[k][4] = QStringLiteral("event %1\r\nline two").arg(k);
    }
    m.eventTable[2][0] = QStringLiteral("-1");
    m.eventTable[3][3] = QStringLiteral("-1");
    m.square = square;
    m.month = month;
    for (int j = 0; j < kAssets; ++j)
        m.price[j][month] = 7 + j; // last month's prices once the walk raises the month
    return m;
}

struct WalkLog {
    QList<int> squares;      // each square reached, in order
    QStringList bubbles;     // the bubble after each advance
    QList<QList<int>> lists; // this month's prices after each advance
    int ticks = 0;
    int wraps = 0;
    Walk walk;
};

// Runs one whole walk of die steps from the game's current state.
WalkLog walkOnce(GameState &m, int die, int tokenLeft = kTokenStartLeft)
{
    WalkLog log;
    log.walk.stepsLeft = die;
    log.walk.tokenLeft = tokenLeft;
    for (;;) {
        const Tick t = walkTick(m, log.walk);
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
        if (t.over || log.ticks > 10000)
            break;
    }
    return log;
}

} // namespace

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void openingTheBoardDownsTheFlagsThrowsAndRaisesTheMonth()
    {
        GameState m = boardGame(4, 3);
        m.phaseDone = {1, 1};
        Random pinned(77), copy(77);
        const int die = startWalk(m, pinned);
        QCOMPARE(die, int(std::floor(copy() * 6)) + 1);
        QCOMPARE(m.month, 4);
        QCOMPARE(m.phaseDone[0], 0);
        QCOMPARE(m.phaseDone[1], 0);
        QCOMPARE(m.square, 4);
    }

    void theDieShowsEveryFaceOneToSix()
    {
        Random r(5);
        QList<int> seen(7, 0);
        for (int n = 0; n < 6000; ++n) {
            const int d = throwDie(r);
            QVERIFY2(d >= 1 && d <= 6, qPrintable(QString::number(d)));
            ++seen[d];
        }
        for (int d = 1; d <= 6; ++d)
            QVERIFY2(seen[d] > 800, qPrintable(QString("face %1 seen %2 times").arg(d).arg(seen[d])));
    }

    void aWalkPassesDiePlusOneSquares_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("die");
        QTest::addColumn<QList<int>>("squares");
        QTest::newRow("die 1 from the start") << 0 << 1 << QList<int>{1, 2};
        QTest::newRow("die 2 from 34 wraps to 1") << 34 << 2 << QList<int>{35, 1, 2};
        QTest::newRow("die 6 round the corner") << 31 << 6 << QList<int>{32, 33, 34, 35, 1, 2, 3};
        QTest::newRow("die 3 in the middle") << 10 << 3 << QList<int>{11, 12, 13, 14};
    }
    void aWalkPassesDiePlusOneSquares()
    {
        QFETCH(int, from);
        QFETCH(int, die);
        QFETCH(QList<int>, squares);
        GameState m = boardGame(from, 5);
        m.month = 6;
        const WalkLog log = walkOnce(m, die);
        QCOMPARE(log.squares, squares);
        QCOMPARE(m.square, squares.last());
        QCOMPARE(log.walk.stepsLeft, -1);
        // Each square reached names itself and previews the next event.
        for (int n = 0; n < squares.size(); ++n)
            QCOMPARE(log.bubbles[n], QStringLiteral("%1マス目\nevent %2\r\nline two").arg(squares[n]).arg(squares[n] + 1));
    }

    void theMonthEndsWithThePricesOfTheLastSquare()
    {
        // Square 1 sets the dollar to 101; square 2 holds "-1", which goes back
        // to last month's 7, not to square 1's price.
        GameState m = boardGame(0, 0);
        m.month = 1;
        const WalkLog log = walkOnce(m, 1);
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
        GameState m = boardGame(34, 2);
        m.month = 3;
        m.eventTable[36][4] = QStringLiteral("最後のマス");
        const WalkLog log = walkOnce(m, 2);
        QCOMPARE(log.squares.first(), 35);
        QCOMPARE(log.bubbles.first(), QStringLiteral("35マス目\n最後のマス"));
        QCOMPARE(log.bubbles[1], QStringLiteral("1マス目\nevent 2\r\nline two"));
    }

    void aSquareTakesThirtyTicksAndTheTokenSlidesOnTheFirstFifteen()
    {
        GameState m = boardGame(0, 0);
        m.month = 1;
        Walk w;
        w.stepsLeft = 5;
        for (int n = 1; n <= 60; ++n) {
            const Tick t = walkTick(m, w);
            const int inSquare = (n - 1) % 30 + 1;
            QCOMPARE(t.moved, inSquare <= 15);
            QCOMPARE(t.advanced, inSquare == 30);
            QCOMPARE(w.tokenLeft, kTokenStartLeft + 100 * (n / 30 * 15 + qMin(n % 30, 15)));
            QVERIFY(!t.wrapped && !t.over);
        }
        QCOMPARE(m.square, 2);
        QCOMPARE(w.stepsLeft, 3);
        QCOMPARE(m.moveTick, 0);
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
        QTest::newRow("die 6") << 6 << 219 << 1 << 5500;
    }
    void theTokenWrapsAtTheStageEdge()
    {
        QFETCH(int, die);
        QFETCH(int, ticks);
        QFETCH(int, wraps);
        QFETCH(int, tokenLeft);
        GameState m = boardGame(0, 0);
        m.month = 1;
        const WalkLog log = walkOnce(m, die);
        QCOMPARE(log.ticks, ticks);
        QCOMPARE(log.wraps, wraps);
        QCOMPARE(log.walk.tokenLeft, tokenLeft);
        QCOMPARE(log.squares.size(), die + 1);
        QCOMPARE(m.moveTick, 0);
    }

    void aWrapInTheLastTickCarriesMoveTickIntoTheNextWalk()
    {
        GameState m = boardGame(8, 2);
        m.month = 3;
        m.moveTick = 29;
        Walk w;
        w.stepsLeft = 0;
        w.tokenLeft = 6800;
        const Tick t = walkTick(m, w);
        QVERIFY(t.advanced && t.wrapped && t.over);
        QCOMPARE(m.square, 9);
        QCOMPARE(m.moveTick, 5);
        QCOMPARE(w.tokenLeft, 0);

        // The next month's board starts counting from 5: its first square comes 25 ticks on.
        m.month = 4;
        Walk next;
        next.stepsLeft = 1;
        int n = 0;
        while (!walkTick(m, next).advanced)
            ++n;
        QCOMPARE(n + 1, 25);
        QCOMPARE(next.tokenLeft, kTokenStartLeft + 1000);
        QCOMPARE(m.square, 10);
    }

    void aSquaresReadingSetsThePrice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("expected");
        QTest::newRow("no-change mark") << "-1" << 480 << 480;
        QTest::newRow("-1.0 reads as -1") << "-1.0" << 480 << 480;
        QTest::newRow("blanks are ignored") << " - 1 " << 480 << 480;
        QTest::newRow("-1.4 rounds to a price of -1") << "-1.4" << 480 << -1;
        QTest::newRow("empty reads 0") << "" << 480 << 0;
        QTest::newRow("a half goes to even (down)") << "2.5" << 480 << 2;
        QTest::newRow("a half goes to even (up)") << "3.5" << 480 << 4;
        QTest::newRow("hexadecimal") << "&H10" << 480 << 16;
        QTest::newRow("the new price, not a change") << "120" << 480 << 120;
        QTest::newRow("too large keeps last month") << "1E10" << 480 << 480;
        QTest::newRow("too small keeps last month") << "-3000000000" << 480 << 480;
    }
    void aSquaresReadingSetsThePrice()
    {
        QFETCH(QString, text);
        QFETCH(int, last);
        QFETCH(int, expected);
        GameState m = boardGame(20, 0);
        m.month = 1;
        for (int j = 0; j < kAssets; ++j) {
            m.eventTable[20][j] = text;
            m.price[j][0] = last + j;
            m.price[j][1] = 55555;
        }
        setMonthPrices(m);
        for (int j = 0; j < kAssets; ++j)
            QCOMPARE(m.price[j][1], expected == last ? last + j : expected);
    }

    void theStatusLineNamesSquareAndStepsLeft()
    {
        GameState m = boardGame(12, 1);
        QCOMPARE(statusLine(m, 0), QStringLiteral("今、12 あと0マス"));
        QCOMPARE(statusLine(m, -1), QStringLiteral("今、12 あと-1マス"));
        m.square = 0;
        QCOMPARE(bubbleText(m), QStringLiteral("0マス目\nevent 1\r\nline two"));
    }

    void settlementValuesHoldingsAtMonthTwelve()
    {
        GameState m = boardGame(0, 0);
        m.playerName = {QStringLiteral("名無し様"), QStringLiteral("ＣＯＰ－1"), QStringLiteral("ＣＯＰ－2"), QStringLiteral("ＣＯＰ－3")};
        m.playerMoney = {1000, 0, 0, 0};
        for (auto &h : m.holding)
            h = {0, 0, 0, 0};
        m.holding[0] = {10, 2, 0, 1};
        for (int j = 0; j < kAssets; ++j)
            m.price[j][11] = 99;
        m.price[0][12] = 150;
        m.price[1][12] = 5000;
        m.price[2][12] = 2500;
        m.price[3][12] = -1;
        const Settlement s = settle(m);
        QCOMPARE(s.column[0], QStringLiteral("名無し様\n\n"
                                             "\\$為替\n1500\\\n"
                                             "Ａ株\n10000\\\n"
                                             "Ｂ株\n0\\\n"
                                             "Ｃ株\n-1\\\n"
                                             "TOTAL\n12499\\"));
        QCOMPARE(s.column[2], QStringLiteral("ＣＯＰ－2\n\n\\$為替\n0\\\nＡ株\n0\\\nＢ株\n0\\\nＣ株\n0\\\nTOTAL\n0\\"));
        QCOMPARE(m.playerMoney[0], qint64(12499));
        QCOMPARE(s.total[0], qint64(12499));
        QCOMPARE(winnerText(m, s.winner), QStringLiteral("優勝！！ \n名無し様\nどうも、ご苦労さまでした。"));
        m.playSeconds = 1234;
        QCOMPARE(playTimeText(m), QStringLiteral("タイム：1234sec"));
    }

    void theWinnerIsTheFirstWithTheHighestTotal_data()
    {
        QTest::addColumn<QList<qint64>>("cash");
        QTest::addColumn<int>("winner");
        QTest::newRow("a tie goes to the lower index") << QList<qint64>{5, 9, 9, 3} << 1;
        QTest::newRow("strictly richer wins") << QList<qint64>{5, 9, 9, 10} << 3;
        QTest::newRow("nobody above 0 names the human") << QList<qint64>{-5, -1, -9, -3} << 0;
        QTest::newRow("all zero names the human") << QList<qint64>{0, 0, 0, 0} << 0;
        QTest::newRow("the human wins outright") << QList<qint64>{100, 99, 98, 97} << 0;
        QTest::newRow("beyond 32 bits") << QList<qint64>{4294967296LL, 4294967297LL, 1, 2} << 1;
    }
    void theWinnerIsTheFirstWithTheHighestTotal()
    {
        QFETCH(QList<qint64>, cash);
        QFETCH(int, winner);
        GameState m = boardGame(0, 0);
        for (int i = 0; i < kPlayers; ++i) {
            m.playerMoney[i] = cash[i];
            m.holding[i] = {0, 0, 0, 0};
        }
        QCOMPARE(settle(m).winner, winner);
    }

    void aMillionUnitsAt99999TotalIn64Bits()
    {
        GameState m = boardGame(0, 0);
        for (int i = 0; i < kPlayers; ++i)
            m.holding[i] = {0, 0, 0, 0};
        m.playerMoney = {0, 7, 0, 0};
        m.holding[1][2] = 1000000;
        m.price[2][12] = 99999;
        const Settlement s = settle(m);
        QCOMPARE(s.total[1], qint64(99999000007LL));
        QCOMPARE(m.playerMoney[1], qint64(99999000007LL));
        QVERIFY(s.column[1].contains(QStringLiteral("Ｂ株\n99999000000\\\n")));
        QVERIFY(s.column[1].endsWith(QStringLiteral("TOTAL\n99999000007\\")));
        QCOMPARE(s.winner, 1);
    }
};

QTEST_APPLESS_MAIN(TestBoard)
#include "test_board.moc"
