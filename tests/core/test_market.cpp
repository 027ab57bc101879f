/*
 * Compares the whole text priceList builds from a year's state, spaces and line ends included:
 * once right after startUp, once with month 1 set by hand.
 */
#include "YearScene.h"
#include "Market.h"
#include "Year.h"
#include <QTest>

class TestMarket : public QObject {
    Q_OBJECT
private slots:
    void priceListOfMonthZeroIsOneLine()
    {
        Year y;
        y.startUp();
        QCOMPARE(priceList(y.state()), QStringLiteral("\\$為替：150\\ Ａ株：5000\\ Ｂ株：2500\\ Ｃ株：500\\ \n"));
    }

    void priceListFromMonthOneHasLastMonth()
    {
        Year y;
        y.startUp();
        // Only column 1 is filled in here; column 0 keeps the starting prices, which the text must
        // repeat as last month's. The -1 and 0 must print as they are.
        GameState &m = arrange(y).state();
        m.month = 1;
        m.price[0][1] = 160;
        m.price[1][1] = -1;
        m.price[2][1] = 0;
        m.price[3][1] = 450;
        QCOMPARE(priceList(m),
                 QStringLiteral("\\$為替：160\\ Ａ株：-1\\ Ｂ株：0\\ Ｃ株：450\\ \n"
                                "先月の株価＆為替↓\n"
                                "\\$為替：150\\ Ａ株：5000\\ Ｂ株：2500\\ Ｃ株：500\\ "));
    }
};

QTEST_APPLESS_MAIN(TestMarket)
#include "test_market.moc"
