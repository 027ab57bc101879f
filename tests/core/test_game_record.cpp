#include "EventFile.h"
#include "Files.h"
#include "PlayedGame.h"
#include "Settlement.h"
#include "Tables.h"
#include <QTest>

namespace {
EventTable sampleTable()
{
    return readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
}

// Every square moves every price, so that every month trades both ways.
EventTable movingTable()
{
    EventTable t;
    Random r(3);
    const int base[kAssets] = {150, 5000, 2500, 500};
    for (int i = 0; i < kEvents; ++i) {
        for (int j = 0; j < kAssets; ++j)
            t[i][j] = QString::number(i == 0 ? base[j] : int(base[j] * (0.5 + r())));
        t[i][4] = QStringLiteral("マス%1\r\n二行目").arg(i);
    }
    return t;
}
} // namespace

class TestGameRecord : public QObject {
    Q_OBJECT
private slots:
    // Cash, holdings and worth rebuilt month by month from nothing but the
    // start cash, the recorded prices and the recorded trades give back what
    // the record holds; the prices, squares, dice and descriptions are the game's.
    void recordEqualsTheGameRebuiltFromPricesAndTrades_data()
    {
        QTest::addColumn<EventTable>("table");
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("units");
        QTest::newRow("sample, seed 11") << sampleTable() << quint64(11) << 10;
        QTest::newRow("sample, seed 2024, large cash") << sampleTable() << quint64(2024) << 100;
        QTest::newRow("moving table, seed 5") << movingTable() << quint64(5) << 30;
    }
    void recordEqualsTheGameRebuiltFromPricesAndTrades()
    {
        QFETCH(EventTable, table);
        QFETCH(quint64, seed);
        QFETCH(int, units);
        Year y;
        // A game before, so that the second must start a record of its own.
        playGame(y, seed + 1, movingTable(), 12, sampleHumanTrades(), kMostUnits);
        const QList<int> dice = playGame(y, seed, table, 12, sampleHumanTrades(), units);
        const GameState &m = y.state();
        const GameRecord &rec = m.record;

        QCOMPARE(rec.monthsRecorded, 13);
        QCOMPARE(rec.startCash, qint64(units) * 10000);
        QCOMPARE(rec.playerName, m.playerName);
        QCOMPARE(rec.temperament, m.temperament);

        std::array<qint64, kPlayers> cash;
        cash.fill(rec.startCash);
        std::array<std::array<qint64, kAssets>, kPlayers> holding{};
        qint64 bought = 0, sold = 0;
        for (int k = 0; k <= 12; ++k) {
            const MonthRecord &mr = rec.month[k];
            for (int j = 0; j < kAssets; ++j)
                QCOMPARE(mr.price[j], m.price[j][k]);
            QCOMPARE(mr.die, k == 0 ? 0 : dice[k - 1]);
            QCOMPARE(mr.description, table[mr.square][4]);
            if (k > 0) {
                const int from = rec.month[k - 1].square;
                QCOMPARE(mr.square, (from + mr.die) % 35 + 1);
            }
            // Standing at the month's prices: what the trades up to last month left.
            for (int i = 0; i < kPlayers; ++i) {
                qint64 worth = cash[i];
                for (int j = 0; j < kAssets; ++j)
                    worth += holding[i][j] * mr.price[j];
                QCOMPARE(mr.atPrices.cash[i], cash[i]);
                QCOMPARE(mr.atPrices.holding[i], holding[i]);
                QCOMPARE(mr.atPrices.worth[i], worth);
            }
            // This month's trades at this month's prices.
            for (int i = 0; i < kPlayers; ++i)
                for (int j = 0; j < kAssets; ++j) {
                    holding[i][j] += mr.bought[i][j] - mr.sold[i][j];
                    cash[i] += (mr.sold[i][j] - mr.bought[i][j]) * mr.price[j];
                    bought += mr.bought[i][j];
                    sold += mr.sold[i][j];
                    QVERIFY(holding[i][j] >= 0);
                }
            for (int i = 0; i < kPlayers; ++i) {
                QCOMPARE(mr.afterTrading.cash[i], cash[i]);
                QCOMPARE(mr.afterTrading.holding[i], holding[i]);
            }
        }
        QVERIFY2(bought > 0 && sold > 0, "a year that trades both ways");
        QCOMPARE(cash, m.playerMoney);
        QCOMPARE(holding, m.holding);
        // The last month's worth is what the settlement pays out.
        const Settlement s = *y.settle();
        QCOMPARE(s.total, rec.month[12].atPrices.worth);
    }

    // A new game's record holds month 0 only, with nothing traded yet.
    void aNewGameStartsAFreshRecord()
    {
        Year y;
        playGame(y, 8, movingTable(), 12, sampleHumanTrades());
        playGame(y, 8, sampleTable(), 0, {}, 20);
        const GameRecord &rec = y.state().record;
        QCOMPARE(rec.monthsRecorded, 1);
        QCOMPARE(rec.month[0].description, sampleTable()[0][4]);
        QCOMPARE(rec.month[0].price, (std::array<int, kAssets>{150, 5000, 2500, 500}));
        for (int i = 0; i < kPlayers; ++i) {
            QCOMPARE(rec.month[0].atPrices.cash[i], 200000);
            QCOMPARE(rec.month[0].atPrices.worth[i], 200000);
        }
        for (const MonthRecord &mr : rec.month) {
            QCOMPARE(mr.bought, (std::array<std::array<qint64, kAssets>, kPlayers>{}));
            QCOMPARE(mr.sold, (std::array<std::array<qint64, kAssets>, kPlayers>{}));
        }
        QCOMPARE(rec.month[12].die, 0);
    }
};

QTEST_GUILESS_MAIN(TestGameRecord)
#include "test_game_record.moc"
