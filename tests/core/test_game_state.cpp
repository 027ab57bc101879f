#include "YearScene.h"
#include "Year.h"
#include <QTest>

namespace {
// Every event with prices 100 to 400 and a description of its own.
EventTable describedTable()
{
    EventTable t;
    // Columns 0 to 3 hold the prices and column 4 the description. The row number in the text
    // makes a swapped or lost description show up.
    for (int i = 0; i < kEvents; ++i)
        t[i] = {"100", "200", "300", "400", QStringLiteral("説明%1\r\n二行目").arg(i)};
    return t;
}

// The temperaments of the next new games: four draws each.
QList<int> temperamentsOfGames(Year &y, int games)
{
    QList<int> t;
    for (int n = 0; n < games; ++n) {
        // Each new game draws from y's own random source and moves it on, so a second call returns
        // the games that follow, not the same ones.
        y.newGame(QStringLiteral("名無し様"), kFewestUnits);
        t += QList<int>(y.state().temperament.begin(), y.state().temperament.end());
    }
    return t;
}
} // namespace

class TestGameState : public QObject {
    Q_OBJECT
private slots:
    void startUpSetsNamesPricesAndNoChangeColumns()
    {
        Year y;
        y.setTable(describedTable());
        arrange(y).state().price[0][0] = 1;
        y.startUp();
        const GameState &m = y.state();
        QCOMPARE(m.assetName[0], QString(QChar(0x5C)) + QStringLiteral("$為替"));
        QCOMPARE(m.assetName[3], QStringLiteral("Ｃ株"));
        QCOMPARE(m.price[0][0], 150);
        QCOMPARE(m.price[1][0], 5000);
        QCOMPARE(m.price[2][0], 2500);
        QCOMPARE(m.price[3][0], 500);
        // Every price of the table is the no-change mark, as the file would
        // hold it and as the game reads it; the descriptions stay.
        for (int i = 0; i < kEvents; ++i) {
            for (int j = 0; j < kAssets; ++j) {
                QCOMPARE(y.table()[i][j], QStringLiteral("-1"));
                QVERIFY(m.events.event[i].price[j].keep);
            }
            QCOMPARE(y.table()[i][4], QStringLiteral("説明%1\r\n二行目").arg(i));
            QCOMPARE(m.events.event[i].description, y.table()[i][4]);
        }
    }

    void newGameOpeningPrices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("price");
        QTest::newRow("no-change mark is a price of -1") << "-1" << -1;
        QTest::newRow("1.5 rounds to 2") << "1.5" << 2;
        // With the row above this pins ties to the even neighbour: 1.5 goes up to 2, 2.5 goes down
        // to 2.
        QTest::newRow("2.5 rounds to 2") << "2.5" << 2;
        QTest::newRow("empty is 0") << "" << 0;
        QTest::newRow("plain") << "5000" << 5000;
        QTest::newRow("outside 32 bits is 0") << "1e10" << 0;
    }
    void newGameOpeningPrices()
    {
        QFETCH(QString, text);
        QFETCH(int, price);
        Year y;
        y.startUp();
        EventTable t = describedTable();
        for (int j = 0; j < kAssets; ++j)
            t[0][j] = text;
        // Set after start-up, which would have replaced the text under test with the no-change
        // mark.
        y.setTable(t);
        y.newGame(QStringLiteral("名無し様"), kFewestUnits);
        for (int j = 0; j < kAssets; ++j)
            QCOMPARE(y.state().price[j][0], price);
    }

    void newGameSetsPlayersAndCounters_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<qint64>("cash");
        QTest::newRow("slider untouched") << kFewestUnits << qint64(100000);
        QTest::newRow("37 units") << 37 << qint64(370000);
        QTest::newRow("slider at its end") << kMostUnits << qint64(1000000);
    }
    void newGameSetsPlayersAndCounters()
    {
        QFETCH(int, units);
        QFETCH(qint64, cash);
        Year y;
        y.pinSeed(3);
        y.startUp();
        y.setTable(describedTable());
        // What a game before leaves behind.
        y.newGame(QStringLiteral("前の人"), kMostUnits);
        GameState &before = arrange(y).state();
        before.month = 12;
        before.square = 30;
        before.holding[2][1] = 40;
        before.playerMoney[1] = -7;
        arrange(y).walk() = Walk{3, 5, 2000};
        y.countPlaySecond();
        QVERIFY(y.playSeconds() > 0);
        y.finishHumanTrading();
        // Given up mid-year: the title comes first, then the game select.
        arrange(y).phase(YearPhase::GameSelect);

        for (int n = 0; n < 2; ++n) {
            // The slider's units stay units: a second game starts with the same cash.
            y.newGame(QStringLiteral("たろう"), units);
            const GameState &m = y.state();
            QCOMPARE(m.playerName[0], QStringLiteral("たろう"));
            QCOMPARE(m.playerName[1], QStringLiteral("ＣＯＰ－1"));
            QCOMPARE(m.playerName[3], QStringLiteral("ＣＯＰ－3"));
            QCOMPARE(m.startCash, cash);
            QCOMPARE(m.month, 0);
            QCOMPARE(m.square, 0);
            QCOMPARE(y.walk().stepsLeft, 0);
            QCOMPARE(y.walk().moveTick, 0);
            QCOMPARE(y.walk().tokenLeft, kTokenStartLeft);
            // Each game's time is its own.
            QCOMPARE(y.playSeconds(), 0);
            QVERIFY(!y.humanThrough() && !y.computersThrough());
            for (int i = 0; i < kPlayers; ++i) {
                QCOMPARE(m.playerMoney[i], cash);
                QVERIFY(m.temperament[i] >= 10 && m.temperament[i] <= 35);
                for (int j = 0; j < kAssets; ++j)
                    QCOMPARE(m.holding[i][j], 0);
            }
        }
    }

    void temperamentEndsAreHalfAsLikely()
    {
        Year y(Year::Record::Skip);
        y.seed(11);
        QMap<int, int> seen;
        for (int n = 0; n < 20000; ++n) {
            arrange(y).phase(YearPhase::GameSelect);
            y.newGame(QString(), kFewestUnits);
            ++seen[y.state().temperament[1]];
        }
        QCOMPARE(seen.firstKey(), 10);
        QCOMPARE(seen.lastKey(), 35);
        // Ends expected at 400 each, inner values at 800.
        QVERIFY(seen[10] > 250 && seen[10] < 550);
        QVERIFY(seen[35] > 250 && seen[35] < 550);
        QVERIFY(seen[20] > 600 && seen[20] < 1000);
    }

    // A pinned seed replays the same games from every start-up; without one,
    // a start-up reseeds from the clock instead of going on with the source.
    void startUpReseedsUnlessASeedIsPinned()
    {
        Year pinned, fresh;
        pinned.pinSeed(42);
        fresh.pinSeed(42);
        fresh.startUp();
        const QList<int> first = temperamentsOfGames(fresh, 5);
        // Three games move the source away from its beginning, so the match below holds only if
        // start-up goes back to the pinned seed.
        temperamentsOfGames(pinned, 3);
        pinned.startUp();
        QCOMPARE(temperamentsOfGames(pinned, 5), first);

        Year goingOn, restarted;
        goingOn.seed(42);
        // A seed set this way, unlike a pinned one, must not survive start-up.
        restarted.seed(42);
        restarted.startUp();
        QVERIFY(temperamentsOfGames(restarted, 5) != temperamentsOfGames(goingOn, 5));
        Year other;
        other.startUp();
        // Two start-ups in quick succession must still lead to different games.
        restarted.startUp();
        QVERIFY(temperamentsOfGames(restarted, 5) != temperamentsOfGames(other, 5));
    }
};

QTEST_APPLESS_MAIN(TestGameState)
#include "test_game_state.moc"
