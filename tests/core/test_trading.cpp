#include "YearScene.h"
#include "Text.h"
#include "Year.h"
#include <QTest>

namespace {
// The start-up prices as the opening: 150, 5000, 2500, 500; every square keeps them.
EventTable openingTable()
{
    EventTable t;
    for (auto &event : t)
        event = {"-1", "-1", "-1", "-1", QString()};
    t[0] = {"150", "5000", "2500", "500", QStringLiteral("開始")};
    return t;
}

// The temperament a new game gives a seat: its draw rounded, Rnd x 25 + 10.
int temperamentOf(double draw) { return roundToInt(draw * 25 + 10).value_or(10); }

// A source peeked past a new game's four temperament draws.
Random pastTheNewGame(std::uint64_t seed, std::array<int, kPlayers> &temperament)
{
    Random r(seed);
    for (int &t : temperament)
        t = temperamentOf(r());
    return r;
}

// A seed whose new game gives computer player 1 this temperament and whose
// next draw, that of the month's first step, lies in [lo, hi).
std::uint64_t seedFor(int temperament, double lo, double hi)
{
    for (std::uint64_t seed = 1;; ++seed) {
        std::array<int, kPlayers> t;
        Random r = pastTheNewGame(seed, t);
        const double x = r();
        if (t[1] == temperament && x >= lo && x < hi)
            return seed;
    }
}

// A new game of 100000 yen on the start-up prices, seeded. The computer
// players' restlessness comes from the temperaments this new game draws;
// changing them afterwards changes only what the window shows.
Year freshGame(std::uint64_t seed, const EventTable &table = openingTable())
{
    Year y;
    y.setTable(table);
    y.seed(seed);
    y.newGame(QStringLiteral("P0"), kFewestUnits);
    return y;
}

// The steps a computer player's run on one asset takes when only the draw
// moves it on: up to the first Int(Rnd x temperament) at or below the limit.
int stepsOfARun(Random &r, int temperament, int limit)
{
    int steps = 1;
    while (int(floorOf(r() * temperament)) > limit)
        ++steps;
    return steps;
}
} // namespace

class TestTrading : public QObject {
    Q_OBJECT
private slots:
    // The draw decides alone when the other tests pass: Int(Rnd x
    // temperament) at or below 2 in month 0, at or below 1 later.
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
        Year y = freshGame(seedFor(temperament, lo, hi));
        QCOMPARE(y.state().temperament[1], temperament);
        // Stock C fell and is held, so both kinds of step trade and go on.
        GameState &m = arrange(y).state();
        m.month = month;
        m.price[3][month] = 400;
        m.holding[1][3] = 10;
        QVERIFY(!arrange(y).computerStep());
        QCOMPARE(y.state().holding[1][3], 11);
        QCOMPARE(y.cursor().player, 1);
        QCOMPARE(y.cursor().asset, movesOn ? 2 : 3);
    }

    // A computer player's draw is tested as a whole number against a bound;
    // on each side of the bound, the rule's own Int(Rnd x temperament).
    void theDrawBoundsAreTheRulesTests()
    {
        for (int temperament = 4; temperament <= 40; ++temperament)
            for (int limit : {1, 2}) {
                const Restlessness r = restlessness(temperament);
                const std::uint64_t below = limit == 2 ? r.opening : r.trend;
                QCOMPARE(below, drawsBelow(temperament, limit + 1.0));
                auto moves = [&](std::uint64_t k) { return floorOf(double(k) * (1.0 / 9007199254740992.0) * temperament) <= limit; };
                QVERIFY(below > 0 && below < (std::uint64_t(1) << 53));
                QVERIFY2(moves(below - 1) && !moves(below), qPrintable(QStringLiteral("temperament %1, %2").arg(temperament).arg(limit)));
                QVERIFY(moves(0) && !moves((std::uint64_t(1) << 53) - 1));
            }
    }

    // A run's purchases and its end: after each purchase a player moves on
    // once its cash falls below a quarter of the starting cash for every
    // asset still to come, or when the cash is no longer above the price.
    void openingPurchaseKeepsABudgetPerAsset_data()
    {
        QTest::addColumn<int>("asset");
        QTest::addColumn<qint64>("money");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("buys");
        QTest::addColumn<qint64>("endsAt");
        // Prices 150, 5000, 2500, 500; 100000 yen to start.
        QTest::newRow("C ends at three quarters") << 3 << qint64(75500) << qint64(500) << qint64(150) << qint64(2);
        QTest::newRow("C below three quarters") << 3 << qint64(75499) << qint64(500) << qint64(150) << qint64(1);
        QTest::newRow("B ends at one half") << 2 << qint64(52500) << qint64(2500) << qint64(20) << qint64(2);
        QTest::newRow("B below one half") << 2 << qint64(52499) << qint64(2500) << qint64(20) << qint64(1);
        QTest::newRow("A ends at one quarter") << 1 << qint64(30000) << qint64(5000) << qint64(5) << qint64(2);
        QTest::newRow("A below one quarter") << 1 << qint64(29999) << qint64(5000) << qint64(5) << qint64(1);
        QTest::newRow("dollars down to the last yen") << 0 << qint64(151) << qint64(150) << qint64(1) << qint64(2);
        QTest::newRow("C from the starting cash") << 3 << qint64(100000) << qint64(500) << qint64(199) << qint64(51);
        QTest::newRow("dollars, all the cash") << 0 << qint64(100000) << qint64(150) << qint64(666) << qint64(667);
        QTest::newRow("cash equal to the price") << 1 << qint64(5000) << qint64(5000) << qint64(0) << qint64(1);
        QTest::newRow("in debt") << 0 << qint64(-1) << qint64(150) << qint64(0) << qint64(1);
        QTest::newRow("priced 0: taken for nothing") << 3 << qint64(100000) << qint64(0) << kNever << kNever;
        QTest::newRow("priced 0 below the reserve") << 3 << qint64(70000) << qint64(0) << kNever << qint64(1);
        QTest::newRow("priced 0 in debt") << 3 << qint64(-5) << qint64(0) << qint64(0) << qint64(1);
        QTest::newRow("priced -1: buying pays") << 2 << qint64(100000) << qint64(-1) << kNever << kNever;
        QTest::newRow("priced -1, one below the reserve") << 2 << qint64(49998) << qint64(-1) << kNever << qint64(1);
        QTest::newRow("priced -1, at the reserve") << 2 << qint64(49999) << qint64(-1) << kNever << kNever;
    }
    void openingPurchaseKeepsABudgetPerAsset()
    {
        QFETCH(int, asset);
        QFETCH(qint64, money);
        QFETCH(qint64, price);
        QFETCH(qint64, buys);
        QFETCH(qint64, endsAt);
        const ComputerRun run = openingPurchaseRun(money, price, openingReserve(100000, asset));
        QCOMPARE(run.trading, buys);
        QCOMPARE(run.endsAt, endsAt);
        QCOMPARE(run.unit, 1);
        QCOMPARE(run.unitsIn(endsAt), std::min(buys, endsAt));
    }

    // Where the cash is beyond 2^53 the rule still compares it as a double:
    // cash within a rounding of the reserve is not below it. A reserve of
    // 3 x 2^60 is a whole 512 from the next double down.
    void theReserveIsComparedAsTheRuleComparesIt()
    {
        const double reserve = openingReserve(qint64(1) << 62, 3);
        QCOMPARE(reserve, 3.0 * double(qint64(1) << 60));
        const qint64 money = (qint64(3) << 60) + 10;
        const ComputerRun run = openingPurchaseRun(money, 1, reserve);
        QCOMPARE(run.trading, money - 1);
        QCOMPARE(run.endsAt, qint64(267));
        QVERIFY(!(double(money - 266) < reserve) && double(money - 267) < reserve);
    }

    void trendRunBuysWhatFellAndSellsWhatRose_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("now");
        QTest::addColumn<qint64>("held");
        QTest::addColumn<qint64>("trading");
        QTest::addColumn<qint64>("endsAt");
        QTest::addColumn<int>("unit");
        // 100000 yen in hand.
        QTest::newRow("fell: buys while the cash is above the price") << 5000 << 4000 << qint64(0) << qint64(24) << qint64(25) << 1;
        QTest::newRow("fell to the cash: buys nothing") << 200000 << 100000 << qint64(0) << qint64(0) << qint64(1) << 1;
        QTest::newRow("fell to 1 yen") << 5000 << 1 << qint64(0) << qint64(99999) << qint64(100000) << 1;
        QTest::newRow("rose: sells all held") << 5000 << 6000 << qint64(5) << qint64(5) << qint64(5) << -1;
        QTest::newRow("rose: sells the last and moves on") << 5000 << 6000 << qint64(1) << qint64(1) << qint64(1) << -1;
        QTest::newRow("rose, nothing held: moves on at once") << 5000 << 6000 << qint64(0) << qint64(0) << qint64(1) << -1;
        QTest::newRow("rose, less than nothing held") << 5000 << 6000 << qint64(-2) << qint64(0) << qint64(1) << -1;
        QTest::newRow("unchanged: only a draw moves on") << 5000 << 5000 << qint64(3) << qint64(0) << kNever << 0;
        QTest::newRow("fell to 0: not taken") << 5000 << 0 << qint64(0) << qint64(0) << qint64(1) << 1;
        QTest::newRow("fell to -1: buying pays") << 5000 << -1 << qint64(0) << kNever << kNever << 1;
    }
    void trendRunBuysWhatFellAndSellsWhatRose()
    {
        QFETCH(int, last);
        QFETCH(int, now);
        QFETCH(qint64, held);
        QFETCH(qint64, trading);
        QFETCH(qint64, endsAt);
        QFETCH(int, unit);
        const ComputerRun run = contrarianRun(100000, held, now, last);
        QCOMPARE(run.trading, trading);
        QCOMPARE(run.endsAt, endsAt);
        QCOMPARE(run.unit, unit);
    }

    // A run taken at once is the rule's steps one after another, with no
    // restless draw: each step trades while it may, and the run ends at the
    // first step the rule moves on from. From the edges of cash and price.
    void aRunIsTheRulesStepsInARow_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<qint64>("money");
        QTest::addColumn<qint64>("held");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("last");
        const QList<qint64> moneys{-7, 0, 1, 149, 150, 151, 300, 301, 25000, 75499, 75500, 100000, 370000, 2000000000000};
        const QList<qint64> prices{-2147483648LL, -3, -1, 0, 1, 7, 150, 151, 500, 4999, 5000, 2147483647};
        for (qint64 money : moneys)
            for (qint64 price : prices) {
                QTest::addRow("opening, %lld yen at %lld", money, price) << 0 << money << qint64(0) << price << price;
                for (qint64 last : {price - 1, price, price + 1})
                    for (qint64 held : {qint64(-1), qint64(0), qint64(1), qint64(40)})
                        QTest::addRow("trend, %lld yen, %lld held, %lld after %lld", money, held, price, last)
                            << 1 << money << held << price << last;
            }
    }
    void aRunIsTheRulesStepsInARow()
    {
        QFETCH(int, month);
        QFETCH(qint64, money);
        QFETCH(qint64, held);
        QFETCH(qint64, price);
        QFETCH(qint64, last);
        const double reserve = openingReserve(100000, 3);
        const ComputerRun run = month == 0 ? openingPurchaseRun(money, price, reserve) : contrarianRun(money, held, price, last);
        // The steps as the rules tell them, up to a run's end or many steps.
        constexpr qint64 most = 20000;
        qint64 cash = money;
        qint64 h = held;
        for (qint64 step = 1; step <= most; ++step) {
            const qint64 before = h;
            bool done = false;
            if (month == 0) {
                if (price < cash) {
                    h += 1;
                    cash -= price;
                } else {
                    done = true;
                }
                done = done || reserve > double(cash);
            } else if (price < last) {
                if (price < cash && price != 0) {
                    h += 1;
                    cash -= price;
                } else {
                    done = true;
                }
            } else if (last < price) {
                if (h <= 0) {
                    done = true;
                } else {
                    h -= 1;
                    cash += price;
                }
                done = done || h < 1;
            }
            if (h - before != (step <= run.trading ? run.unit : 0) || done != (step == run.endsAt))
                QFAIL(qPrintable(QStringLiteral("step %1").arg(step)));
            if (done)
                break;
        }
        const qint64 steps = std::min(run.endsAt, most);
        QCOMPARE(h, held + run.unitsIn(steps));
        QCOMPARE(cash, money - run.unitsIn(steps) * price);
    }

    // A whole phase, step by step as the window runs it: each step draws
    // once, and with no price changed only the draws move the players on.
    void aMonthWithNoChangeTradesNothingAndEnds_data()
    {
        QTest::addColumn<int>("seed");
        QTest::newRow("seed 1") << 1;
        QTest::newRow("seed 2") << 2;
        QTest::newRow("seed 3") << 3;
    }
    void aMonthWithNoChangeTradesNothingAndEnds()
    {
        QFETCH(int, seed);
        Year y = freshGame(quint64(seed));
        GameState &m = arrange(y).state();
        m.month = 1;
        for (int j = 0; j < kAssets; ++j)
            m.price[j][1] = m.price[j][0];
        for (int i = 1; i < kPlayers; ++i)
            m.holding[i][2] = 7;
        const auto holdingBefore = m.holding;
        const auto moneyBefore = m.playerMoney;

        std::array<int, kPlayers> temperament;
        Random r = pastTheNewGame(quint64(seed), temperament);
        QCOMPARE(y.state().temperament, temperament);
        int expected = 0;
        for (int i = 1; i < kPlayers; ++i)
            for (int j = 0; j < kAssets; ++j)
                expected += stepsOfARun(r, temperament[i], 1);

        int steps = 0;
        bool ended = false;
        while (!ended && steps < 100000) {
            QVERIFY(!y.computersThrough());
            ended = arrange(y).computerStep();
            ++steps;
        }
        QVERIFY(ended);
        QCOMPARE(steps, expected);
        QVERIFY(steps >= 12);
        QVERIFY(y.cursor().through());
        QVERIFY(y.computersThrough());
        QCOMPARE(y.state().holding, holdingBefore);
        QCOMPARE(y.state().playerMoney, moneyBefore);
        // Past the end a step does nothing and draws nothing: the die is the next draw.
        QVERIFY(arrange(y).computerStep());
        QVERIFY(y.cursor().through());
        y.finishHumanTrading();
        QCOMPARE(arrange(y).startWalk(), int(floorOf(r() * 6)) + 1);
    }

    // The opening purchase spreads each player's cash and ends the phase.
    void openingPurchaseSpendsWithinTheBudget_data()
    {
        QTest::addColumn<int>("seed");
        QTest::newRow("seed 11") << 11;
        QTest::newRow("seed 12") << 12;
    }
    void openingPurchaseSpendsWithinTheBudget()
    {
        QFETCH(int, seed);
        Year y = freshGame(quint64(seed));
        int steps = 0;
        while (!arrange(y).computerStep())
            QVERIFY(++steps < 100000);
        const GameState &m = y.state();
        QVERIFY(y.computersThrough());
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
        EventTable t = openingTable();
        t[0][3] = QStringLiteral("0");
        Year y = freshGame(5, t);
        std::array<int, kPlayers> temperament;
        Random r = pastTheNewGame(5, temperament);
        const int expected = stepsOfARun(r, temperament[1], 2);
        int steps = 0;
        while (y.cursor().player == 1 && y.cursor().asset == 3) {
            QVERIFY(!arrange(y).computerStep());
            QVERIFY(++steps <= expected);
        }
        QCOMPARE(steps, expected);
        QCOMPARE(y.state().holding[1][3], expected);
        QCOMPARE(y.state().playerMoney[1], 100000);
    }

    void buyingAtMinusOnePaysTheBuyer()
    {
        const ComputerRun run = openingPurchaseRun(100000, -1, openingReserve(100000, 2));
        QCOMPARE(run.endsAt, kNever);
        QCOMPARE(run.unitsIn(1), qint64(1));
        QCOMPARE(100000 - run.unitsIn(1) * -1, qint64(100001));

        // Event 0's no-change mark opens at a price of -1.
        EventTable t = openingTable();
        t[0][2] = QStringLiteral("-1");
        Year y = freshGame(1, t);
        QCOMPARE(y.trade(2, true, 10), 10);
        QCOMPARE(y.state().holding[0][2], 10);
        QCOMPARE(y.state().playerMoney[0], 100010);
    }

    // The human's trade is clamped to the cash when buying and to the holding
    // when selling, and moves what it clamped to.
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
        // All the cash at once, as many presses as it takes: within what a year can count.
        QTest::newRow("all the cash, a cheap stock") << (qint64(1) << 40) << 1 << true << qint64(0) << (qint64(1) << 40) << kMostHumanHolding;
        QTest::newRow("all the cash, near the most held") << (qint64(1) << 40) << 1 << true << kMostHumanHolding - 5 << qint64(1000) << qint64(5);
        QTest::newRow("at the most held") << (qint64(1) << 40) << 1 << true << kMostHumanHolding << qint64(1000) << qint64(0);
        QTest::newRow("a sale up to the most cash") << kMostHumanCash - 2147483647LL * 3 << 2147483647 << false << qint64(10) << qint64(10) << qint64(3);
        QTest::newRow("a purchase at -5 up to the most cash") << kMostHumanCash - 12 << -5 << true << qint64(0) << qint64(1000) << qint64(2);
    }
    void clampFollowsCashAndHolding()
    {
        QFETCH(qint64, money);
        QFETCH(int, price);
        QFETCH(bool, buy);
        QFETCH(qint64, held);
        QFETCH(qint64, quantity);
        QFETCH(qint64, clamped);
        Year y = freshGame(1);
        GameState &m = arrange(y).state();
        m.month = 2;
        m.price[1][2] = price;
        m.playerMoney[0] = money;
        m.holding[0][1] = held;
        const qint64 q = y.clampQuantity(1, buy, quantity);
        QCOMPARE(q, clamped);
        // Clamping again changes nothing, so the slider settles at once.
        QCOMPARE(y.clampQuantity(1, buy, q), q);
        QCOMPARE(y.trade(1, buy, quantity), clamped);
        QCOMPARE(y.state().holding[0][1], held + (buy ? clamped : -clamped));
        QCOMPARE(y.state().playerMoney[0], money + (buy ? -clamped : clamped) * price);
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
        Year y = freshGame(1);
        GameState &m = arrange(y).state();
        // At this month's price, not the opening one.
        m.month = 4;
        m.price[3][4] = 2147483647;
        m.playerMoney[0] = 5000000000000;
        m.holding[0][3] = 10;
        QCOMPARE(y.trade(3, buy, quantity), quantity);
        QCOMPARE(y.state().holding[0][3], heldAfter);
        QCOMPARE(y.state().playerMoney[0], moneyAfter);
        QCOMPARE(y.state().holding[0][2], 0);
        QCOMPARE(y.state().playerMoney[1], 100000);
        // The month's record counts the units each way.
        const MonthRecord &april = y.state().record.month[4];
        QCOMPARE(april.bought[0][3], buy ? quantity : 0);
        QCOMPARE(april.sold[0][3], buy ? 0 : quantity);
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
