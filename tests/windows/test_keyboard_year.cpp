// A whole year played by keys alone, as a player without a mouse plays it:
// every key goes where the keyboard sends it (the open popup, else the
// control with the focus, else the active window), from the title to the
// settlement and back, and the ranking holds the year's totals. A key never
// does what a mouse could not: on a panel that is disabled it does nothing.
#include "EventFile.h"
#include "Files.h"
#include "Fields.h"
#include "Ranking.h"
#include "Text.h"
#include "WindowTest.h"
#include <QDate>
#include <QPointer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Where a key pressed now goes.
QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = keyTarget();
    QVERIFY2(target, "no window takes the keys");
    QTest::keyClick(target, key, modifiers);
}

void type(const QString &text)
{
    QWidget *target = keyTarget();
    QVERIFY2(target, "no window takes the keys");
    QTest::keyClicks(target, text);
}

// A dialog runs its own event loop: Return is pressed from a timer, again
// while the dialog is still there (the first may only close the completer's list).
void pressReturnUntilGone(QWidget *dialog, int tries = 10)
{
    QPointer<QWidget> open(dialog);
    press(Qt::Key_Return);
    if (tries > 1)
        QTimer::singleShot(100, [open, tries] {
            if (open && open->isVisible())
                pressReturnUntilGone(open, tries - 1);
        });
}

// Runs typing once the dialog has the keys (a busy machine shows it first
// and gives it the focus a moment later).
void onceKeysIn(QWidget *dialog, std::function<void()> typing, int tries = 250)
{
    QPointer<QWidget> open(dialog);
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == dialog && dialog->isActiveWindow()) {
        typing();
        return;
    }
    if (tries > 0)
        QTimer::singleShot(20, [open, typing, tries] {
            if (open)
                onceKeysIn(open, typing, tries - 1);
        });
}

// Tab until the control of that object name has the focus.
void tabTo(const char *name)
{
    for (int k = 0; k < 12; ++k) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(name))
            return;
        press(Qt::Key_Tab);
    }
    QFAIL(qPrintable(QStringLiteral("Tab never reaches %1").arg(QLatin1String(name))));
}

// The window with the keys is the one of this object name.
bool keysGoTo(const char *window)
{
    QWidget *active = QApplication::activeWindow();
    return active && active->objectName() == QLatin1String(window) && !isClosed(active) && !QApplication::activeModalWidget();
}

// The opening prices of the sample and a table where Stock C costs 0 on
// every square, so that its panel is disabled from month 1 on.
EventTable tableWithStockCAtZero()
{
    EventTable t;
    t[0] = {QStringLiteral("150"), QStringLiteral("5000"), QStringLiteral("2500"), QStringLiteral("500"), QStringLiteral("始まり")};
    for (int k = 1; k < kEvents; ++k) {
        t[k] = {decimal(140 + k), decimal(4000 + 50 * k), decimal(2000 + 30 * k), QStringLiteral("0"), QStringLiteral("マス%1").arg(k)};
    }
    return t;
}

} // namespace

class TestKeyboardYear : public WindowTest {
    Q_OBJECT

private slots:
    void aWholeYearByKeysFromTheTitleToTheSettlementAndBack()
    {
        const QString events = dir_.path() + "/keys.txt";
        QVERIFY(writeEventFile(events, tableWithStockCAtZero()).ok());
        pinSeed(77);
        openTitleWindow();
        QTRY_VERIFY(keysGoTo("Form4"));

        // Enter on the title starts; the file dialog takes the file's path typed.
        bool typed = false;
        whenModal([&](QWidget *dialog) {
            QVERIFY(qobject_cast<QFileDialog *>(dialog));
            onceKeysIn(dialog, [&, dialog] {
                type(events);
                typed = true;
                pressReturnUntilGone(dialog);
            });
        });
        press(Qt::Key_Return);
        QTRY_VERIFY(typed);
        QTRY_VERIFY2(keysGoTo("Form5"), qPrintable(QString("%1 %2 %3").arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none", QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className() : "no modal", qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) ? qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->text() : "")));
        QTRY_COMPARE(year().table()[1][3], QStringLiteral("0"));

        // The starting cash by arrows, a name typed, Enter to start.
        tabTo("HScroll1");
        for (int k = 0; k < 5; ++k)
            press(Qt::Key_Right);
        tabTo("Text2");
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Keys"));
        press(Qt::Key_Return);
        QTRY_VERIFY(keysGoTo("Form3"));
        QCOMPARE(game().startCash, qint64(150000));
        QCOMPARE(game().playerName[0], QStringLiteral("Keys"));

        // Month 0: 10 dollars typed and traded with Enter.
        type(QStringLiteral("10"));
        press(Qt::Key_Return);
        QCOMPARE(game().holding[0][0], qint64(10));
        QCOMPARE(game().playerMoney[0], qint64(150000 - 1500));
        press(Qt::Key_D);

        for (int month = 1; month <= 12; ++month) {
            QTRY_VERIFY_WITH_TIMEOUT(keysGoTo("Form3") && game().month == month - 1 || game().month == 12, 30000);
            if (game().month == 12)
                break;
            if (month == 2) {
                // N moves on to Stock A, B picks buying, 7 units, Enter.
                press(Qt::Key_N);
                press(Qt::Key_B);
                type(QStringLiteral("7"));
                press(Qt::Key_Return);
                QCOMPARE(game().holding[0][1], qint64(7));
            }
            if (month == 4) {
                // Selling: N to Stock A, S, 3 units, Enter.
                const qint64 cash = game().playerMoney[0];
                press(Qt::Key_N);
                press(Qt::Key_S);
                type(QStringLiteral("3"));
                press(Qt::Key_Return);
                QCOMPARE(game().holding[0][1], qint64(4));
                QCOMPARE(game().playerMoney[0], cash + 3 * game().price[1][game().month]);
                // Stock C costs 0: its panel is disabled, and no key trades it.
                press(Qt::Key_N);
                press(Qt::Key_N);
                auto *trade = findForm<TradeWindow>();
                QCOMPARE(trade->asset(), 3);
                QVERIFY(!trade->findChild<QWidget *>("Picture1")->isEnabled());
                const auto holding = game().holding[0];
                const qint64 before = game().playerMoney[0];
                const int slider = trade->findChild<QScrollBar *>("HScroll1")->value();
                press(Qt::Key_B);
                type(QStringLiteral("5"));
                press(Qt::Key_Return);
                QCOMPARE(game().holding[0], holding);
                QCOMPARE(game().playerMoney[0], before);
                QCOMPARE(trade->findChild<QScrollBar *>("HScroll1")->value(), slider);
            }
            press(Qt::Key_D);
            QTRY_VERIFY_WITH_TIMEOUT(game().month == month, 30000);
        }

        // The settlement: Enter for Ｔｈｅ　Ｅｎｄ, back to the title.
        QTRY_VERIFY_WITH_TIMEOUT(findForm<SettlementWindow>() && !QApplication::activeModalWidget(), 30000);
        QTRY_VERIFY(keysGoTo("Form8"));
        const GameState &m = game();
        QList<qint64> totals(m.playerMoney.begin(), m.playerMoney.end());
        QStringList saved;
        QVERIFY_FILE(fields::load(dir_.path() + "/ranking.dat", saved));
        QList<int> order{0, 1, 2, 3};
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return totals[a] > totals[b]; });
        for (int k = 0; k < kPlayers; ++k)
            QCOMPARE(saved[k], rankingEntry(totals[order[k]], 150000, m.playerName[order[k]], settlementDay()));
        QVERIFY(saved.join(QString()).contains(QStringLiteral("Keys")));
        // Enter ends the year from wherever the focus is, a column included.
        QVERIFY(QApplication::focusWidget()->objectName().startsWith(QLatin1String("KLL(")));
        press(Qt::Key_Return);
        QTRY_VERIFY(keysGoTo("Form4"));
        QVERIFY(!findForm<SettlementWindow>());
    }

    // Escape in the game select, once its table is read, goes back to the
    // title: no year has begun. From the name box too, which keeps no Escape.
    void escapeInTheGameSelectGoesBackToTheTitle_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("the slider") << "HScroll1";
        QTest::newRow("the name") << "Text2";
    }
    void escapeInTheGameSelectGoesBackToTheTitle()
    {
        QFETCH(QString, focus);
        const QString events = dir_.path() + "/keys.txt";
        QVERIFY(writeEventFile(events, tableWithStockCAtZero()).ok());
        openTitleWindow();
        QTRY_VERIFY(keysGoTo("Form4"));
        whenModal([&](QWidget *dialog) {
            onceKeysIn(dialog, [&, dialog] {
                type(events);
                pressReturnUntilGone(dialog);
            });
        });
        press(Qt::Key_Return);
        QTRY_VERIFY(keysGoTo("Form5"));
        QTRY_VERIFY(control<QPushButton>("Form5", "Command1")->isEnabled());
        // The keys come back to it a moment after the dialog has gone.
        QTRY_VERIFY(keysGoTo("Form5") && QApplication::focusWidget());
        tabTo(qPrintable(focus));
        press(Qt::Key_Escape);
        QTRY_VERIFY(keysGoTo("Form4"));
        QVERIFY(!findForm<GameSelectWindow>());
        QVERIFY(!findForm<TradeWindow>());
    }

    // Tab stays inside a window: F6 walks every open window of the month in
    // turn and round, Shift+F6 the other way, so that END is reached by keys.
    void f6MovesBetweenTheOpenWindows()
    {
        year().startUp();
        year().setTable(tableWithStockCAtZero());
        year().newGame(QStringLiteral("Keys"), 10);
        testFlow().openTradingPhase();
        QTRY_VERIFY(keysGoTo("Form3"));
        QStringList open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !isClosed(w)) {
                open << w->objectName();
                // The trade window takes the keys once all stand on the screen.
                QVERIFY(QTest::qWaitForWindowExposed(w));
            }
        QCoreApplication::processEvents();
        QTRY_VERIFY(keysGoTo("Form3"));
        open.sort();
        QCOMPARE(open, QStringList({"Form2", "Form3", "Form6"}));
        QStringList forward{QStringLiteral("Form3")};
        for (int k = 0; k < open.size(); ++k) {
            press(Qt::Key_F6);
            QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow()->objectName() != forward.last());
            forward << QApplication::activeWindow()->objectName();
        }
        QCOMPARE(forward.last(), QStringLiteral("Form3"));
        QStringList visited = forward.mid(0, open.size());
        visited.sort();
        QCOMPARE(visited, open);
        QStringList back{QStringLiteral("Form3")};
        for (int k = 0; k < open.size(); ++k) {
            press(Qt::Key_F6, Qt::ShiftModifier);
            QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow()->objectName() != back.last());
            back << QApplication::activeWindow()->objectName();
        }
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, forward);
        // The market's END, by F6 and Tab.
        for (int k = 0; k < open.size() && !keysGoTo("Form2"); ++k) {
            const QWidget *before = QApplication::activeWindow();
            press(Qt::Key_F6);
            QTRY_VERIFY(QApplication::activeWindow() != before);
        }
        QVERIFY(keysGoTo("Form2"));
        tabTo("Command1");
        QCOMPARE(QApplication::focusWidget()->window()->objectName(), QStringLiteral("Form2"));
    }
};

ZELMORA_TEST_MAIN(TestKeyboardYear)
#include "test_keyboard_year.moc"
