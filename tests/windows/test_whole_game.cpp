/*
 * Plays one whole game through the real windows, by mouse clicks, and checks the game state after
 * each month against an event table the test builds and writes to disk itself. That table serves
 * twice: the game reads it from the file, and the test works out the expected prices from it. The
 * steps build on each other, so the ten dollars bought in month 0 come back in the settlement, and
 * the first game must end before the second can show a clean start.
 */
#include "Files.h"
#include "EventFile.h"
#include "Fields.h"
#include "BoardWindow.h"
#include "MarketWindow.h"
#include "TradeWindow.h"
#include "TitleWindow.h"
#include "GameSelectWindow.h"
#include "RivalsWindow.h"
#include "SettlementWindow.h"
#include "Market.h"
#include "Ranking.h"
#include "Text.h"
#include "WindowTest.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Square k sets asset j to a price of its own; a few squares keep an asset
// with the no-change mark, one holds a reading that rounds.
EventTable wholeGameTable()
{
    // Plain squares follow a formula, so a wrong square or asset shows up as a wrong price: square
    // 4, asset 2 is 800 + 12 = 812.
    EventTable t;
    t[0] = {QStringLiteral("150"), QStringLiteral("5000"), QStringLiteral("2500"), QStringLiteral("500"), QStringLiteral("始まり")};
    for (int k = 1; k < kEvents; ++k) {
        for (int j = 0; j < kAssets; ++j)
            t[k][j] = decimal((j == 0 ? 140 : 400 * j) + 3 * k);
        t[k][4] = QStringLiteral("マス%1の出来事").arg(k);
    }
    // The marked asset shifts with the square: 2 marks asset 2, 5 asset 1, 8 asset 0, 11 asset 3.
    // Square 7 is not in this series, so the reading set below replaces a plain price.
    for (int k = 2; k < kEvents; k += 3)
        t[k][k % 4] = QStringLiteral("-1");
    t[7][2] = QStringLiteral("1234.5");
    return t;
}

int expectedPrice(const EventTable &t, const GameState &m, int square, int asset, int month)
{
    // Needs month 1 or later, since -1 takes the price of the month before.
    const double v = numericValue(t[square][asset]);
    return v == -1 ? m.price[asset][month - 1] : *roundToInt(v);
}

template <class F>
QWidget *child(F *form, const char *name)
{
    // The lookup goes by object name alone and callers cast the result unchecked, so the name must
    // belong to a control of the type they cast to.
    QWidget *w = form ? form->template findChild<QWidget *>(name) : nullptr;
    if (!w)
        qWarning("no %s", name);
    return w;
}

} // namespace

class TestWholeGame : public WindowTest {
    Q_OBJECT

private slots:
    void aWholeGameFromTheTitleToTheEndAndBack()
    {
        const EventTable table = wholeGameTable();
        const QString events = dir_.path() + "/events.txt";
        QVERIFY(writeEventFile(events, table).ok());
        // The seed makes runs repeatable; the expected prices still come from the square actually
        // reached.
        pinSeed(4242);

        // Title, game select with the event file, start.
        auto *title = openForm<TitleWindow>();
        // Set up before the click, because a modal dialog can keep the click from returning.
        whenModal([&](QWidget *w) { chooseFile(w, events); });
        QTest::mouseClick(static_cast<QPushButton *>(child(title, "Command3")), Qt::LeftButton);
        QTRY_VERIFY(findForm<GameSelectWindow>());
        GameSelectWindow *select = findForm<GameSelectWindow>();
        QTRY_COMPARE(year().table()[7][2], QStringLiteral("1234.5"));
        // An open modal dialog would block the click on the start button.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::mouseClick(static_cast<QPushButton *>(child(select, "Command1")), Qt::LeftButton);
        QTRY_VERIFY(findForm<TradeWindow>() && findForm<MarketWindow>() && findForm<RivalsWindow>());
        QCOMPARE(game().startCash, qint64(100000));

        // Month 0: the human buys 10 dollars.
        TradeWindow *trade = findForm<TradeWindow>();
        static_cast<QScrollBar *>(child(trade, "HScroll1"))->setValue(10);
        QTest::mouseClick(static_cast<QPushButton *>(child(trade, "Command2")), Qt::LeftButton);
        QCOMPARE(game().holding[0][0], qint64(10));
        // Ten dollars at the opening price of 150 cost 1500, leaving 98500.
        QCOMPARE(game().playerMoney[0], qint64(100000 - 1500));

        int lastSquare = 0;
        for (int month = 1; month <= 12; ++month) {
            QTRY_VERIFY_WITH_TIMEOUT(findForm<TradeWindow>() && game().month == month - 1, 30000);
            // Looked up anew each month rather than trusting last month's pointer.
            trade = findForm<TradeWindow>();
            QTest::mouseClick(static_cast<QPushButton *>(child(trade, "Command1")), Qt::LeftButton);
            // The board opens once the computer players are through, walks and closes.
            QTRY_VERIFY_WITH_TIMEOUT(game().month == month && findForm<BoardWindow>(), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!findForm<BoardWindow>(), 30000);

            const GameState &m = game();
            // Adding 35 keeps the difference positive when the walk passes the start: from 33 to 3
            // gives 5.
            const int walked = (m.square - lastSquare + 35) % 35;
            QVERIFY2(walked >= 2 && walked <= 7, qPrintable(QString("month %1: %2 to %3").arg(month).arg(lastSquare).arg(m.square)));
            for (int j = 0; j < kAssets; ++j)
                QCOMPARE(m.price[j][month], expectedPrice(table, m, m.square, j, month));
            lastSquare = m.square;
            if (month < 12) {
                QVERIFY(findForm<RivalsWindow>());
                auto *list = findForm<MarketWindow>()->findChild<QPlainTextEdit *>("Text2");
                QCOMPARE(list->toPlainText(), priceList(m));
            }
        }

        // The settlement: no market any more, and the ranking holds the four totals.
        QTRY_VERIFY(findForm<SettlementWindow>());
        QVERIFY(!findForm<MarketWindow>() && !findForm<TradeWindow>() && !findForm<RivalsWindow>());
        SettlementWindow *settlement = findForm<SettlementWindow>();
        const GameState &m = game();
        QCOMPARE(static_cast<QPlainTextEdit *>(child(settlement, "KLL(0)"))->toPlainText().section('\n', 2, 3),
                 QStringLiteral("\\$為替\n%1\\").arg(10 * m.price[0][12]));
        QList<qint64> totals(m.playerMoney.begin(), m.playerMoney.end());
        QStringList saved;
        QVERIFY_FILE(fields::load(dir_.path() + "/ranking.dat", saved));
        QCOMPARE(saved.size(), 31);
        QList<int> order{0, 1, 2, 3};
        // Stable, so equal totals keep player order: 5, 9, 9, 1 ranks players 1, 2, 0, 3.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return totals[a] > totals[b]; });
        for (int k = 0; k < 4; ++k)
            QCOMPARE(saved[k], rankingEntry(totals[order[k]], 100000, m.playerName[order[k]], settlementDay()));
        for (int k = 4; k < 31; ++k)
            QVERIFY(saved[k].isEmpty());

        // The end: back to the title, with the start-up run again.
        QTest::mouseClick(static_cast<QPushButton *>(child(settlement, "Command1")), Qt::LeftButton);
        QVERIFY(findForm<TitleWindow>());
        QTRY_VERIFY(!findForm<SettlementWindow>());
        // The picked file had 1234.5 here, so its table is gone. The 5000 checked next is the same
        // in both.
        QCOMPARE(year().table()[7][2], QStringLiteral("-1"));
        QCOMPARE(game().price[1][0], 5000);

        // A second game starts cleanly from there.
        whenModal([&](QWidget *w) { chooseFile(w, events); });
        QTest::mouseClick(static_cast<QPushButton *>(child(findForm<TitleWindow>(), "Command3")), Qt::LeftButton);
        QTRY_VERIFY(findForm<GameSelectWindow>());
        QTRY_COMPARE(year().table()[7][2], QStringLiteral("1234.5"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::mouseClick(static_cast<QPushButton *>(child(findForm<GameSelectWindow>(), "Command1")), Qt::LeftButton);
        QTRY_VERIFY(findForm<TradeWindow>() && findForm<MarketWindow>() && findForm<RivalsWindow>());
        QCOMPARE(game().month, 0);
        QCOMPARE(game().square, 0);
        QCOMPARE(year().walk().moveTick, 0);
        QCOMPARE(game().playerMoney[0], qint64(100000));
        QCOMPARE(game().holding[0][0], qint64(0));
        QCOMPARE(game().price[0][0], 150);
    }
};

ZELMORA_TEST_MAIN(TestWholeGame)
#include "test_whole_game.moc"
