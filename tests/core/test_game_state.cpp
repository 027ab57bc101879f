#include "GameState.h"
#include <QTest>

class TestGameState : public QObject {
    Q_OBJECT
private slots:
    void startUpSetsNamesPricesAndNoChangeColumns()
    {
        GameState m;
        Random r(7);
        m.eventTable[4] = {"100", "200", "300", "400", QStringLiteral("残る説明")};
        m.price[0][0] = 1;
        m.startUp(r);
        QCOMPARE(m.assetName[0], QString(QChar(0x5C)) + QStringLiteral("$為替"));
        QCOMPARE(m.assetName[3], QStringLiteral("Ｃ株"));
        QCOMPARE(m.price[0][0], 150);
        QCOMPARE(m.price[1][0], 5000);
        QCOMPARE(m.price[2][0], 2500);
        QCOMPARE(m.price[3][0], 500);
        for (const auto &event : m.eventTable)
            for (int j = 0; j < kAssets; ++j)
                QCOMPARE(event[j], QStringLiteral("-1"));
        QCOMPARE(m.eventTable[4][4], QStringLiteral("残る説明"));
    }

    void newGameOpeningPrices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("price");
        QTest::newRow("no-change mark is a price of -1") << "-1" << -1;
        QTest::newRow("1.5 rounds to 2") << "1.5" << 2;
        QTest::newRow("2.5 rounds to 2") << "2.5" << 2;
        QTest::newRow("empty is 0") << "" << 0;
        QTest::newRow("plain") << "5000" << 5000;
    }
    void newGameOpeningPrices()
    {
        QFETCH(QString, text);
        QFETCH(int, price);
        GameState m;
        Random r(1);
        m.startUp(r);
        for (int j = 0; j < kAssets; ++j)
            m.eventTable[0][j] = text;
        m.startUnits = 10;
        m.newGame(QStringLiteral("名無し様"), r);
        for (int j = 0; j < kAssets; ++j)
            QCOMPARE(m.price[j][0], price);
    }

    void newGameSetsPlayersAndCounters()
    {
        GameState m;
        Random r(3);
        m.startUp(r);
        m.month = 12;
        m.square = 30;
        m.moveTick = 5;
        m.playSeconds = 99;
        m.holding[2][1] = 40;
        m.ranking[0] = QStringLiteral("残る");
        m.startUnits = 37;
        m.newGame(QStringLiteral("たろう"), r);
        QCOMPARE(m.playerName[0], QStringLiteral("たろう"));
        QCOMPARE(m.playerName[1], QStringLiteral("ＣＯＰ－1"));
        QCOMPARE(m.playerName[3], QStringLiteral("ＣＯＰ－3"));
        QCOMPARE(m.startCash, qint64(370000));
        // The slider's units stay units: a second game starts with the same cash.
        m.newGame(QStringLiteral("たろう"), r);
        QCOMPARE(m.startCash, qint64(370000));
        QCOMPARE(m.playerMoney[3], qint64(370000));
        QCOMPARE(m.month, 0);
        QCOMPARE(m.square, 0);
        QCOMPARE(m.moveTick, 0);
        QCOMPARE(m.playSeconds, 0);
        QCOMPARE(m.ranking[0], QStringLiteral("残る"));
        for (int i = 0; i < kPlayers; ++i) {
            QCOMPARE(m.playerMoney[i], 370000);
            QVERIFY(m.temperament[i] >= 10 && m.temperament[i] <= 35);
            for (int j = 0; j < kAssets; ++j)
                QCOMPARE(m.holding[i][j], 0);
        }
    }

    void temperamentEndsAreHalfAsLikely()
    {
        GameState m;
        Random r(11);
        QMap<int, int> seen;
        for (int n = 0; n < 20000; ++n) {
            m.startUnits = 10;
            m.newGame(QString(), r);
            ++seen[m.temperament[1]];
        }
        QCOMPARE(seen.firstKey(), 10);
        QCOMPARE(seen.lastKey(), 35);
        // Ends expected at 400 each, inner values at 800.
        QVERIFY(seen[10] > 250 && seen[10] < 550);
        QVERIFY(seen[35] > 250 && seen[35] < 550);
        QVERIFY(seen[20] > 600 && seen[20] < 1000);
    }

    void pinnedSeedReplaysTheSameGame()
    {
        Random a, b;
        a.pin(42);
        b.pin(42);
        a.reseedFromClock();
        b.reseedFromClock();
        for (int n = 0; n < 10; ++n)
            QCOMPARE(a(), b());
        double x = a();
        QVERIFY(x >= 0 && x < 1);
    }
};

QTEST_APPLESS_MAIN(TestGameState)
#include "test_game_state.moc"
