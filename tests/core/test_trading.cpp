#include "Trading.h"
#include <QTest>

namespace {
// A seeded source whose next draw lies in [lo, hi).
Random drawingIn(double lo, double hi)
{
    for (std::uint64_t seed = 1;; ++seed) {
        Random r(seed);
        Random peek = r;
        const double x = peek();
        if (x >= lo && x < hi)
            return r;
    }
}

// Draws that never move a player with temperament 35 on by chance.
Random steady() { return drawingIn(0.2, 1.0); }

// Three computer players with 100000 yen and the start-up prices.
GameState freshGame(int temperament = 35)
{
    GameState m;
    Random r(7);
    m.startUp(r);
    m.startCash = 100000;
    for (int i = 0; i < kPlayers; ++i) {
        m.playerMoney[i] = m.startCash;
        m.temperament[i] = temperament;
        m.playerName[i] = QStringLiteral("P") + QString::number(i);
    }
    return m;
}
} // namespace

class TestTrading : public QObject {
    Q_OBJECT
private slots:
    // The draw decides alone when the other tests pass: 3 in temperament in
    // month 0, 2 in temperament later.
    void randomTestMovesOnByTemperament_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("temperament");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<bool>("movesOn");
        QTest::newRow("opening 10 low") << 0 << 10 << 0.0 << 0.05 << true;
        QTest::newRow("opening 10 just under 3/10") << 0 << 10 << 0.28 << 0.2999 << true;
        QTest::newRow("opening 10 at 3/10") << 0 << 10 << 0.3 << 0.32 << false;
        QTest::newRow("opening 35 just under 3/35") << 0 << 35 << 0.08 << 0.0857 << true;
        QTest::newRow("opening 35 above 3/35") << 0 << 35 << 0.0858 << 0.1 << false;
        QTest::newRow("trend 10 just under 2/10") << 1 << 10 << 0.18 << 0.1999 << true;
        QTest::newRow("trend 10 at 2/10") << 1 << 10 << 0.2 << 0.22 << false;
        QTest::newRow("trend 35 just under 2/35") << 1 << 35 << 0.05 << 0.0571 << true;
        QTest::newRow("trend 35 above 2/35") << 1 << 35 << 0.0572 << 0.07 << false;
    }
    void randomTestMovesOnByTemperament()
    {
        QFETCH(int, month);
        QFETCH(int, temperament);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(bool, movesOn);
        GameState m = freshGame(temperament);
        m.month = month;
        // Stock C fell and is held, so both kinds of step trade and go on.
        m.price[3][month] = 400;
        m.holding[1][3] = 10;
        Random r = drawingIn(lo, hi);
        TradeCursor c;
        const bool ended = month == 0 ? openingPurchaseStep(m, c, r) : contrarianStep(m, c, r);
        QVERIFY(!ended);
        QCOMPARE(m.holding[1][3], 11);
        QCOMPARE(c.player, 1);
        QCOMPARE(c.asset, movesOn ? 2 : 3);
    }

    // After buying, a player moves on once its cash falls below a quarter of
    // the starting cash for every asset still to come.
    void openingPurchaseKeepsABudgetPerAsset_data()
    {
        QTest::addColumn<int>("asset");
        QTest::addColumn<qint64>("money");
        QTest::addColumn<bool>("movesOn");
        // Prices 150, 5000, 2500, 500; 100000 yen to start.
        QTest::newRow("C ends at three quarters") << 3 << qint64(75500) << false;
        QTest::newRow("C below three quarters") << 3 << qint64(75499) << true;
        QTest::newRow("B ends at one half") << 2 << qint64(52500) << false;
        QTest::newRow("B below one half") << 2 << qint64(52499) << true;
        QTest::newRow("A ends at one quarter") << 1 << qint64(30000) << false;
        QTest::newRow("A below one quarter") << 1 << qint64(29999) << true;
        QTest::newRow("dollars down to the last yen") << 0 << qint64(151) << false;
    }
    void openingPurchaseKeepsABudgetPerAsset()
    {
        QFETCH(int, asset);
        QFETCH(qint64, money);
        QFETCH(bool, movesOn);
        GameState m = freshGame();
        m.playerMoney[2] = money;
        Random r = steady();
        TradeCursor c{2, asset};
        QVERIFY(!openingPurchaseStep(m, c, r));
        QCOMPARE(m.holding[2][asset], 1);
        QCOMPARE(m.playerMoney[2], money - m.price[asset][0]);
        const int next = asset == 0 ? 3 : asset - 1;
        QCOMPARE(c.asset, movesOn ? next : asset);
        QCOMPARE(c.player, movesOn && asset == 0 ? 3 : 2);
        for (int j = 0; j < kAssets; ++j)
            if (j != asset)
                QCOMPARE(m.holding[2][j], 0);
    }

    // Strictly less: cash equal to the price buys nothing and the player moves on.
    void cashEqualToThePriceCannotBuy_data()
    {
        QTest::addColumn<int>("month");
        QTest::newRow("opening") << 0;
        QTest::newRow("price fell") << 1;
    }
    void cashEqualToThePriceCannotBuy()
    {
        QFETCH(int, month);
        GameState m = freshGame();
        m.month = month;
        for (int j = 0; j < kAssets; ++j)
            m.price[j][1] = m.price[j][0];
        m.price[1][1] = 4000;
        m.playerMoney[1] = m.price[1][month];
        Random r = steady();
        TradeCursor c{1, 1};
        QVERIFY(!(month == 0 ? openingPurchaseStep(m, c, r) : contrarianStep(m, c, r)));
        QCOMPARE(m.holding[1][1], 0);
        QCOMPARE(m.playerMoney[1], m.price[1][month]);
        QCOMPARE(c.asset, 0);
    }

    void trendStepBuysWhatFellAndSellsWhatRose_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("now");
        QTest::addColumn<qint64>("held");
        QTest::addColumn<qint64>("heldAfter");
        QTest::addColumn<qint64>("moneyAfter");
        QTest::addColumn<bool>("movesOn");
        QTest::newRow("fell: buys one") << 5000 << 4000 << qint64(0) << qint64(1) << qint64(96000) << false;
        QTest::newRow("rose: sells one") << 5000 << 6000 << qint64(5) << qint64(4) << qint64(106000) << false;
        QTest::newRow("rose: sells the last and moves on") << 5000 << 6000 << qint64(1) << qint64(0) << qint64(106000) << true;
        QTest::newRow("rose, nothing held: moves on at once") << 5000 << 6000 << qint64(0) << qint64(0) << qint64(100000) << true;
        QTest::newRow("rose, less than nothing held") << 5000 << 6000 << qint64(-2) << qint64(-2) << qint64(100000) << true;
        QTest::newRow("unchanged: trades nothing") << 5000 << 5000 << qint64(3) << qint64(3) << qint64(100000) << false;
        QTest::newRow("fell to 0: not taken") << 5000 << 0 << qint64(0) << qint64(0) << qint64(100000) << true;
        QTest::newRow("fell to -1: buying pays") << 5000 << -1 << qint64(0) << qint64(1) << qint64(100001) << false;
    }
    void trendStepBuysWhatFellAndSellsWhatRose()
    {
        QFETCH(int, last);
        QFETCH(int, now);
        QFETCH(qint64, held);
        QFETCH(qint64, heldAfter);
        QFETCH(qint64, moneyAfter);
        QFETCH(bool, movesOn);
        GameState m = freshGame();
        m.month = 5;
        m.price[1][4] = last;
        m.price[1][5] = now;
        m.holding[3][1] = held;
        Random r = steady();
        TradeCursor c{3, 1};
        QVERIFY(!contrarianStep(m, c, r));
        QCOMPARE(m.holding[3][1], heldAfter);
        QCOMPARE(m.playerMoney[3], moneyAfter);
        QCOMPARE(c.asset, movesOn ? 0 : 1);
    }

    // A whole phase, step by step as the window runs it.
    void aMonthWithNoChangeTradesNothingAndEnds_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("temperament");
        QTest::newRow("seed 1, 35") << 1 << 35;
        QTest::newRow("seed 2, 10") << 2 << 10;
        QTest::newRow("seed 3, 22") << 3 << 22;
    }
    void aMonthWithNoChangeTradesNothingAndEnds()
    {
        QFETCH(int, seed);
        QFETCH(int, temperament);
        GameState m = freshGame(temperament);
        m.month = 1;
        for (int j = 0; j < kAssets; ++j)
            m.price[j][1] = m.price[j][0];
        for (int i = 1; i < kPlayers; ++i)
            m.holding[i][2] = 7;
        const auto holdingBefore = m.holding;
        const auto moneyBefore = m.playerMoney;
        Random r(seed);
        TradeCursor c;
        int steps = 0;
        bool ended = false;
        while (!ended && steps < 100000) {
            QCOMPARE(m.phaseDone[1], 0);
            ended = contrarianStep(m, c, r);
            ++steps;
        }
        QVERIFY(ended);
        QVERIFY(steps >= 12);
        QCOMPARE(c.player, 4);
        QCOMPARE(c.asset, 3);
        QCOMPARE(m.phaseDone[1], 1);
        QCOMPARE(m.holding, holdingBefore);
        QCOMPARE(m.playerMoney, moneyBefore);
        // Past the end a step does nothing.
        QVERIFY(contrarianStep(m, c, r));
        QCOMPARE(c.player, 4);
    }

    // The opening purchase spreads each player's cash and ends the phase.
    void openingPurchaseSpendsWithinTheBudget()
    {
        GameState m = freshGame(10);
        Random r(11);
        TradeCursor c;
        int steps = 0;
        while (!openingPurchaseStep(m, c, r))
            QVERIFY(++steps < 100000);
        QCOMPARE(m.phaseDone[1], 1);
        QCOMPARE(m.holding[0], (std::array<qint64, kAssets>{}));
        QCOMPARE(m.playerMoney[0], 100000);
        for (int i = 1; i < kPlayers; ++i) {
            qint64 spent = 0;
            for (int j = 0; j < kAssets; ++j)
                spent += m.holding[i][j] * m.price[j][0];
            QCOMPARE(m.playerMoney[i] + spent, 100000);
            QVERIFY(m.playerMoney[i] > 0);
            // Stock C alone never takes the cash below three quarters less one unit.
            QVERIFY(m.holding[i][3] * 500 <= 25000 + 500);
        }
    }

    // An opening price of 0 costs nothing: one unit per step until the draw moves on.
    void openingPriceZeroIsTakenForNothing()
    {
        GameState m = freshGame(35);
        m.price[3][0] = 0;
        Random r(5);
        Random peek = r;
        int expected = 1;
        while (int(peek() * 35) > 2)
            ++expected;
        TradeCursor c;
        int steps = 0;
        while (c.asset == 3) {
            QVERIFY(!openingPurchaseStep(m, c, r));
            QVERIFY(++steps <= expected);
        }
        QCOMPARE(m.holding[1][3], expected);
        QCOMPARE(m.playerMoney[1], 100000);
    }

    void buyingAtMinusOnePaysTheBuyer()
    {
        GameState m = freshGame();
        m.price[2][0] = -1;
        Random r = steady();
        TradeCursor c{1, 2};
        QVERIFY(!openingPurchaseStep(m, c, r));
        QCOMPARE(m.holding[1][2], 1);
        QCOMPARE(m.playerMoney[1], 100001);

        executeTrade(m, 2, true, 10);
        QCOMPARE(m.holding[0][2], 10);
        QCOMPARE(m.playerMoney[0], 100010);
    }

    void clampFollowsCashAndHolding_data()
    {
        QTest::addColumn<qint64>("money");
        QTest::addColumn<int>("price");
        QTest::addColumn<bool>("buy");
        QTest::addColumn<qint64>("held");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<qint64>("clamped");
        QTest::newRow("buy 1000 A with 100000") << qint64(100000) << 5000 << true << qint64(0) << qint64(1000) << qint64(20);
        QTest::newRow("buy exactly affordable") << qint64(100000) << 5000 << true << qint64(0) << qint64(20) << qint64(20);
        QTest::newRow("buy less than affordable") << qint64(100000) << 5000 << true << qint64(0) << qint64(7) << qint64(7);
        QTest::newRow("buy rounds down") << qint64(99999) << 5000 << true << qint64(0) << qint64(1000) << qint64(19);
        QTest::newRow("buy ignores the holding") << qint64(100000) << 150 << true << qint64(0) << qint64(600) << qint64(600);
        QTest::newRow("sell 3 held, asked 1000") << qint64(0) << 5000 << false << qint64(3) << qint64(1000) << qint64(3);
        QTest::newRow("sell 3 held, asked 2") << qint64(0) << 5000 << false << qint64(3) << qint64(2) << qint64(2);
        QTest::newRow("sell ignores the cash") << qint64(-50) << 5000 << false << qint64(9) << qint64(9) << qint64(9);
        QTest::newRow("price 0 with cash") << qint64(100000) << 0 << true << qint64(0) << qint64(1000) << qint64(1000);
        QTest::newRow("price 0 with debt") << qint64(-5) << 0 << true << qint64(0) << qint64(7) << qint64(7);
        QTest::newRow("price -1 with debt") << qint64(-10) << -1 << true << qint64(0) << qint64(5) << qint64(5);
        QTest::newRow("buy with debt") << qint64(-1) << 5000 << true << qint64(0) << qint64(3) << qint64(0);
        QTest::newRow("sell with less than nothing held") << qint64(0) << 5000 << false << qint64(-2) << qint64(4) << qint64(0);
        QTest::newRow("64-bit cash and dear stock") << qint64(2000000000000) << 2147483647 << true << qint64(0) << qint64(1000) << qint64(931);
        QTest::newRow("64-bit cash enough") << qint64(3000000000000) << 2000000000 << true << qint64(0) << qint64(1000) << qint64(1000);
    }
    void clampFollowsCashAndHolding()
    {
        QFETCH(qint64, money);
        QFETCH(int, price);
        QFETCH(bool, buy);
        QFETCH(qint64, held);
        QFETCH(qint64, quantity);
        QFETCH(qint64, clamped);
        GameState m = freshGame();
        m.month = 2;
        m.price[1][2] = price;
        m.playerMoney[0] = money;
        m.holding[0][1] = held;
        const qint64 q = clampQuantity(m, 1, buy, quantity);
        QCOMPARE(q, clamped);
        // Clamping again changes nothing, so the slider settles at once.
        QCOMPARE(clampQuantity(m, 1, buy, q), q);
    }

    void tradeMovesCashAndHoldingIn64Bits_data()
    {
        QTest::addColumn<bool>("buy");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<qint64>("heldAfter");
        QTest::addColumn<qint64>("moneyAfter");
        QTest::newRow("buy") << true << qint64(1000) << qint64(1010) << qint64(5000000000000 - 2147483647000);
        QTest::newRow("sell") << false << qint64(10) << qint64(0) << qint64(5000000000000 + 21474836470);
        QTest::newRow("nothing") << true << qint64(0) << qint64(10) << qint64(5000000000000);
    }
    void tradeMovesCashAndHoldingIn64Bits()
    {
        QFETCH(bool, buy);
        QFETCH(qint64, quantity);
        QFETCH(qint64, heldAfter);
        QFETCH(qint64, moneyAfter);
        GameState m = freshGame();
        // At this month's price, not the opening one.
        m.month = 4;
        m.price[3][4] = 2147483647;
        m.playerMoney[0] = 5000000000000;
        m.holding[0][3] = 10;
        executeTrade(m, 3, buy, quantity);
        QCOMPARE(m.holding[0][3], heldAfter);
        QCOMPARE(m.playerMoney[0], moneyAfter);
        QCOMPARE(m.holding[0][2], 0);
        QCOMPARE(m.playerMoney[1], 100000);
    }

    void temperamentLabelByFives_data()
    {
        QTest::addColumn<int>("temperament");
        QTest::addColumn<QString>("label");
        QTest::newRow("10") << 10 << QStringLiteral("おおざっぱ");
        QTest::newRow("13") << 13 << QStringLiteral("おおざっぱ");
        QTest::newRow("14") << 14 << QStringLiteral("神経質");
        QTest::newRow("18") << 18 << QStringLiteral("神経質");
        QTest::newRow("19") << 19 << QStringLiteral("びくびくしがち");
        QTest::newRow("23") << 23 << QStringLiteral("びくびくしがち");
        QTest::newRow("24") << 24 << QStringLiteral("ふつう");
        QTest::newRow("28") << 28 << QStringLiteral("ふつう");
        QTest::newRow("29") << 29 << QStringLiteral("だいたん");
        QTest::newRow("33") << 33 << QStringLiteral("だいたん");
        QTest::newRow("34") << 34 << QStringLiteral("おおざっぱ");
        QTest::newRow("35") << 35 << QStringLiteral("おおざっぱ");
        QTest::newRow("0") << 0 << QStringLiteral("おおざっぱ");
    }
    void temperamentLabelByFives()
    {
        QFETCH(int, temperament);
        QFETCH(QString, label);
        QCOMPARE(temperamentLabel(temperament), label);
    }
};

QTEST_APPLESS_MAIN(TestTrading)
#include "test_trading.moc"
