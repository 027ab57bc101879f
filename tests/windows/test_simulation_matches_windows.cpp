// A game played through the windows with a pinned seed settles to the four
// totals that the balance lab's simulation of that seed gives: the windows'
// timers ask the year for its steps one at a time, the lab takes each kind
// of step whole, and both draw the same from the new game on.
#include "EventFile.h"
#include "Simulation.h"
#include "WindowTest.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

class TestSimulationMatchesWindows : public WindowTest {
    Q_OBJECT

private slots:
    void aPinnedGameSettlesAsItsSimulation_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("hold"); // -1: the human never trades
        QTest::newRow("never trading") << quint64(20261220) << 37 << -1;
        QTest::newRow("holding stock B") << quint64(3) << 25 << 2;
    }
    void aPinnedGameSettlesAsItsSimulation()
    {
        QFETCH(quint64, seed);
        QFETCH(int, units);
        QFETCH(int, hold);
        const QString events = QStringLiteral(FIXTURES "/../../data/sample.txt");
        pinSeed(seed);
        openTitleWindow();
        whenModal([&](QWidget *w) { chooseFile(w, events); });
        click("Form4", "Command3");
        QTRY_VERIFY(topWindow("Form5"));
        QTRY_VERIFY(control<QPushButton>("Form5", "Command1")->isEnabled());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        control<QScrollBar>("Form5", "HScroll1")->setValue(units);
        click("Form5", "Command1");

        const auto &m = gameState();
        for (int month = 0; month < 12; ++month) {
            QTRY_VERIFY_WITH_TIMEOUT(topWindow("Form3") && m.month == month, 30000);
            if (month == 0 && hold >= 0) {
                // To the asset, buying, the slider at its end, then the trade.
                for (int k = 0; k < hold; ++k)
                    click("Form3", "Command3");
                control<QRadioButton>("Form3", "kai(1)")->setChecked(true);
                control<QScrollBar>("Form3", "HScroll1")->setValue(1000);
                click("Form3", "Command2");
            }
            click("Form3", "Command1");
            QTRY_VERIFY_WITH_TIMEOUT(m.month == month + 1 && topWindow("Form1"), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!topWindow("Form1"), 30000);
        }
        QTRY_VERIFY(topWindow("Form8"));

        EventTable table;
        QVERIFY(readEventFile(events, table).ok());
        const HumanPolicy policy = hold < 0 ? HumanPolicy{} : HumanPolicy{HumanPolicy::Hold, hold};
        GameSimulator sim(table, units, policy);
        const GameOutcome g = sim.play(seed);
        // The settlement leaves each player's total as his cash.
        QCOMPARE(m.playerMoney, g.total);
        QVERIFY(control<QLabel>("Form8", "Label1")->text().contains(m.playerName[g.winner]));
        if (hold >= 0)
            QVERIFY(m.holding[0][hold] > 0);
    }
};

ZELMORA_TEST_MAIN(TestSimulationMatchesWindows)
#include "test_simulation_matches_windows.moc"
